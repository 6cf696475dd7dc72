#include "common/file_state.h"

#include <sys/stat.h>

#include <cerrno>
#include <functional>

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

}  // namespace

std::uint64_t contentHash(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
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
