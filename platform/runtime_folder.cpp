#include "platform/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Makes folder (mode 0700) or takes it as it is when it is already a private folder of this user;
// a folder of this user that others can enter is closed to them. False for anything else: a
// file, a link, another user's folder.
bool ownFolder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0700) == 0) {
        return true;
    }
    if (errno != EEXIST) {
        return false;
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        return false;
    }
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
        return false;
    }
    return true;
}

std::string userTag() {
    return std::to_string(::geteuid());
}

}  // namespace

bool privateFolder(const fs::path& path) {
    struct stat st {};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

fs::path userRuntimeFolder(const std::optional<fs::path>& runtimeDir, const fs::path& tempFolder,
                           const fs::path& cacheFolder) {
    if (runtimeDir && privateFolder(*runtimeDir)) {
        return *runtimeDir;
    }
    if (const fs::path own = tempFolder / ("zindor-" + userTag()); ownFolder(own)) {
        return own;
    }
    std::error_code ec;
    fs::create_directories(cacheFolder, ec);
    if (const fs::path own = cacheFolder / ("zindor-laufzeit-" + userTag()); ownFolder(own)) {
        return own;
    }
    return {};
}

fs::path userRuntimeFolder() {
    std::optional<fs::path> runtime;
    if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir != nullptr && *dir != '\0') {
        runtime = fs::path(dir);
    }
    fs::path cache;
    if (const char* xdgCache = std::getenv("XDG_CACHE_HOME"); xdgCache != nullptr && *xdgCache == '/') {
        cache = xdgCache;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        cache = fs::path(home) / ".cache";
    }
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) {
        temp = "/tmp";
    }
    return userRuntimeFolder(runtime, temp, cache);
}

}  // namespace platform
