#include "common/file_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "common/atomic_file.h"

namespace common {

namespace {

Status readFailure(const std::filesystem::path& path, const std::string& why) {
    return Status::failure("Datei kann nicht gelesen werden: " + path.string() + " (" + why + ")");
}

std::int64_t mtimeOf(const struct stat& st) {
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

}  // namespace

std::uint64_t contentHash(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

Result<FileWithState> readFileWithState(const std::filesystem::path& path) {
    // Not blocking: a pipe or device under the name must not stop the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) {
            return FileWithState{};
        }
        return readFailure(path, systemErrorText(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return readFailure(path, systemErrorText(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return readFailure(path, S_ISDIR(st.st_mode) ? "ist ein Ordner" : "ist keine Datei");
    }
    std::string data;
    data.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    for (;;) {
        if (done == data.size()) {
            data.resize(data.size() + (1 << 16));  // the file grew since fstat
        }
        const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int err = errno;
            ::close(fd);
            return readFailure(path, systemErrorText(err));
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    data.resize(done);
    ::close(fd);
    FileWithState r;
    r.state.exists = true;
    r.state.size = done;
    r.state.mtimeNs = mtimeOf(st);
    r.state.hash = contentHash(data);
    r.bytes = std::move(data);
    return r;
}

Result<FileState> readFileState(const std::filesystem::path& path) {
    auto r = readFileWithState(path);
    if (!r) {
        return r.status();
    }
    return r->state;
}

Result<FileState> statFileState(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) {
            return FileState{};
        }
        return readFailure(path, systemErrorText(errno));
    }
    struct stat st {};
    const int r = ::fstat(fd, &st);
    const int err = errno;
    ::close(fd);
    if (r != 0) {
        return readFailure(path, systemErrorText(err));
    }
    if (!S_ISREG(st.st_mode)) {
        return readFailure(path, S_ISDIR(st.st_mode) ? "ist ein Ordner" : "ist keine Datei");
    }
    FileState state;
    state.exists = true;
    state.size = static_cast<std::uint64_t>(st.st_size);
    state.mtimeNs = mtimeOf(st);
    return state;
}

Result<bool> unchangedSince(const std::filesystem::path& path, const FileState& known) {
    auto now = statFileState(path);
    if (!now) {
        return now.status();
    }
    if (now->sameVersion(known)) {
        return true;
    }
    if (!now->exists || !known.exists || now->size != known.size || !known.hash) {
        return false;
    }
    // Same size, another time: a rewrite with the same content (an editor that saved unchanged
    // text) is no change.
    auto read = readFileState(path);
    if (!read) {
        return read.status();
    }
    return read->exists && read->hash == known.hash;
}

}  // namespace common
