#include "common/input_file.h"

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "common/atomic_file.h"

namespace common {

namespace fs = std::filesystem;

std::string notAFileMessage(const fs::path& path) {
    return path.string() + " ist keine Datei";
}

std::string fileTooLargeMessage(const fs::path& path) {
    return "Datei zu groß: " + path.string() + " (mehr als 2 GB)";
}

std::string lineTooLongMessage(const fs::path& path, std::size_t line) {
    return "Zeile zu lang: " + path.string() + ", Zeile " + std::to_string(line) + " (mehr als 1 MB)";
}

std::string cannotReadMessage(const fs::path& path, std::string_view reason) {
    return "Datei kann nicht gelesen werden: " + path.string() + " (" + std::string(reason) + ")";
}

namespace {

bool isMissing(int err) {
    return err == ENOENT || err == ENOTDIR;
}

// The message for a failed stat or open, or nullopt when the file is simply missing.
std::optional<std::string> failure(const fs::path& path, int err) {
    if (isMissing(err)) {
        return std::nullopt;
    }
    if (err == ELOOP) {
        return notAFileMessage(path);
    }
    return cannotReadMessage(path, systemErrorText(err));
}

std::optional<std::string> checkStat(const fs::path& path, const struct stat& st) {
    if (!S_ISREG(st.st_mode)) {
        return notAFileMessage(path);
    }
    if (static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes) {
        return fileTooLargeMessage(path);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> whyNotReadable(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return failure(path, errno);
    }
    return checkStat(path, st);
}

InputFile::~InputFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

InputFile::InputFile(InputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), path_(std::move(other.path_)) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        path_ = std::move(other.path_);
    }
    return *this;
}

Result<std::size_t> InputFile::read(char* into, std::size_t n) {
    for (;;) {
        const ssize_t got = ::read(fd_, into, n);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            return Status::failure(cannotReadMessage(path_, systemErrorText(errno)));
        }
    }
}

Status InputFile::seek(std::uint64_t offset) {
    if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) {
        return Status::failure(cannotReadMessage(path_, systemErrorText(errno)));
    }
    return {};
}

Result<InputFile> openRegularFile(const fs::path& path) {
    InputFile file;
    file.path_ = path;
    // Test before opening, so no device is ever opened; then open without waiting (a FIFO would
    // wait for a writer) and test what was opened, so a swap in between is caught as well.
    if (auto why = whyNotReadable(path)) {
        return Status::failure(*why);
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (auto why = failure(path, err)) {
            return Status::failure(*why);
        }
        return file;  // removed in between: missing
    }
    file.fd_ = fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return Status::failure(cannotReadMessage(path, systemErrorText(errno)));
    }
    if (auto why = checkStat(path, st)) {
        return Status::failure(*why);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.size_ = static_cast<std::uint64_t>(st.st_size);
    return file;
}

Status checkLineLengths(const fs::path& path, std::string_view text) {
    if (const auto line = firstLineLongerThan(text)) {
        return Status::failure(lineTooLongMessage(path, *line));
    }
    return {};
}

std::optional<std::size_t> firstLineLongerThan(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return std::nullopt;
    }
    // A window of limit + 1 bytes from a line's start at a time: lines that end in it are short
    // enough, the last line end in it is where the next window starts; a window without a line end
    // holds a line that is too long. A file of short lines takes one search per window, not one per
    // line; the line number is counted only for the too long line.
    std::size_t start = 0;
    while (text.size() - start > limit) {
        const std::string_view window = text.substr(start, limit + 1);
        const void* lastCr = ::memrchr(window.data(), '\r', window.size());
        if (lastCr == nullptr) {
            return static_cast<std::size_t>(
                       std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(start), '\r')) +
                   1;
        }
        start += static_cast<std::size_t>(static_cast<const char*>(lastCr) - window.data()) + 1;
        if (start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
    return std::nullopt;
}

}  // namespace common
