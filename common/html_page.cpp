/*
 * Escapes text for HTML and turns a UTF-8 page into Windows-1252 bytes, which writePageFile then
 * hands to writeFileAtomic. htmlEscape reserves a buffer and delegates to htmlEscapeAppend.
 * encodePageCp1252 copies bytes below 0x80 unchanged and decodes only the longer sequences into
 * code points.
 */
#include "common/html_page.h"

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/utf8.h"

namespace common {

std::string htmlEscape(std::string_view utf8, bool quotes) {
    std::string out;
    // Each input byte yields at least one output byte, so the input size is a lower bound worth
    // reserving.
    out.reserve(utf8.size());
    htmlEscapeAppend(utf8, out, quotes);
    return out;
}

void htmlEscapeAppend(std::string_view utf8, std::string& out, bool quotes) {
    for (const char c : utf8) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += quotes ? "&quot;" : "\"";
                break;
            default:
                out.push_back(c);
        }
    }
}

std::string encodePageCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[pos]);
        // ASCII bytes are identical in UTF-8 and Windows-1252, so they skip decoding and the table
        // lookup.
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++pos;
            continue;
        }
        const char32_t cp = utf8::nextCodePoint(utf8, pos);
        const int byte = cp1252::fromUnicode(cp);
        if (byte >= 0) {
            out.push_back(static_cast<char>(byte));
        } else {
            // A negative result means no single byte exists, so the code point is written in
            // decimal: U+4E2D (20013) becomes "&#20013;".
            out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
        }
    }
    return out;
}

Status writePageFile(const std::filesystem::path& path, std::string_view utf8Page) {
    return writeFileAtomic(path, encodePageCp1252(utf8Page));
}

}  // namespace common
