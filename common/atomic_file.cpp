#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace common {

namespace fs = std::filesystem;

namespace {

std::string reason(int err) { return std::strerror(err); }

Status writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Status::failure(reason(errno));
        }
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// Writes the parts into a temporary file beside path and renames it over path.
Status replaceWith(const fs::path& path, std::string_view first, std::string_view second) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::random_device rd;
    const fs::path temp = folder / ("." + path.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                                    std::to_string(rd() % 1000000));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Status::failure("Datei kann nicht geschrieben werden: " + path.string() + " (" + reason(errno) + ")");
    }
    // Keep the permissions of the file being replaced.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
    }
    Status s = writeAll(fd, first);
    if (s) {
        s = writeAll(fd, second);
    }
    if (s && ::fsync(fd) != 0) {
        s = Status::failure(reason(errno));
    }
    if (::close(fd) != 0 && s) {
        s = Status::failure(reason(errno));
    }
    if (s && ::rename(temp.c_str(), path.c_str()) != 0) {
        s = Status::failure(reason(errno));
    }
    if (!s) {
        ::unlink(temp.c_str());
        return Status::failure("Datei kann nicht geschrieben werden: " + path.string() + " (" + s.error() + ")");
    }
    // Make the rename itself durable.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

}  // namespace

Status writeFileAtomic(const fs::path& path, std::string_view bytes) { return replaceWith(path, bytes, {}); }

Status appendFileAtomic(const fs::path& path, std::string_view bytes) {
    auto old = readFileBytes(path);
    if (!old) {
        return old.status();
    }
    const std::string& before = old->has_value() ? **old : std::string();
    return replaceWith(path, before, bytes);
}

Result<std::optional<std::string>> readFileBytes(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::optional<std::string>{};
        }
        return Status::failure("Datei kann nicht gelesen werden: " + path.string() + " (" + reason(errno) + ")");
    }
    std::string data;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Status::failure("Datei kann nicht gelesen werden: " + path.string() + " (ist ein Ordner)");
    }
    if (st.st_size > 0) {
        data.reserve(static_cast<std::size_t>(st.st_size));
    }
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int err = errno;
            ::close(fd);
            return Status::failure("Datei kann nicht gelesen werden: " + path.string() + " (" + reason(err) + ")");
        }
        if (n == 0) {
            break;
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return std::optional<std::string>{std::move(data)};
}

}  // namespace common
