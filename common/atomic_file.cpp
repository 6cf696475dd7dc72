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

std::string reason(int err) {
    return std::strerror(err);
}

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

}  // namespace

AtomicFileWriter::AtomicFileWriter(fs::path path) : path_(std::move(path)) {
    const fs::path folder = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
    std::random_device rd;
    temp_ = folder / ("." + path_.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                      std::to_string(rd() % 1000000));
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        fail(reason(errno));
        return;
    }
    // Keep the permissions of the file being replaced.
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0) {
        ::fchmod(fd_, st.st_mode & 07777);
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (!committed_ && !temp_.empty()) {
        ::unlink(temp_.c_str());
    }
}

Status AtomicFileWriter::fail(const std::string& why) {
    if (status_) {
        status_ = Status::failure("Datei kann nicht geschrieben werden: " + path_.string() + " (" + why + ")");
    }
    return status_;
}

Status AtomicFileWriter::write(std::string_view bytes) {
    if (!status_) {
        return status_;
    }
    const Status s = writeAll(fd_, bytes);
    return s ? s : fail(s.error());
}

Status AtomicFileWriter::commit() {
    if (!status_) {
        return status_;
    }
    if (::fsync(fd_) != 0) {
        return fail(reason(errno));
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) {
        return fail(reason(errno));
    }
    if (::rename(temp_.c_str(), path_.c_str()) != 0) {
        return fail(reason(errno));
    }
    committed_ = true;
    // Make the rename itself durable.
    const fs::path folder = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

Status writeFileAtomic(const fs::path& path, std::string_view bytes) {
    AtomicFileWriter writer(path);
    writer.write(bytes);
    return writer.commit();
}

Status appendFileAtomic(const fs::path& path, std::string_view bytes) {
    auto old = readFileBytes(path);
    if (!old) {
        return old.status();
    }
    AtomicFileWriter writer(path);
    if (old->has_value()) {
        writer.write(**old);
    }
    writer.write(bytes);
    return writer.commit();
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
