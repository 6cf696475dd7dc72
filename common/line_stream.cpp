#include "common/line_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "common/atomic_file.h"
#include "common/input_file.h"

namespace common {

namespace {

// The number (from 1) of the line that starts at offset: the line ends before it counted in a
// second reading of the file. Only an error needs it, so the reading itself counts nothing.
std::size_t lineNumberAt(const std::filesystem::path& file, std::uint64_t offset) {
    std::size_t ends = 0;
    auto opened = openRegularFile(file);
    if (!opened || !opened->isOpen()) {
        return 1;
    }
    std::vector<char> buffer(kLinePiece);
    while (offset > 0) {
        const auto n =
            opened->read(buffer.data(), static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), offset)));
        if (!n || *n == 0) {
            break;
        }
        ends += static_cast<std::size_t>(std::count(buffer.data(), buffer.data() + *n, '\r'));
        offset -= *n;
    }
    return ends + 1;
}

// A buffer of bytes that are written before they are read: no clearing when made or grown.
class PieceBuffer {
  public:
    explicit PieceBuffer(std::size_t size) : bytes_(std::make_unique_for_overwrite<char[]>(size)), size_(size) {}
    char* data() { return bytes_.get(); }
    char& operator[](std::size_t i) { return bytes_[i]; }
    std::size_t size() const { return size_; }
    // Doubles the size, keeping the first keep bytes.
    void grow(std::size_t keep) {
        auto bigger = std::make_unique_for_overwrite<char[]>(size_ * 2);
        std::memcpy(bigger.get(), bytes_.get(), keep);
        bytes_ = std::move(bigger);
        size_ *= 2;
    }

  private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_;
};

}  // namespace

Status forEachFilePiece(const std::filesystem::path& file, const std::function<void(std::string_view)>& piece,
                        bool* missing, FileStretch stretch) {
    auto opened = openRegularFile(file);
    if (!opened) {
        return opened.status();
    }
    if (!opened->isOpen()) {
        if (missing != nullptr) {
            *missing = true;
            return {};
        }
        return Status::failure(cannotReadMessage(file, systemErrorText(ENOENT)));
    }
    auto tooLong = [&](std::uint64_t lineStart) {
        return Status::failure(lineTooLongMessage(file, lineNumberAt(file, lineStart)));
    };
    if (stretch.from > 0) {
        if (const Status moved = opened->seek(stretch.from); !moved) {
            return moved;
        }
    }
    std::uint64_t left = stretch.to - stretch.from;  // bytes of the stretch not yet read
    // A short stretch needs no full piece (the buffer grows for a longer line, as always). The
    // buffer is not cleared first: only bytes read into it are looked at.
    PieceBuffer buffer(static_cast<std::size_t>(
        std::clamp<std::uint64_t>(stretch.to - stretch.from, std::uint64_t{64} << 10, kLinePiece)));
    std::size_t have = 0;                 // bytes in the buffer not yet handed out: the start of a line
    std::uint64_t offset = stretch.from;  // where in the file buffer[0] lies
    bool skipLf = false;                  // the last piece ended with CR: an LF that follows belongs to it
    for (;;) {
        if (have > kMaxLineBytes) {
            return tooLong(offset);
        }
        if (have == buffer.size()) {
            buffer.grow(have);  // a line longer than the buffer
        }
        const auto n = opened->read(buffer.data() + have,
                                    static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size() - have, left)));
        if (!n) {
            return n.status();
        }
        if (*n == 0) {
            break;
        }
        left -= *n;
        std::size_t fresh = *n;
        if (skipLf) {
            // The piece before ended at the buffer's end, so the buffer holds only what was just read.
            skipLf = false;
            if (buffer[0] == '\n') {
                std::memmove(buffer.data(), buffer.data() + 1, fresh - 1);
                --fresh;
                ++offset;
            }
        }
        const std::size_t end = have + fresh;
        const std::string_view data(buffer.data(), end);
        const std::size_t lastCr = data.rfind('\r');
        if (lastCr == std::string_view::npos) {
            have = end;
            continue;
        }
        std::size_t stop = lastCr + 1;
        if (stop < end && data[stop] == '\n') {
            ++stop;
        } else if (stop == end) {
            skipLf = true;
        }
        const std::string_view lines = data.substr(0, stop);
        // In a piece of at most the line limit every line is short enough; only a grown buffer
        // can hold a longer one.
        if (lines.size() > kMaxLineBytes) {
            std::uint64_t longLine = 0;
            bool found = false;
            forEachLineOfPiece(lines, [&](std::string_view line) {
                if (!found && line.size() > kMaxLineBytes) {
                    found = true;
                    longLine = offset + static_cast<std::uint64_t>(line.data() - lines.data());
                }
            });
            if (found) {
                return tooLong(longLine);
            }
        }
        piece(lines);
        have = end - stop;
        std::memmove(buffer.data(), buffer.data() + stop, have);
        offset += stop;
    }
    if (have > kMaxLineBytes) {
        return tooLong(offset);
    }
    if (have > 0) {
        piece(std::string_view(buffer.data(), have));
    }
    return {};
}

