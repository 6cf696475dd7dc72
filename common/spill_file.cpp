/*
 * Implements SpillFile, a read-write temporary file that owns one descriptor and counts the bytes
 * appended to it. create opens it with O_TMPFILE where the file system allows. Otherwise it makes
 * a file of a random name with mkostemp and unlinks it at once, so in both cases the file has no
 * name on the disk. append writes at offset size_ with pwrite and advances size_, while readAt
 * reads at any offset with pread, so neither moves or relies on the shared file position. A move
 * hands the descriptor over and leaves the source at -1, which the destructor skips.
 */
#include "common/spill_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "common/atomic_file.h"

namespace common {

SpillFile::~SpillFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

SpillFile::SpillFile(SpillFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(std::exchange(other.size_, 0)) {}

SpillFile& SpillFile::operator=(SpillFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        // The old descriptor is closed first, and the self-check keeps a self-move from closing
        // the descriptor it would keep.
        fd_ = std::exchange(other.fd_, -1);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

Result<SpillFile> SpillFile::create() {
    const char* tmpdir = std::getenv("TMPDIR");
    const std::filesystem::path folder = tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
    int fd = -1;
    bool unnamedUnsupported = false;  // the file system cannot make unnamed files
#ifdef O_TMPFILE
    fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
    // Only these two errors fall back to mkostemp; any other failure of open leaves fd at -1 and
    // is reported below with that errno.
    unnamedUnsupported = fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR);
#else
    unnamedUnsupported = true;
#endif
    if (unnamedUnsupported) {
        // A file of a random name that is removed at once.
        std::string muster = (folder / "zindor-XXXXXX").string();
        fd = ::mkostemp(muster.data(), O_CLOEXEC);
        if (fd >= 0) {
            ::unlink(muster.c_str());
        }
    }
    if (fd < 0) {
        return Status::failure("Zwischendatei kann nicht angelegt werden: " + folder.string() + " (" +
                               systemErrorText(errno) + ")");
    }
    return SpillFile(fd);
}

Status SpillFile::append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(size_));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes sets no errno and would loop forever, so it is reported as ENOSPC.
        if (n <= 0) {
            return Status::failure("Zwischendatei kann nicht geschrieben werden (" +
                                   systemErrorText(n < 0 ? errno : ENOSPC) + ")");
        }
        size_ += static_cast<std::uint64_t>(n);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

Result<std::size_t> SpillFile::readAt(std::uint64_t offset, char* into, std::size_t n) const {
    std::size_t have = 0;
    while (have < n) {
        const ssize_t got = ::pread(fd_, into + have, n - have, static_cast<off_t>(offset + have));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return Status::failure("Zwischendatei kann nicht gelesen werden (" + systemErrorText(errno) + ")");
        }
        // At the end of the file the count so far is returned, so a result below n tells the
        // caller it read past size().
        if (got == 0) {
            break;
        }
        have += static_cast<std::size_t>(got);
    }
    return have;
}

}  // namespace common
