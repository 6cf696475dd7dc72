/*
 * Replaces a file by writing a temporary in the same folder and renaming it over the target, so
 * readers see either the old or the new content. The temporary is an unnamed O_TMPFILE when /proc
 * is there and gets its name only at commit; otherwise it is created under ".NAME.tmpPID-N". The
 * writer keeps its first failure in status_, so write, writeFileContent and commit may be called
 * in a row and only commit's result needs checking. The destructor removes a named temporary that
 * was never committed. The file also holds a whole-file reader, the cleanup of temporaries left by
 * ended processes and German texts for errno values.
 */
#include "common/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace common {

namespace fs = std::filesystem;

namespace {

std::string reason(int err) {
    return systemErrorText(err);
}

// write may take fewer bytes than asked, so it loops until all are written; a signal interruption
// (EINTR) is retried.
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
    // A static local, so the check runs once per process.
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

}  // namespace

// German texts for the common errno values; any other falls back to strerror.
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

AtomicFileWriter::AtomicFileWriter(fs::path path) : path_(std::move(path)) {
    const fs::path folder = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
    std::random_device rd;
    // The name sits in the target's folder, so the rename stays on one file system; the PID part
    // is what removeStaleTemporaries reads, the random part lies below 1000000.
    temp_ = folder / ("." + path_.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                      std::to_string(rd() % 1000000));
#ifdef O_TMPFILE
    if (unnamedFilesUsable()) {
        // If the file system has no unnamed files, the open fails, fd_ stays negative and the
        // named temporary below is used.
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
        unnamed_ = fd_ >= 0;
    }
#endif
    if (fd_ < 0) {
        // O_EXCL fails rather than reuse a file of the same name; the failure then sticks and
        // commit returns it.
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            fail(reason(errno));
            return;
        }
        named_ = true;
    }
    // Keep the permissions of the file being replaced.
    struct stat st {};
    // When the target does not exist yet the mode 0644 given at open stays.
    if (::stat(path_.c_str(), &st) == 0) {
        ::fchmod(fd_, st.st_mode & 07777);
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    // An unnamed temporary vanishes on close, so only a named one needs unlinking.
    if (!committed_ && named_) {
        ::unlink(temp_.c_str());
    }
}

Status AtomicFileWriter::fail(const std::string& why) {
    // status_ still true means no failure yet; only the first failure is kept.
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
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        status_ = Status::failure("Datei kann nicht gelesen werden: " + source.string() + " (" + reason(errno) + ")");
        return status_;
    }
    bool copied = false;
    for (;;) {
        // Copies up to 1 GiB a call inside the kernel and loops until 0, the end of the source.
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
        // Falls back to plain reads only while nothing has been copied yet, so no byte is copied
        // twice.
        if (!copied && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
            // No copy inside the kernel between these two files.
            const Status s = copyByReading(in, fd_);
            ::close(in);
            return s ? s : fail(s.error());
        }
        const int err = errno;
        ::close(in);
        return fail(reason(err));
    }
    ::close(in);
    return status_;
}

Status AtomicFileWriter::nameTemporary() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    // AT_SYMLINK_FOLLOW makes linkat link the file the /proc entry points to, giving the unnamed
    // file the name temp_.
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
    // fsync before the rename, so a durable save never shows a name over content not yet on disk.
    if (durable_ && ::fsync(fd_) != 0) {
        return fail(reason(errno));
    }
    if (unnamed_) {
        if (Status s = nameTemporary(); !s) {
            return s;
        }
    }
    // A write error can first show up at close, so its result is checked before the rename.
    const int closed = ::close(fd_);
    // Cleared so the destructor does not close the descriptor again.
    fd_ = -1;
    if (closed != 0) {
        return fail(reason(errno));
    }
    if (::rename(temp_.c_str(), path_.c_str()) != 0) {
        return fail(reason(errno));
    }
    // Keeps the destructor from unlinking temp_, whose file now carries the target's name.
    committed_ = true;
    if (!durable_) {
        return {};
    }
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
    // The result is not checked here: a failure sticks and commit returns it.
    writer.write(bytes);
    return writer.commit();
}

Status appendFileAtomic(const fs::path& path, std::string_view bytes) {
    AtomicFileWriter writer(path);
    struct stat st {};
    // The old content is copied into the temporary first and the new bytes after it, so the append
    // replaces the whole file at once; a missing file gives just the new bytes.
    if (::stat(path.c_str(), &st) == 0) {
        writer.writeFileContent(path);
    } else if (errno != ENOENT) {
        // Any stat error other than a missing file stops before writing; the writer's destructor
        // removes its temporary.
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

int removeStaleTemporaries(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = "." + file.filename().string() + ".tmp";
    int removed = 0;
    std::error_code ec;
    // Errors are swallowed: a folder that cannot be listed or a file that cannot be removed only
    // lowers the count.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        // ".NAME.tmpPID-N": only the temporaries of processes that have ended.
        const std::size_t dash = name.find('-', prefix.size());
        // A dash right after the prefix means no PID digits.
        if (dash == std::string::npos || dash == prefix.size()) {
            continue;
        }
        const std::string digits = name.substr(prefix.size(), dash - prefix.size());
        // At most nine digits keeps stol and the pid_t cast in range, e.g. ".a.txt.tmp1234-56"
        // gives "1234".
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) {
            continue;
        }
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        // Skips this process, a living process and any kill error other than ESRCH (such as EPERM
        // for another user's process that exists).
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) {
            continue;
        }
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) {
            ++removed;
        }
    }
    return removed;
}

Result<std::optional<std::string>> readFileBytes(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file or folder is no error: the result holds an empty optional.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::optional<std::string>{};
        }
        return Status::failure("Datei kann nicht gelesen werden: " + path.string() + " (" + reason(errno) + ")");
    }
    std::string data;
    struct stat st {};
    // If fstat fails, st stays zeroed, nothing is reserved and the read goes on.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Status::failure("Datei kann nicht gelesen werden: " + path.string() + " (ist ein Ordner)");
    }
    if (st.st_size > 0) {
        data.reserve(static_cast<std::size_t>(st.st_size));
    }
    char buf[1 << 16];
    // Reads until end of file rather than st_size bytes, so a file that grows meanwhile is still
    // read to its end.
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