namespace {

// cutAtLineStart with a window of look bytes on either side of near: nullopt when the cut lies
// outside the window (widen) or there is none (wider would not help: widen reports it, too).
std::optional<LineCut> cutWithin(InputFile& opened, std::uint64_t near, std::size_t look, bool& widen) {
    widen = false;
    // The first line end at or after near (an LF after the CR belongs to it).
    std::string after(look, '\0');
    if (!opened.seek(near)) {
        return std::nullopt;
    }
    const auto got = opened.read(after.data(), after.size());
    if (!got) {
        return std::nullopt;
    }
    const bool fileEndsInWindow = *got < after.size();
    after.resize(*got);
    const std::size_t cr = after.find('\r');
    if (cr == std::string::npos || cr + 1 >= after.size()) {
        widen = !fileEndsInWindow;
        return std::nullopt;
    }
    LineCut cut;
    cut.at = near + cr + (after[cr + 1] == '\n' ? 2 : 1);
    if (cut.at >= opened.size()) {
        return std::nullopt;
    }
    // The line ending there starts after the line end before it (or at the file's start).
    const std::uint64_t lineEnd = near + cr;
    const std::uint64_t from = lineEnd > look ? lineEnd - look : 0;
    std::string before(static_cast<std::size_t>(lineEnd - from), '\0');
    if (!opened.seek(from)) {
        return std::nullopt;
    }
    std::size_t have = 0;
    while (have < before.size()) {
        const auto n = opened.read(before.data() + have, before.size() - have);
        if (!n || *n == 0) {
            return std::nullopt;
        }
        have += *n;
    }
    const std::size_t previousEnd = before.rfind('\r');
    if (previousEnd == std::string::npos && from > 0) {
        widen = true;
        return std::nullopt;
    }
    std::size_t start = previousEnd == std::string::npos ? 0 : previousEnd + 1;
    if (previousEnd != std::string::npos && start < before.size() && before[start] == '\n') {
        ++start;
    }
    cut.lineBefore = before.substr(start);
    return cut;
}

}  // namespace

std::optional<LineCut> cutAtLineStart(const std::filesystem::path& file, std::uint64_t near) {
    auto opened = openRegularFile(file);
    if (!opened || !opened->isOpen() || near == 0 || near >= opened->size()) {
        return std::nullopt;
    }
    // Lines are short as a rule: 4 KB on either side are read first, 64 KB when the line there is
    // longer; a line as long as that near the cut leaves the file uncut there.
    bool widen = false;
    for (const std::size_t look : {std::size_t{4} << 10, std::size_t{64} << 10}) {
        auto cut = cutWithin(*opened, near, look, widen);
        if (cut || !widen) {
            return cut;
        }
    }
    return std::nullopt;
}

Status forEachFileLine(const std::filesystem::path& file, const std::function<void(std::string_view)>& line,
                       const std::function<void()>& beforeRefill, bool* missing) {
    return forEachFilePiece(
        file,
        [&](std::string_view piece) {
            forEachLineOfPiece(piece, line);
            if (beforeRefill) {
                beforeRefill();
            }
        },
        missing);
}

}  // namespace common
