/*
 * Makes missing ancestors first by recursing toward the root, then each folder below them in turn,
 * each asked for with mode 0700.
 */
#include "common/private_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace common {

namespace fs = std::filesystem;

bool createPrivateFolders(const fs::path& folder) {
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec)) {
        return !folder.empty();
    }
    const fs::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder && !createPrivateFolders(parent)) {
        return false;
    }
    // EEXIST is tolerated because the folder may appear between the test above and mkdir; the
    // closing is_directory check settles the result.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    return fs::is_directory(folder, ec);
}

}  // namespace common
