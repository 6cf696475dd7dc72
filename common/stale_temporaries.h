#pragma once
// The atomic writer (common/atomic_file.h) writes into a temporary file ".NAME.tmpPID-N" beside the
// file it replaces. A program killed while writing leaves that file behind; every program removes
// such leftovers of processes that no longer exist when it starts. Nothing else is touched: only
// regular files named by that pattern, and only when no process with that PID exists.
#include <sys/types.h>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace common {

// The PID in the name of one of the writer's temporary files (".zindor.txt.tmp4711-123456" gives
// 4711); nullopt for any other name.
std::optional<pid_t> temporaryFileProcess(std::string_view name);

// Removes the leftovers in the folder itself (not below it); returns how many were removed.
std::size_t removeStaleTemporariesIn(const std::filesystem::path& folder);

// Removes the leftovers of writers of this one file (".NAME.tmpPID-N" beside it); returns how many
// were removed.
int removeStaleTemporaries(const std::filesystem::path& file);

// At a program's start: the data folder, its backup folder "Sicherungskopie" and the settings
// folder.
std::size_t removeStaleTemporariesAtStart(const std::filesystem::path& dataFolder,
                                          const std::filesystem::path& settingsFolder);

}  // namespace common
