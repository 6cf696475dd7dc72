#pragma once
// Reads a file's lines in pieces of a megabyte, so a file of a million lines is scanned without
// holding it in memory: a line ends at CR LF or at a lone CR (a lone LF stays inside the line), a
// last line without an end counts.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace common {

// The size of the pieces read at once (a longer line grows the buffer up to the line limit).
inline constexpr std::size_t kLinePiece = std::size_t{1} << 20;

// A stretch of a file, from its byte from up to (not including) to; both lie at line starts.
struct FileStretch {
    std::uint64_t from = 0;
    std::uint64_t to = UINT64_MAX;
};

// Calls piece with the file's text in pieces of whole lines: each piece is the text from the start
// of a line to the end of a line, line ends included (only the file's last line may lack its end,
// and then comes alone). The view is valid until the next call. Readers that look at most lines
// only briefly (a search) walk the lines of a piece themselves: forEachLineOfPiece.
// Only a regular file is read (common/input_file.h); the reading stops with the reason when the
// file cannot be opened or read, or at a line longer than common::kMaxLineBytes. A missing file is
// such a reason too, unless missing is given: then it is set and nothing is read.
// With a stretch, only its lines are read (line numbers in errors still count from the file's start).
Status forEachFilePiece(const std::filesystem::path& file, const std::function<void(std::string_view)>& piece,
                        bool* missing = nullptr, FileStretch stretch = {});

// Where a file can be cut in two stretches for two readers at once: the first line start at or
// after the byte near, and the line before it (without its end; the second reader needs it for a
// line that repeats it). nullopt when no line starts there, or when the lines there are longer
// than 64 KB (then the file is better read in one stretch).
struct LineCut {
    std::uint64_t at = 0;
    std::string lineBefore;
};
std::optional<LineCut> cutAtLineStart(const std::filesystem::path& file, std::uint64_t near);

// Calls line for every line of a piece as forEachFilePiece gives it, without its end.
template <class Line>
void forEachLineOfPiece(std::string_view piece, Line&& line) {
    const char* p = piece.data();
    const char* const end = p + piece.size();
    while (p < end) {
        const auto* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(end - p)));
        if (cr == nullptr) {
            line(std::string_view(p, static_cast<std::size_t>(end - p)));
            return;
        }
        line(std::string_view(p, static_cast<std::size_t>(cr - p)));
        p = cr + 1;
        if (p < end && *p == '\n') {
            ++p;
        }
    }
}

// Calls line for every line in order; the view is valid until the next call or until
// beforeRefill runs (called before the buffer holding the lines read so far is reused).
// Errors and the missing flag as forEachFilePiece.
Status forEachFileLine(const std::filesystem::path& file, const std::function<void(std::string_view)>& line,
                       const std::function<void()>& beforeRefill, bool* missing = nullptr);

}  // namespace common
