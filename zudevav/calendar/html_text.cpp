/*
 * Text helpers for the page writers: HTML escaping handed to the shared escaper, percent-encoding
 * of control bytes and a fixed set of delimiters in paths, whole-string replacement, character
 * counting, and a byte-level search for one word in UTF-8 text. Each function stands alone and
 * none keeps state.
 */
#include "zudevav/calendar/html_text.h"

#include <algorithm>
#include <cstdio>

#include "common/html_page.h"

namespace zudevav {

std::string HtmlMaskieren(std::string_view text) {
    return common::htmlEscape(text, false);
}

std::string UrlPfad(std::string_view path) {
    static constexpr std::string_view kKodieren = " \"'<>#%`=?";
    std::string out;
    out.reserve(path.size());
    for (const char ch : path) {
        const auto byte = static_cast<unsigned char>(ch);
        // Bytes 0x80 and above pass unchanged, so UTF-8 sequences keep their bytes, and '/' is not
        // in the set, so separators stay; a blank becomes %20.
        if (byte < 0x20 || byte == 0x7F || kKodieren.find(ch) != std::string_view::npos) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", byte);
            out += buf;
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

std::string DateiUrl(std::string_view folderWithSlash) {
    return "file://" + UrlPfad(folderWithSlash);
}

void AlleErsetzen(std::string& s, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return;
    }
    std::size_t pos = s.find(from);
    if (pos == std::string::npos) {
        return;
    }
    std::string out;
    // The result is built in a fresh string, so inserted text is never searched again: replacing
    // "a" by "aa" in "aa" gives "aaaa" and stops.
    out.reserve(s.size() + (to.size() > from.size() ? 64 : 0));
    std::size_t start = 0;
    while (pos != std::string::npos) {
        out.append(s, start, pos - start);
        out.append(to);
        start = pos + from.size();
        pos = s.find(from, start);
    }
    out.append(s, start, std::string::npos);
    s = std::move(out);
}

std::size_t Anzahl(std::string_view s, char c) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), c));
}

bool EnthaeltMuell(std::string_view s) {
    // "m" or "M", then "ü" (C3 BC) or "Ü" (C3 9C), then two "l" or "L": the only spellings that
    // fold to "müll".
    const auto isL = [](char c) { return c == 'l' || c == 'L'; };
    // i + 5 <= size keeps all five compared bytes inside the text.
    for (std::size_t i = 0; i + 5 <= s.size(); ++i) {
        if ((s[i] == 'm' || s[i] == 'M') && static_cast<unsigned char>(s[i + 1]) == 0xC3 &&
            (static_cast<unsigned char>(s[i + 2]) == 0xBC || static_cast<unsigned char>(s[i + 2]) == 0x9C) &&
            isL(s[i + 3]) && isL(s[i + 4])) {
            return true;
        }
    }
    return false;
}

}  // namespace zudevav
