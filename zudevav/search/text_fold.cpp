#include "zudevav/search/text_fold.h"

#include <array>

#include "common/case_fold.h"
#include "common/cp1252.h"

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

const std::array<unsigned char, 256> kAscii = makeAsciiTable();
const std::array<unsigned char, 256> kCp1252 = makeCp1252Table();

}  // namespace

void appendFoldedUtf8(std::string_view text, std::string& out) {
    const std::size_t n = text.size();
    std::size_t pos = 0;
    while (pos < n) {
        std::size_t end = pos;
        while (end < n && static_cast<unsigned char>(text[end]) < 0x80) {
            ++end;
        }
        const std::size_t base = out.size();
        out.resize(base + (end - pos));
        for (std::size_t i = pos; i < end; ++i) {
            out[base + (i - pos)] = static_cast<char>(kAscii[static_cast<unsigned char>(text[i])]);
        }
        pos = end;
        if (pos < n) {
            // A run of non-ASCII bytes: ASCII bytes never occur inside a UTF-8 sequence, so the
            // run holds whole characters (or malformed bytes, which toLower keeps).
            while (end < n && static_cast<unsigned char>(text[end]) >= 0x80) {
                ++end;
            }
            out += common::toLower(text.substr(pos, end - pos));
            pos = end;
        }
    }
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

std::size_t countOccurrences(std::string_view haystack, std::string_view needle) {
    if (needle.empty()) {
        return 0;
    }
    std::size_t count = 0;
    for (std::size_t pos = haystack.find(needle); pos != std::string_view::npos;
         pos = haystack.find(needle, pos + needle.size())) {
        ++count;
    }
    return count;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return std::string(text);
    }
    std::size_t pos = text.find(from);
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
        pos = text.find(from, start);
    }
    out.append(text.substr(start));
    return out;
}

std::size_t findAsciiNoCase(std::string_view text, std::string_view needle, std::size_t pos) {
    if (needle.empty()) {
        return pos <= text.size() ? pos : std::string_view::npos;
    }
    const char first = needle[0];
    const char firstUpper = (first >= 'a' && first <= 'z') ? static_cast<char>(first - 32) : first;
    constexpr std::size_t npos = std::string_view::npos;
    // The next places of the two forms of the first character; each is searched again only when
    // the scan has passed it, so the whole search stays linear.
    std::size_t nextLower = text.find(first, pos);
    std::size_t nextUpper = firstUpper != first ? text.find(firstUpper, pos) : npos;
    while (pos + needle.size() <= text.size()) {
        if (nextLower != npos && nextLower < pos) {
            nextLower = text.find(first, pos);
        }
        if (nextUpper != npos && nextUpper < pos) {
            nextUpper = text.find(firstUpper, pos);
        }
        const std::size_t at = nextLower < nextUpper ? nextLower : nextUpper;
        if (at == npos || at + needle.size() > text.size()) {
            return npos;
        }
        bool same = true;
        for (std::size_t i = 1; i < needle.size(); ++i) {
            if (kAscii[static_cast<unsigned char>(text[at + i])] != static_cast<unsigned char>(needle[i])) {
                same = false;
                break;
            }
        }
        if (same) {
            return at;
        }
        pos = at + 1;
    }
    return std::string_view::npos;
}

}  // namespace zudevav::suche
