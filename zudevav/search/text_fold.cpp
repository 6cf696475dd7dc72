#include "zudevav/search/text_fold.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>

#include "common/case_fold.h"
#include "common/cp1252.h"
#include "common/utf8.h"

namespace zudevav::suche {

namespace {

std::array<unsigned char, 256> makeAsciiTable() {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) {
        t[b] = static_cast<unsigned char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
    }
    return t;
}

// Lower-case byte of every Windows-1252 byte, by the system's folding of its character.
std::array<unsigned char, 256> makeCp1252Table() {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const char32_t lower = common::toLowerChar(common::cp1252::toUnicode(static_cast<unsigned char>(b)));
        const int byte = common::cp1252::fromUnicode(lower);
        t[b] = static_cast<unsigned char>(byte >= 0 ? byte : b);
    }
    return t;
}

// The eight-byte blocks below take byte k of a block from bits 8k to 8k+7.
static_assert(std::endian::native == std::endian::little);

const std::array<unsigned char, 256> kAscii = makeAsciiTable();
const std::array<unsigned char, 256> kCp1252 = makeCp1252Table();

}  // namespace

namespace {

// Writes the UTF-8 form of cp at w when it takes exactly len bytes; returns false otherwise.
bool encodeSameLength(char32_t cp, std::size_t len, char* w) {
    if (cp < 0x80 || len < 2) {
        return false;
    }
    if (cp < 0x800 && len == 2) {
        w[0] = static_cast<char>(0xC0 | (cp >> 6));
        w[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return true;
    }
    if (cp < 0x10000 && len == 3) {
        w[0] = static_cast<char>(0xE0 | (cp >> 12));
        w[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        w[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return true;
    }
    return false;
}

// Appends the lower-cased text. TABs are left out when skipTabs is set, and the text ends at the
// stopAt-th TAB; returns the position where reading stopped. Characters beyond ASCII are decoded
// one by one and re-encoded only when folding changes them (always to the same length), so
// malformed bytes are kept as they are and nothing is allocated per row.
std::size_t appendFolded(std::string_view text, bool skipTabs, std::size_t stopAt, std::string& out) {
    const std::size_t base = out.size();
    out.resize(base + text.size());
    char* const begin = out.data() + base;
    char* w = begin;
    const std::size_t n = text.size();
    std::size_t tabs = 0;
    std::size_t pos = 0;
    while (pos < n) {
        // Eight ASCII bytes at a time: A-Z get their 0x20 bit. When TABs are left out, the bytes
        // up to the block's first TAB are kept and reading goes on after it.
        if (pos + 8 <= n) {
            std::uint64_t x;
            std::memcpy(&x, text.data() + pos, 8);
            constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
            constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
            constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
            if ((x & kHigh) == 0) {
                const std::uint64_t upper = ((x + kOnes * (0x80 - 'A')) ^ (x + kOnes * (0x80 - 'Z' - 1))) & kHigh;
                x |= upper >> 2;
                std::memcpy(w, &x, 8);
                // High bit of every TAB byte, exactly (no borrow between bytes).
                const std::uint64_t t = x ^ (kOnes * '\t');
                const std::uint64_t tabMask = skipTabs ? ~(((t & kLow7) + kLow7) | t) & kHigh : 0;
                if (tabMask == 0) {
                    w += 8;
                    pos += 8;
                    continue;
                }
                const auto vorTab = static_cast<std::size_t>(std::countr_zero(tabMask)) / 8;
                w += vorTab;
                pos += vorTab;
                if (++tabs == stopAt) {
                    break;
                }
                ++pos;
                continue;
            }
        }
        const auto b = static_cast<unsigned char>(text[pos]);
        if (b < 0x80) {
            if (b == '\t' && skipTabs) {
                if (++tabs == stopAt) {
                    break;
                }
            } else {
                *w++ = static_cast<char>(kAscii[b]);
            }
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        const char32_t cp = common::utf8::nextCodePoint(text, pos);
        const char32_t lower = common::toLowerChar(cp);
        const std::size_t len = pos - start;
        if (lower == cp || !encodeSameLength(lower, len, w)) {
            std::memcpy(w, text.data() + start, len);
        }
        w += len;
    }
    out.resize(base + static_cast<std::size_t>(w - begin));
    return pos;
}

}  // namespace

void appendFoldedUtf8(std::string_view text, std::string& out) {
    appendFolded(text, false, std::string_view::npos, out);
}

void appendFoldedUtf8WithoutTabs(std::string_view text, std::string& out) {
    appendFolded(text, true, std::string_view::npos, out);
}

std::size_t appendFoldedCells(std::string_view joined, std::size_t cells, std::string& out) {
    return appendFolded(joined, true, cells, out);
}

bool contains(std::string_view haystack, std::string_view needle) {
    // The texts tested here are short (a list row), so instead of the C library's search for long
    // texts, eight places are tested at once for the needle's first and last byte, and only
    // where both fit are the bytes between compared.
    const std::size_t m = needle.size();
    if (m <= 1 || haystack.size() < m) {
        return haystack.find(needle) != std::string_view::npos;
    }
    const std::size_t places = haystack.size() - m + 1;
    const char* const h = haystack.data();
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t first = kOnes * static_cast<unsigned char>(needle.front());
    const std::uint64_t last = kOnes * static_cast<unsigned char>(needle.back());
    std::size_t i = 0;
    for (; i + 8 <= places; i += 8) {
        std::uint64_t a;
        std::uint64_t b;
        std::memcpy(&a, h + i, 8);
        std::memcpy(&b, h + i + m - 1, 8);
        const std::uint64_t both = (a ^ first) | (b ^ last);
        // High bit of every byte where both fit, exactly (no borrow between bytes).
        for (std::uint64_t fit = ~(((both & kLow7) + kLow7) | both) & kHigh; fit != 0; fit &= fit - 1) {
            const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(fit)) / 8;
            if (std::memcmp(h + at + 1, needle.data() + 1, m - 2) == 0) {
                return true;
            }
        }
    }
    for (; i < places; ++i) {
        if (h[i] == needle.front() && h[i + m - 1] == needle.back() &&
            std::memcmp(h + i + 1, needle.data() + 1, m - 2) == 0) {
            return true;
        }
    }
    return false;
}

void foldUtf8(std::string_view text, std::string& out) {
    out.clear();
    appendFoldedUtf8(text, out);
}

void foldCp1252(std::string_view bytes, std::string& out) {
    out.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out[i] = static_cast<char>(kCp1252[static_cast<unsigned char>(bytes[i])]);
    }
}

namespace {

// Position of needle in text from pos (not empty), by the C library's fast substring search.
std::size_t findFrom(std::string_view text, std::string_view needle, std::size_t pos) {
    if (pos > text.size()) {
        return std::string_view::npos;
    }
    const void* at = ::memmem(text.data() + pos, text.size() - pos, needle.data(), needle.size());
    return at == nullptr ? std::string_view::npos
                         : static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
}

}  // namespace

std::size_t countOccurrences(std::string_view haystack, std::string_view needle) {
    if (needle.empty()) {
        return 0;
    }
    std::size_t count = 0;
    for (std::size_t pos = findFrom(haystack, needle, 0); pos != std::string_view::npos;
         pos = findFrom(haystack, needle, pos + needle.size())) {
        ++count;
    }
    return count;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return std::string(text);
    }
    std::size_t pos = findFrom(text, from, 0);
    if (pos == std::string_view::npos) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size() + (to.size() > from.size() ? (to.size() - from.size()) * 4 : 0));
    std::size_t start = 0;
    while (pos != std::string_view::npos) {
        out.append(text.substr(start, pos - start));
        out.append(to);
        start = pos + from.size();
        pos = findFrom(text, from, start);
    }
    out.append(text.substr(start));
    return out;
}

