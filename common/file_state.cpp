#include "common/file_state.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <future>

#include "common/atomic_file.h"
#include "common/input_file.h"

namespace common {

namespace {

Status readFailure(const std::filesystem::path& path, const std::string& why) {
    return Status::failure("Datei kann nicht gelesen werden: " + path.string() + " (" + why + ")");
}

std::int64_t mtimeOf(const struct stat& st) {
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

// From this size on, a file is read and hashed in two halves at once.
constexpr std::size_t kTwoHalvesFrom = std::size_t{8} << 20;

// Fills bytes from the file at offset; false when the file ended early or could not be read.
bool readAt(int fd, char* bytes, std::size_t size, std::uint64_t offset) {
    while (size > 0) {
        const ssize_t n = ::pread(fd, bytes, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

}  // namespace

std::uint64_t contentHash(std::string_view bytes) {
    if (bytes.size() < kTwoHalvesFrom) {
        return std::hash<std::string_view>{}(bytes);
    }
    // A large file's halves are hashed at once and the two hashes combined.
    const std::size_t half = bytes.size() / 2;
    auto first = std::async(std::launch::async, [&] { return std::hash<std::string_view>{}(bytes.substr(0, half)); });
    const std::uint64_t second = std::hash<std::string_view>{}(bytes.substr(half));
    const std::uint64_t h = first.get();
    return h ^ (second + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2));
}

Result<FileWithState> readFileWithState(const std::filesystem::path& path) {
    // Only a regular file, opened without waiting: a pipe or device under the name must not stop
    // the program (common/input_file.h).
    auto file = openRegularFile(path);
    if (!file) {
        return file.status();
    }
    if (!file->isOpen()) {
        return FileWithState{};
    }
    struct stat st {};
    if (::fstat(file->fd(), &st) != 0) {
        return readFailure(path, systemErrorText(errno));
    }
    std::string data;
    data.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    // A large file: its two halves read at once (the copying and the first touch of the memory
    // shared by two cores), then on from its end as for any file (it may have grown). A file that
    // ended early meanwhile is read again from its start, one piece after the other.
    if (data.size() >= kTwoHalvesFrom && data.size() <= kMaxFileBytes) {
        const std::size_t half = data.size() / 2;
        auto second = std::async(std::launch::async,
                                 [&] { return readAt(file->fd(), data.data() + half, data.size() - half, half); });
        const bool firstRead = readAt(file->fd(), data.data(), half, 0);
        const bool secondRead = second.get();
        if (firstRead && secondRead && file->seek(data.size())) {
            done = data.size();
        } else if (const Status back = file->seek(0); !back) {
            return back;
        }
    }
    for (;;) {
        if (done == data.size()) {
            if (data.size() >= kMaxFileBytes) {
                return Status::failure(fileTooLargeMessage(path));  // it grew beyond the limit since
            }
            data.resize(data.size() + (1 << 16));  // the file grew since fstat
        }
        const auto n = file->read(data.data() + done, data.size() - done);
        if (!n) {
            return n.status();
        }
        if (*n == 0) {
            break;
        }
        done += *n;
    }
    data.resize(done);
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
    auto file = openRegularFile(path);
    if (!file) {
        return file.status();
    }
    if (!file->isOpen()) {
        return FileState{};
    }
    struct stat st {};
    if (::fstat(file->fd(), &st) != 0) {
        return readFailure(path, systemErrorText(errno));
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
