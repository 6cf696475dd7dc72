#pragma once
// Reads a file's lines in pieces of a megabyte, so a file of a million lines is scanned without
// holding it in memory: a line ends at CR LF or at a lone CR (a lone LF stays inside the line), a
// last line without an end counts.
#include <filesystem>
#include <functional>
#include <string_view>

#include "common/result.h"

namespace pendix {

// Calls line for every line in order; the view is valid until the next call or until
// beforeRefill runs (called before the buffer holding the lines read so far is reused).
// Only a regular file is read (common/input_file.h); the reading stops with the reason when the
// file cannot be opened or read, or at a line longer than common::kMaxLineBytes.
common::Status forEachFileLine(const std::filesystem::path& file, const std::function<void(std::string_view)>& line,
                               const std::function<void()>& beforeRefill);

}  // namespace pendix