namespace {

// How common a lower-case letter is in German text (higher: more common); other bytes count as
// rare. The search anchors on the needle's rarest byte, so it stops at few places.
int haeufigkeit(unsigned char c) {
    static constexpr std::string_view kNachHaeufigkeit = "zkwfbomgculhdtarsine";
    const std::size_t at = kNachHaeufigkeit.find(static_cast<char>(c));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

void eachCp1252NoCase(std::string_view text, std::string_view needle, std::size_t pos,
                      const std::function<bool(std::size_t)>& found) {
    constexpr std::size_t npos = std::string_view::npos;
    if (needle.empty()) {
        if (pos <= text.size()) {
            found(pos);
        }
        return;
    }
    // The anchor: the needle's rarest byte, at offset a.
    std::size_t a = 0;
    for (std::size_t i = 1; i < needle.size(); ++i) {
        if (haeufigkeit(static_cast<unsigned char>(needle[i])) < haeufigkeit(static_cast<unsigned char>(needle[a]))) {
            a = i;
        }
    }
    // The bytes that fold to the anchor (a letter and its capital), and the next place of each; a
    // place is searched again only when the scan has passed it, so the search stays linear.
    std::array<char, 4> formen{};
    std::array<std::size_t, 4> naechste{};
    std::size_t n = 0;
    for (int b = 0; b < 256 && n < formen.size(); ++b) {
        if (kCp1252[static_cast<std::size_t>(b)] == static_cast<unsigned char>(needle[a])) {
            formen[n] = static_cast<char>(b);
            naechste[n] = text.find(formen[n], pos + a);
            ++n;
        }
    }
    while (pos + needle.size() <= text.size()) {
        std::size_t at = npos;
        for (std::size_t k = 0; k < n; ++k) {
            if (naechste[k] != npos && naechste[k] < pos + a) {
                naechste[k] = text.find(formen[k], pos + a);
            }
            at = std::min(at, naechste[k]);
        }
        if (at == npos || at - a + needle.size() > text.size()) {
            return;
        }
        const std::size_t start = at - a;
        bool same = true;
        for (std::size_t i = 0; i < needle.size(); ++i) {
            if (kCp1252[static_cast<unsigned char>(text[start + i])] != static_cast<unsigned char>(needle[i])) {
                same = false;
                break;
            }
        }
        if (same && !found(start)) {
            return;
        }
        pos = start + 1;
    }
}

std::size_t findCp1252NoCase(std::string_view text, std::string_view needle, std::size_t pos) {
    std::size_t first = std::string_view::npos;
    eachCp1252NoCase(text, needle, pos, [&first](std::size_t at) {
        first = at;
        return false;
    });
    return first;
}

std::size_t findAsciiNoCase(std::string_view text, std::string_view needle, std::size_t pos) {
    // An ASCII letter folds alike in both tables, and no byte above 127 folds to ASCII.
    return findCp1252NoCase(text, needle, pos);
}

}  // namespace zudevav::suche
