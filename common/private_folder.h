#pragma once
// Folders of a personal calendar are not for other local users: a folder the programs create for
// the data or the settings is made readable for its owner only (0700). A folder that already
// exists keeps the permissions it has.
#include <filesystem>

namespace common {

// Creates the folder and any missing folder above it with mode 0700; true when it exists then.
bool createPrivateFolders(const std::filesystem::path& folder);

}  // namespace common
