/*
 * Tells whether a path names an existing regular file, refusing at once any path without a slash
 * or with wildcards or NUL.
 */
#include "common/file_exists.h"

#include <filesystem>

namespace common {

bool File_Exists(std::string_view path) {
    if (path.empty() || path.find('/') == std::string_view::npos ||
        path.find_first_of("*?") != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

}  // namespace common
