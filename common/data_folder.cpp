/*
 * Finds the shared data folder from the environment and creates it, falling back to the program's
 * folder when createPrivateFolders reports failure.
 */
#include "common/data_folder.h"

#include "common/private_folder.h"

#include <cstdlib>

namespace common {

namespace fs = std::filesystem;

fs::path dataFolderPath() {
    const char* dir = std::getenv("ZINDOR_DATA_DIR");
    // An empty variable counts as unset. Without HOME the folder is ./zindor.
    if (dir != nullptr && *dir != '\0') {
        return fs::path(dir);
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr && *home != '\0' ? home : ".") / "zindor";
}

fs::path ensureDataFolder(const fs::path& programFolder) {
    const fs::path folder = dataFolderPath();
    if (createPrivateFolders(folder)) {
        return folder;
    }
    return programFolder;
}

std::string withTrailingSlash(const fs::path& folder) {
    std::string s = folder.string();
    if (s.empty() || s.back() != '/') {
        s.push_back('/');
    }
    return s;
}

}  // namespace common
