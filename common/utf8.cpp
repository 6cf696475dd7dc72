/*
 * Counts and slices UTF-8 text by code points and tolerates bad input. charBytes is the step all
 * functions share: it gives the width of the character at a byte position. A lead byte that is not
 * allowed, a sequence cut off by the end or a missing continuation byte counts as a single byte.
 * length, byteOffset and charIndex walk from the start with it, and left, right, mid and find turn
 * character positions into byte offsets through byteOffset. Each call therefore costs time in
 * proportion to the text before the position.
 */
#include "common/utf8.h"

namespace common::utf8 {

namespace {

// Length of the sequence that begins with byte c, or 0 when c cannot begin one.
int sequenceLength(unsigned char c) {
    if (c < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only begin overlong two-byte forms; they, the
    // continuation bytes and 0xF5 and above get 0.
    if (c >= 0xC2 && c <= 0xDF) {
        return 2;
    }
    if (c >= 0xE0 && c <= 0xEF) {
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        return 4;
    }
    return 0;
}

// Bytes taken by the character at pos (1 for a malformed byte).
std::size_t charBytes(std::string_view s, std::size_t pos) {
    const int n = sequenceLength(static_cast<unsigned char>(s[pos]));
    if (n <= 1 || pos + n > s.size()) {
        return 1;
    }
    for (int i = 1; i < n; ++i) {
        if ((static_cast<unsigned char>(s[pos + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return static_cast<std::size_t>(n);
}

}  // namespace

std::size_t length(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < s.size(); pos += charBytes(s, pos)) {
        ++count;
    }
    return count;
}

std::size_t byteOffset(std::string_view s, std::size_t charIndex) {
    std::size_t pos = 0;
    while (charIndex > 0 && pos < s.size()) {
        pos += charBytes(s, pos);
        --charIndex;
    }
    return pos;
}

std::size_t charIndex(std::string_view s, std::size_t byteOffset) {
    std::size_t count = 0;
    // A byteOffset inside a multi-byte character still counts that character, since its first byte
    // lies before the offset: for the two-byte "é", charIndex(s, 1) is 1.
    for (std::size_t pos = 0; pos < s.size() && pos < byteOffset; pos += charBytes(s, pos)) {
        ++count;
    }
    return count;
}

std::string_view left(std::string_view s, std::size_t n) {
    return s.substr(0, byteOffset(s, n));
}

std::string_view right(std::string_view s, std::size_t n) {
    const std::size_t len = length(s);
    if (n >= len) {
        return s;
    }
    // Example: s = "abcd" and n = 1 give len 4 and byteOffset(s, 3) = 3, so the result is "d".
    return s.substr(byteOffset(s, len - n));
}

std::string_view mid(std::string_view s, std::size_t start, std::size_t n) {
    // Position 0 is treated as 1; a start past the end gives an empty view, because byteOffset
    // stops at s.size().
    if (start < 1) {
        start = 1;
    }
    const std::size_t from = byteOffset(s, start - 1);
    std::string_view rest = s.substr(from);
    if (n == std::string_view::npos) {
        return rest;
    }
    // n counts characters of rest, so mid("abcdef", 2, 3) starts at byte 1 and returns "bcd".
    return rest.substr(0, byteOffset(rest, n));
}

std::size_t find(std::string_view s, std::string_view needle, std::size_t start) {
    if (start < 1) {
        start = 1;
    }
    const std::size_t from = byteOffset(s, start - 1);
    // This also means an empty needle past the end is not found.
    if (from >= s.size()) {
        return 0;  // start lies past the end, or s is empty
    }
    const std::size_t hit = s.find(needle, from);
    if (hit == std::string_view::npos) {
        return 0;
    }
    // Example: find("abcabc", "c", 4) starts at byte 3, hits byte 5 and returns 6.
    return charIndex(s, hit) + 1;
}

void appendCodePoint(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // Two bytes cover U+0080 to U+07FF: U+00E9 gives 0xC3 0xA9.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
    const std::size_t n = charBytes(s, pos);
    const auto c = static_cast<unsigned char>(s[pos]);
    if (n == 1) {
        ++pos;
        // A lone byte of 0x80 or above is one malformed byte, so it yields U+FFFD.
        return c < 0x80 ? c : U'\uFFFD';
    }
    // The lead byte keeps 5, 4 or 3 payload bits according to the width, and each continuation
    // byte adds 6.
    char32_t cp = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (std::size_t i = 1; i < n; ++i) {
        cp = (cp << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
    }
    pos += n;
    return cp;
}

}  // namespace common::utf8
