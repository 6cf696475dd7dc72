#pragma once
// Reads a file's lines in pieces of a megabyte, so a file of a million lines is scanned without
// holding it in memory: a line ends at CR LF or at a lone CR (a lone LF stays inside the line), a
// last line without an end counts.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

#include "common/result.h"

namespace common {

// The size of the pieces read at once (a longer line grows the buffer up to the line limit).
inline constexpr std::size_t kLinePiece = std::size_t{1} << 20;

// Calls line for every line in order; the view is valid until the next call or until
// beforeRefill runs (called before the buffer holding the lines read so far is reused).
// piece, when given, sees the lines of each piece at once (the text from the first of them to
// the end of the last, line ends included) before they are handed out one by one; the views
// line gets lie inside it.
// Only a regular file is read (common/input_file.h); the reading stops with the reason when the
// file cannot be opened or read, or at a line longer than common::kMaxLineBytes. A missing file is
// such a reason too, unless missing is given: then it is set and nothing is read.
Status forEachFileLine(const std::filesystem::path& file, const std::function<void(std::string_view)>& line,
                       const std::function<void()>& beforeRefill,
                       const std::function<void(std::string_view)>& piece = {}, bool* missing = nullptr);

}  // namespace common
