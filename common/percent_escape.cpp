/*
 * Converts between raw bytes and "%XY" escapes: percentDecodeBytes tries percentByte at each
 * position, and percentByte uses hexDigit for its two digits, while percentEncodePath and fileUrl
 * go the other way. Encoding always writes uppercase hex digits, and decoding accepts either case.
 */
#include "common/percent_escape.h"

namespace common {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<unsigned char> percentByte(std::string_view s, std::size_t pos) {
    if (pos + 3 > s.size() || s[pos] != '%') {
        return std::nullopt;
    }
    // The bounds test above runs first, so s[pos + 2] is read only when three bytes remain; for
    // "%4a", hi is 4 and lo is 10, giving 4 * 16 + 10 = 74.
    const int hi = hexDigit(s[pos + 1]);
    const int lo = hexDigit(s[pos + 2]);
    if (hi < 0 || lo < 0) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(hi * 16 + lo);
}

std::string percentDecodeBytes(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (const auto byte = percentByte(s, i)) {
            out.push_back(static_cast<char>(*byte));
            // Steps over the two hex digits, and the loop's own increment passes the "%", so
            // "%41b" yields "Ab".
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

std::string percentEncodePath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (const char ch : path) {
        const auto byte = static_cast<unsigned char>(ch);
        const bool frei = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~' ||
                          byte == '/';
        if (frei) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            // High nibble first: byte 0xC3 gives 0xC3 >> 4 = 12, so 'C', then 0xC3 & 0x0F = 3, so
            // "%C3".
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

std::string fileUrl(std::string_view path) {
    return "file://" + percentEncodePath(path);
}

}  // namespace common
