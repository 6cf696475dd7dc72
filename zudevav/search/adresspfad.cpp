#include "zudevav/search/adresspfad.h"

#include <optional>

#include "common/cp1252.h"
#include "common/percent_escape.h"
#include "common/utf8.h"
#include "common/utf8_check.h"
#include "zudevav/search/text_fold.h"

namespace zudevav::suche {

namespace {

// Decodes the bytes of one run of escapes: well-formed UTF-8 sequences as they are, every other
// byte as its Windows-1252 character.
void appendEscapedBytes(std::string_view bytes, std::string& out) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t len = 1;
        // Lead bytes 0xC2–0xDF start two-byte sequences, 0xE0–0xEF three and 0xF0–0xF4 four; any
        // other byte stays a single byte.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
        }
        // A truncated or ill-formed sequence decodes only its lead byte as Windows-1252 and
        // resumes at the next byte, so a lone "%E4" becomes "ä".
        if (len > 1 && i + len <= bytes.size() && common::utf8::isWellFormed(bytes.substr(i, len))) {
            out.append(bytes.substr(i, len));
            i += len;
            continue;
        }
        common::utf8::appendCodePoint(out, common::cp1252::toUnicode(c));
        ++i;
    }
}

std::string percentDecode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::string run;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '%') {
            run.clear();
            // Escapes are gathered three characters at a time, so a character split over escapes
            // ("%C3%BC") is decoded as one unit.
            while (const auto byte = common::percentByte(s, i)) {
                run.push_back(static_cast<char>(*byte));
                i += 3;
            }
            if (!run.empty()) {
                appendEscapedBytes(run, out);
                continue;
            }
        }
        // A "%" that starts no accepted escape is copied as it stands.
        out.push_back(s[i]);
        ++i;
    }
    return out;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    // Only the first prefix.size() characters are compared, and the prefix must be found at
    // position 0.
    return findAsciiNoCase(s.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

std::string Adresspfadkorrektur(std::string_view adresse) {
    std::string_view rest = adresse.substr(0, adresse.find('#'));
    if (startsWithNoCase(rest, "file://")) {
        rest.remove_prefix(7);
        // "file://localhost/home/..." names the same file as "file:///home/...".
        if (!rest.empty() && rest.front() != '/') {
            const std::size_t slash = rest.find('/');
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
        }
    } else if (startsWithNoCase(rest, "http://")) {
        rest.remove_prefix(7);
    } else if (startsWithNoCase(rest, "https://")) {
        rest.remove_prefix(8);
    }
    return percentDecode(rest);
}

std::string neueSucheRefresh(std::string_view adresse, std::string_view bisher) {
    // Any address containing "suche.htm" anywhere, compared case-sensitively, keeps the previous
    // page.
    if (adresse.find("suche.htm") != std::string_view::npos) {
        return std::string(bisher);
    }
    return std::string(adresse);
}

}  // namespace zudevav::suche
