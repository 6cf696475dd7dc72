#include "common/cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "common/utf8.h"

namespace common::cp1252 {

namespace {

// Characters of the bytes 0x80 to 0x9F; the unassigned ones keep their own value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

char32_t toUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHigh[byte - 0x80];
    }
    return byte;
}

int fromUnicode(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == cp) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

namespace {

// The number of bytes below 128 at the start of bytes, tested eight at a time.
std::size_t asciiRun(std::string_view bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t n = 0;
    for (; n + 8 <= bytes.size(); n += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, bytes.data() + n, 8);
        if ((eight & kHighBits) != 0) {
            break;
        }
    }
    while (n < bytes.size() && static_cast<unsigned char>(bytes[n]) < 0x80) {
        ++n;
    }
    return n;
}

}  // namespace

bool isAscii(std::string_view bytes) {
    return asciiRun(bytes) == bytes.size();
}

std::string decode(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    decodeAppend(bytes, out);
    return out;
}

void decodeAppend(std::string_view bytes, std::string& out) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // Copy a run of ASCII bytes at once: most of an appointment file is ASCII.
        std::size_t end = pos + asciiRun(bytes.substr(pos));
        out.append(bytes.substr(pos, end - pos));
        if (end < bytes.size()) {
            utf8::appendCodePoint(out, toUnicode(static_cast<unsigned char>(bytes[end])));
            ++end;
        }
        pos = end;
    }
}

std::string encode(std::string_view utf8Text) {
    std::string out;
    out.reserve(utf8Text.size());
    encodeAppend(utf8Text, out);
    return out;
}

void encodeAppend(std::string_view utf8Text, std::string& out) {
    std::size_t pos = 0;
    while (pos < utf8Text.size()) {
        std::size_t end = pos;
        while (end < utf8Text.size() && static_cast<unsigned char>(utf8Text[end]) < 0x80) {
            ++end;
        }
        if (end > pos) {
            out.append(utf8Text.substr(pos, end - pos));
            pos = end;
            continue;
        }
        // Latin-1 letters (umlauts, ß) are two-byte sequences starting C2 or C3: one byte each.
        const auto b = static_cast<unsigned char>(utf8Text[pos]);
        if ((b == 0xC3 ||
             (b == 0xC2 && pos + 1 < utf8Text.size() && static_cast<unsigned char>(utf8Text[pos + 1]) >= 0xA0)) &&
            pos + 1 < utf8Text.size() && (static_cast<unsigned char>(utf8Text[pos + 1]) & 0xC0) == 0x80) {
            out.push_back(
                static_cast<char>(((b & 0x03) << 6) | (static_cast<unsigned char>(utf8Text[pos + 1]) & 0x3F)));
            pos += 2;
            continue;
        }
        const std::size_t before = pos;
        const char32_t cp = utf8::nextCodePoint(utf8Text, pos);
        const int byte = (cp == U'\uFFFD' && pos == before + 1) ? -1 : fromUnicode(cp);
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
}

}  // namespace common::cp1252
