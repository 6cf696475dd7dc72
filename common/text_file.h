#pragma once
// Text files of the system: Windows-1252 on disk, UTF-8 in the program, CR LF line ends.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace common {

// The file's text decoded from Windows-1252; nullopt when it does not exist.
Result<std::optional<std::string>> readTextFile(const std::filesystem::path& path);

// Replaces the file atomically with the text encoded as Windows-1252 (line ends as given).
Status writeTextFile(const std::filesystem::path& path, std::string_view utf8Text);

// Appends the text encoded as Windows-1252, creating the file when missing.
Status appendTextFile(const std::filesystem::path& path, std::string_view utf8Text);

// Where a line ends.
enum class LineEnds {
    // CR LF or a lone CR; a lone LF stays inside the line (the system's own files, whose notes
    // may hold an LF).
    CrLf,
    // LF or CR LF (settings and shortcut files, written on this system).
    Lf,
};

// Calls f for every line of text, without its end. A last line without an end counts; an empty
// text has no lines. f returns false to stop.
//   forEachLine("a\r\nb\nc\rd", f)                  -> "a", "b\nc", "d"
//   forEachLine("a\r\nb\nc\rd", f, LineEnds::Lf)    -> "a", "b", "c\rd"
void forEachLine(std::string_view text, const std::function<bool(std::string_view)>& f, LineEnds ends = LineEnds::CrLf);

// Write text: creates the path's folder when missing; with overwrite the file gets exactly the
// text followed by CR LF, without it the text and CR LF are appended (the file is created when
// missing). Returns the path when the text was written, else an empty text; the reason of a
// failure goes to error when given.
std::string TextSchreiben(const std::filesystem::path& path, std::string_view utf8Text, bool overwrite,
                          std::string* error = nullptr);

}  // namespace common
