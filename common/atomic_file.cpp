#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "common/input_file.h"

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

// The file a path names after its symbolic links are followed, so that a linked file is replaced
// where it lies and the link stays a link (a link to a missing file names that file).
fs::path throughLinks(fs::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(path, ec)) {
            return path;
        }
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) {
            return path;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(fs::path path) : path_(std::move(path)), target_(throughLinks(path_)) {
    const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
    std::random_device rd;
    temp_ = folder / ("." + target_.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                      std::to_string(rd() % 1000000));
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        fail(reason(errno));
        return;
    }
    // Keep the permissions of the file being replaced.
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0) {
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
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        return fail(reason(errno));
    }
    committed_ = true;
    // Make the rename itself durable.
    const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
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

Status copyFileAtomic(const fs::path& from, const fs::path& to) {
    auto source = openRegularFile(from);
    if (!source) {
        return source.status();
    }
    if (!source->isOpen()) {
        return Status::failure(cannotReadMessage(from, std::strerror(ENOENT)));
    }
    AtomicFileWriter writer(to);
    char buf[1 << 16];
    for (;;) {
        const auto n = source->read(buf, sizeof buf);
        if (!n) {
            return n.status();  // the writer removes its temporary file
        }
        if (*n == 0) {
            break;
        }
        if (auto s = writer.write(std::string_view(buf, *n)); !s) {
            return s;
        }
    }
    return writer.commit();
}

Result<std::optional<std::string>> readFileBytes(const fs::path& path) {
    auto file = openRegularFile(path);
    if (!file) {
        return file.status();
    }
    if (!file->isOpen()) {
        return std::optional<std::string>{};
    }
    std::string data;
    data.reserve(static_cast<std::size_t>(file->size()));
    char buf[1 << 16];
    for (;;) {
        const auto n = file->read(buf, sizeof buf);
        if (!n) {
            return n.status();
        }
        if (*n == 0) {
            break;
        }
        // A file that grows while it is read stops at the limit as well.
        if (data.size() + *n > kMaxFileBytes) {
            return Status::failure(fileTooLargeMessage(path));
        }
        data.append(buf, *n);
    }
    return std::optional<std::string>{std::move(data)};
}

}  // namespace common
