/*
 * Folds the case of UTF-8 text one code point at a time with the paired maps toLowerChar and
 * toUpperChar. mapChars and toLowerInto walk the bytes, mapping ASCII directly and decoding other
 * sequences with utf8::nextCodePoint. A code point the map leaves unchanged is copied as its
 * original bytes, so malformed input passes through untouched. The comparison and search helpers
 * fold both sides to lower case before comparing.
 */
#include "common/case_fold.h"

#include "common/utf8.h"

namespace common {

char32_t toLowerChar(char32_t cp) {
    if (cp >= U'A' && cp <= U'Z') {
        return cp + 32;
    }
    // The Latin-1 capitals À..Þ sit exactly 32 below their small letters. 0xD7 (×) has no small
    // form, and ß (0xDF) lies outside the range, so both stay as they are.
    if ((cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) {
        return cp + 32;
    }
    switch (cp) {
        case 0x0160:
            return 0x0161;  // Š
        case 0x0152:
            return 0x0153;  // Œ
        case 0x017D:
            return 0x017E;  // Ž
        case 0x0178:
            return 0x00FF;  // Ÿ
        default:
            return cp;
    }
}

char32_t toUpperChar(char32_t cp) {
    if (cp >= U'a' && cp <= U'z') {
        return cp - 32;
    }
    if ((cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)) {
        return cp - 32;
    }
    switch (cp) {
        case 0x0161:
            return 0x0160;
        case 0x0153:
            return 0x0152;
        case 0x017E:
            return 0x017D;
        case 0x00FF:
            return 0x0178;
        default:
            return cp;
    }
}

namespace {

template <typename Map>
std::string mapChars(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size()) {
        const auto b = static_cast<unsigned char>(s[pos]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(map(static_cast<char32_t>(b))));
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        // nextCodePoint moves pos past the sequence, so pos - start is its byte length: Ä (C3 84)
        // becomes U+00C4, maps to U+00E4 and is written back as C3 A4.
        const char32_t cp = utf8::nextCodePoint(s, pos);
        const char32_t mapped = map(cp);
        if (mapped == cp) {
            out.append(s.substr(start, pos - start));  // keeps malformed bytes as they are
        } else {
            utf8::appendCodePoint(out, mapped);
        }
    }
    return out;
}

}  // namespace

std::string toLower(std::string_view s) {
    return mapChars(s, toLowerChar);
}

void toLowerInto(std::string_view s, std::string& out) {
    // ASCII text (most of an appointment line) is folded in place through a pointer; the first
    // other byte switches to the general path.
    out.resize(s.size());
    char* dst = out.data();
    std::size_t pos = 0;
    while (pos < s.size()) {
        const auto b = static_cast<unsigned char>(s[pos]);
        if (b >= 0x80) {
            break;
        }
        dst[pos] = static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
        ++pos;
    }
    // Shrinks out to the ASCII prefix actually written. From here on bytes are appended, because
    // the output length of a multi-byte sequence is only known once it has been mapped.
    out.resize(pos);
    while (pos < s.size()) {
        const auto b = static_cast<unsigned char>(s[pos]);
        if (b < 0x80) {
            out.push_back(b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : static_cast<char>(b));
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        const char32_t cp = utf8::nextCodePoint(s, pos);
        const char32_t mapped = toLowerChar(cp);
        if (mapped == cp) {
            out.append(s.substr(start, pos - start));
        } else {
            utf8::appendCodePoint(out, mapped);
        }
    }
}
std::string toUpper(std::string_view s) {
    return mapChars(s, toUpperChar);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Both sides are folded in full before comparing, so each call builds two new strings.
    return toLower(a) == toLower(b);
}

std::size_t findIgnoreCase(std::string_view s, std::string_view needle, std::size_t start) {
    // Folding keeps every character's byte length (all mapped pairs have equal UTF-8 lengths), so
    // positions in the folded text are positions in the original.
    return utf8::find(toLower(s), toLower(needle), start);
}

}  // namespace common
