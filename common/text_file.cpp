/*
 * Bridges the UTF-8 text of the programs and the Windows-1252 files on disk. Reads and writes go
 * through the atomic file helpers, with the cp1252 conversion in between. forEachLine splits text
 * by one of two line-end rules. TextSchreiben builds on writeTextFile and appendTextFile: it
 * creates the folder, adds CR LF and turns the Status into a path or an empty result.
 */
#include "common/text_file.h"

#include "common/atomic_file.h"
#include "common/cp1252.h"

namespace common {

namespace fs = std::filesystem;

Result<std::optional<std::string>> readTextFile(const fs::path& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) {
        return bytes.status();
    }
    // A missing file is no error: readFileBytes then gives an empty optional, which is passed on
    // as is.
    if (!bytes->has_value()) {
        return std::optional<std::string>{};
    }
    return std::optional<std::string>{cp1252::decode(**bytes)};
}

Status writeTextFile(const fs::path& path, std::string_view utf8Text) {
    return writeFileAtomic(path, cp1252::encode(utf8Text));
}

Status appendTextFile(const fs::path& path, std::string_view utf8Text) {
    return appendFileAtomic(path, cp1252::encode(utf8Text));
}

void forEachLine(std::string_view text, const std::function<bool(std::string_view)>& f, LineEnds ends) {
    std::size_t start = 0;
    if (ends == LineEnds::Lf) {
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            if (!f(line)) {
                return;
            }
            // end + 1 skips the LF; when end was text.size() it ends the loop, so a trailing LF
            // yields no empty last line: "a\n" gives only "a".
            start = end + 1;
        }
        return;
    }
    while (start < text.size()) {
        const std::size_t cr = text.find('\r', start);
        if (cr == std::string_view::npos) {
            // The last piece is handed on without looking at f's answer, since no line follows it.
            f(text.substr(start));
            return;
        }
        if (!f(text.substr(start, cr - start))) {
            return;
        }
        start = cr + 1;
        // A CR directly followed by an LF is one line end: "a\r\r\nb" gives "a", "", "b".
        if (start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
}

std::string TextSchreiben(const fs::path& path, std::string_view utf8Text, bool overwrite, std::string* error) {
    std::error_code ec;
    if (path.has_parent_path()) {
        // The error code is not checked here; only the outcome of the write below decides the
        // result.
        fs::create_directories(path.parent_path(), ec);
    }
    std::string text(utf8Text);
    text += "\r\n";
    const Status s = overwrite ? writeTextFile(path, text) : appendTextFile(path, text);
    if (!s) {
        if (error != nullptr) {
            *error = s.error();
        }
        return {};
    }
    return path.string();
}

}  // namespace common
