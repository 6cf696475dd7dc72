#pragma once
// The data folder all three programs share: $ZINDOR_DATA_DIR when set, else ~/zindor/. It is
// created when missing; when it cannot be created the program's own folder is used.
#include <filesystem>
#include <string>

namespace common {

// The folder the rule names, whether or not it exists.
std::filesystem::path dataFolderPath();

// Creates the data folder when missing and returns it; the program folder when that fails.
std::filesystem::path ensureDataFolder(const std::filesystem::path& programFolder);

// The folder as text with a trailing "/" (the system's Folder_Zindor).
std::string withTrailingSlash(const std::filesystem::path& folder);

// The appointment file of a data folder.
inline std::filesystem::path appointmentFile(const std::filesystem::path& folder) {
    return folder / "zindor.txt";
}

}  // namespace common
