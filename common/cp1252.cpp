#include "common/cp1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "common/utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// The UTF-8 bytes of the characters 128 to 255 (two or three each), then their number in [3].
constexpr std::array<std::array<char, 4>, 128> kHighUtf8 = [] {
    std::array<std::array<char, 4>, 128> table{};
    for (std::size_t i = 0; i < 128; ++i) {
        const char32_t cp = i < 32 ? kHigh[i] : static_cast<char32_t>(0x80 + i);
        auto& bytes = table[i];
        if (cp < 0x800) {
            bytes = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F)), 0, 2};
        } else {
            bytes = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (cp & 0x3F)), 3};
        }
    }
    return table;
}();

static_assert(std::endian::native == std::endian::little, "the first flagged byte is the lowest one");

// copyAsciiOfEight and copyAsciiOfSixteen: the ASCII bytes at p (no control character when
// upToFieldEnd) before the first other byte are copied to out at once, and both are moved past
// them; returns whether such an other byte was found (out has room for three bytes a byte). Most
// of an appointment file is ASCII.

// Eight bytes at p, or the bytes up to the end of bytes when fewer are left: then the last eight
// bytes are looked at, without those already done (bytes holds eight at least).
template <bool upToFieldEnd>
bool copyAsciiOfEight(std::string_view bytes, const char*& p, char*& out) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    const char* const end = bytes.data() + bytes.size();
    const auto left = static_cast<std::size_t>(end - p);
    std::uint64_t eight = 0;
    std::memcpy(&eight, left >= 8 ? p : end - 8, 8);
    if (left < 8) {
        eight >>= 8 * (8 - left);  // the top bytes become 0, beyond the bytes left
    }
    std::uint64_t stop = eight;
    if constexpr (upToFieldEnd) {
        // The high bit of a byte below 0x20 (exact for the first such byte, later ones may be
        // flagged too): TAB and CR are among them.
        stop |= (eight - kOnes * 0x20) & ~eight;
    }
    stop &= kHighBits;
    const std::size_t ascii = stop == 0
                                  ? std::min<std::size_t>(left, 8)
                                  : std::min<std::size_t>(left, static_cast<std::size_t>(std::countr_zero(stop) / 8));
    if (left >= 8) {
        std::memcpy(out, p, 8);
    } else {
        std::memcpy(out, p, ascii);
    }
    p += ascii;
    out += ascii;
    return stop != 0;
}

#if defined(__SSE2__)
// Sixteen bytes at p (sixteen are left), in one step.
template <bool upToFieldEnd>
bool copyAsciiOfSixteen(std::string_view /*bytes*/, const char*& p, char*& out) {
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // As signed bytes, those from 0x80 on are below 0x20 too.
    const int stops = _mm_movemask_epi8(upToFieldEnd ? _mm_cmplt_epi8(sixteen, _mm_set1_epi8(0x20)) : sixteen);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), sixteen);
    const int ascii = stops == 0 ? 16 : std::countr_zero(static_cast<unsigned>(stops));
    p += ascii;
    out += ascii;
    return stops != 0;
}
#else
// Sixteen bytes at p (sixteen are left), in two steps of eight.
template <bool upToFieldEnd>
bool copyAsciiOfSixteen(std::string_view bytes, const char*& p, char*& out) {
    return copyAsciiOfEight<upToFieldEnd>(bytes, p, out) || copyAsciiOfEight<upToFieldEnd>(bytes, p, out);
}
#endif

// Decodes bytes into out (moved to the end of what it wrote) up to their end or, when upToFieldEnd,
// the first TAB or CR; returns where it stopped in bytes.
template <bool upToFieldEnd>
const char* decodeUpTo(std::string_view bytes, char*& out) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        const auto left = static_cast<std::size_t>(end - p);
        bool stopped = true;  // the byte at p is decoded on its own
        if (left >= 16) {
            stopped = copyAsciiOfSixteen<upToFieldEnd>(bytes, p, out);
        } else if (bytes.size() >= 8) {
            stopped = copyAsciiOfEight<upToFieldEnd>(bytes, p, out);
        }
        if (!stopped || p == end) {
            continue;
        }
        const auto byte = static_cast<unsigned char>(*p);
        if (upToFieldEnd && (byte == '\t' || byte == '\r')) {
            return p;
        }
        ++p;
        if (byte < 0x80) {
            *out++ = static_cast<char>(byte);
        } else {
            const auto& utf8 = kHighUtf8[byte - 0x80];
            std::memcpy(out, utf8.data(), 3);
            out += utf8[3];
        }
    }
    return p;
}

}  // namespace

char* decodeInto(std::string_view bytes, char* out) {
    decodeUpTo<false>(bytes, out);
    return out;
}

std::size_t decodeFieldInto(std::string_view bytes, char*& out) {
    return static_cast<std::size_t>(decodeUpTo<true>(bytes, out) - bytes.data());
}

void decodeAppend(std::string_view bytes, std::string& out) {
    // In blocks, so a long text never needs room for three times its size at once.
    constexpr std::size_t kBlock = 4096;
    for (std::size_t pos = 0; pos < bytes.size(); pos += kBlock) {
        const std::string_view block = bytes.substr(pos, kBlock);
        const std::size_t at = out.size();
        out.resize(at + 3 * block.size());
        out.resize(static_cast<std::size_t>(decodeInto(block, out.data() + at) - out.data()));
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
