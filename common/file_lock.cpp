/*
 * Takes an exclusive flock on a companion ".lock" file, created if needed, and releases it in the
 * destructor; failures are kept in the status rather than thrown.
 */
#include "common/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "common/atomic_file.h"

namespace common {

std::filesystem::path FileLock::lockFileOf(const std::filesystem::path& file) {
    // The suffix is appended to the whole name, so "a.txt" locks "a.txt.lock".
    return file.string() + ".lock";
}

FileLock::FileLock(const std::filesystem::path& file) {
    const std::filesystem::path lockFile = lockFileOf(file);
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        status_ = Status::failure("Sperrdatei kann nicht angelegt werden: " + lockFile.string() + " (" +
                                  systemErrorText(errno) + ")");
        return;
    }
    while (::flock(fd_, LOCK_EX) != 0) {
        // A wait interrupted by a signal is simply retried.
        if (errno != EINTR) {
            status_ = Status::failure("Datei kann nicht gesperrt werden: " + file.string() + " (" +
                                      systemErrorText(errno) + ")");
            ::close(fd_);
            // Reset so the destructor does not unlock or close the descriptor again.
            fd_ = -1;
            return;
        }
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

}  // namespace common
