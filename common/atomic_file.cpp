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
    return systemErrorText(err);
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

// An unnamed file gets its name through /proc/self/fd; without /proc the named temporary is used.
bool unnamedFilesUsable() {
    static const bool usable = ::access("/proc/self/fd", X_OK) == 0;
    return usable;
}

// Copies the rest of in to out with plain reads and writes.
Status copyByReading(int in, int out) {
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Status::failure(reason(errno));
        }
        if (n == 0) {
            return {};
        }
        if (Status s = writeAll(out, std::string_view(buf, static_cast<std::size_t>(n))); !s) {
            return s;
        }
    }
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

std::string systemErrorText(int err) {
    switch (err) {
        case ENOSPC:
            return "kein Speicherplatz frei";
        case EDQUOT:
            return "Speicherkontingent erschöpft";
        case EACCES:
        case EPERM:
            return "keine Berechtigung";
        case EROFS:
            return "Datenträger ist schreibgeschützt";
        case ENOENT:
            return "nicht gefunden";
        case ENOTDIR:
            return "Ordner nicht gefunden";
        case EISDIR:
            return "ist ein Ordner";
        case EIO:
            return "Ein-/Ausgabefehler";
        case EMFILE:
        case ENFILE:
            return "zu viele offene Dateien";
        case EFBIG:
            return "Datei zu groß";
        case ENAMETOOLONG:
            return "Name zu lang";
        default:
            return std::strerror(err);
    }
}

AtomicFileWriter::AtomicFileWriter(fs::path path) : path_(std::move(path)), target_(throughLinks(path_)) {
    const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
    std::random_device rd;
    temp_ = folder / ("." + target_.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                      std::to_string(rd() % 1000000));
#ifdef O_TMPFILE
    if (unnamedFilesUsable()) {
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
        unnamed_ = fd_ >= 0;
    }
#endif
    if (fd_ < 0) {
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            fail(reason(errno));
            return;
        }
        named_ = true;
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
    if (!committed_ && named_) {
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

Status AtomicFileWriter::writeFileContent(const fs::path& source) {
    if (!status_) {
        return status_;
    }
    auto opened = openRegularFile(source);
    if (!opened || !opened->isOpen()) {
        status_ = opened ? Status::failure(cannotReadMessage(source, reason(ENOENT))) : opened.status();
        return status_;
    }
    const int in = opened->fd();
    bool copied = false;
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, fd_, nullptr, std::size_t{1} << 30, 0);
        if (n > 0) {
            copied = true;
            continue;
        }
        if (n == 0) {
            break;
        }
        if (errno == EINTR) {
            continue;
        }
        if (!copied && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
            // No copy inside the kernel between these two files.
            const Status s = copyByReading(in, fd_);
            return s ? s : fail(s.error());
        }
        return fail(reason(errno));
    }
    return status_;
}

Status AtomicFileWriter::nameTemporary() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp_.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        return fail(reason(errno));
    }
    named_ = true;
    return {};
}

Status AtomicFileWriter::commit() {
    if (!status_) {
        return status_;
    }
    if (durable_ && ::fsync(fd_) != 0) {
        return fail(reason(errno));
    }
    if (unnamed_) {
        if (Status s = nameTemporary(); !s) {
            return s;
        }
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
    if (!durable_) {
        return {};
    }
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
    AtomicFileWriter writer(path);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        writer.writeFileContent(path);
    } else if (errno != ENOENT) {
        return Status::failure("Datei kann nicht gelesen werden: " + path.string() + " (" + reason(errno) + ")");
    }
    writer.write(bytes);
    return writer.commit();
}

Status copyFileAtomic(const fs::path& from, const fs::path& to, bool durable) {
    AtomicFileWriter writer(to);
    writer.setDurable(durable);
    writer.writeFileContent(from);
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
