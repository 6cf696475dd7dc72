#pragma once
// The per-user folder for the programs' sockets, lock files and private configuration: the
// session's runtime folder ($XDG_RUNTIME_DIR) when it is a folder of this user that only the user
// can enter, else a folder of the user's own (mode 0700) in the temporary folder, else one in the
// user's cache folder. A folder shared by all users (the temporary folder itself) is never used:
// another user could take a name first or read what is put there.
#include <filesystem>
#include <optional>

namespace platform {

std::filesystem::path userRuntimeFolder();

// The same rule with its inputs given: runtimeDir is $XDG_RUNTIME_DIR (nullopt when not set),
// tempFolder the shared temporary folder, cacheFolder the user's cache folder. Returns an empty
// path when no folder of the user's own can be made.
std::filesystem::path userRuntimeFolder(const std::optional<std::filesystem::path>& runtimeDir,
                                        const std::filesystem::path& tempFolder,
                                        const std::filesystem::path& cacheFolder);

// Whether path is a folder (not a link) owned by this user that no other user can enter.
bool privateFolder(const std::filesystem::path& path);

}  // namespace platform
