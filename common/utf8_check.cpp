/*
 * Validates UTF-8 strictly. check walks the bytes once and rejects bad lead bytes, cut-off
 * sequences, overlong forms, surrogates and code points above U+10FFFF, the last three by
 * narrowing the allowed range of the second byte. isWellFormed takes the check as it is, while
 * looksLikeUtf8 also needs at least one character beyond ASCII, so pure ASCII does not count.
 */
#include "common/utf8_check.h"

#include <cstddef>

namespace common::utf8 {

namespace {

// Checks from pos; returns false at the first malformed sequence. sawMultibyte tells whether a
// character beyond ASCII occurred.
bool check(std::string_view s, bool& sawMultibyte) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // This is set before the sequence is checked, so it can be true even when check returns
        // false; looksLikeUtf8 tests the result first.
        sawMultibyte = true;
        std::size_t len = 0;
        unsigned char lo = 0x80;
        unsigned char hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) {
                lo = 0xA0;  // no overlong forms
            } else if (c == 0xED) {
                hi = 0x9F;  // no surrogates
            }
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) {
                // After F0 the second byte must be 0x90 or more to avoid overlong four-byte forms,
                // and after F4 at most 0x8F to stay at or below U+10FFFF.
                lo = 0x90;
            } else if (c == 0xF4) {
                hi = 0x8F;
            }
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is malformed, and this test also keeps the
        // reads below inside s.
        if (i + len > n) {
            return false;
        }
        const auto second = static_cast<unsigned char>(s[i + 1]);
        if (second < lo || second > hi) {
            return false;
        }
        for (std::size_t k = 2; k < len; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += len;
    }
    return true;
}

}  // namespace

bool isWellFormed(std::string_view bytes) {
    bool multibyte = false;
    return check(bytes, multibyte);
}

bool looksLikeUtf8(std::string_view bytes) {
    bool multibyte = false;
    return check(bytes, multibyte) && multibyte;
}

}  // namespace common::utf8
