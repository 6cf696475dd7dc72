/*
 * Converts role colours between Rgb and the nine-character Farbcode stored in farben.txt, reads
 * and writes that file, and computes the hex code and brightness shown by the colour dialog. A
 * Farbcode is three three-character fields, each padded in front with 'x'. FarbenLaden and
 * FarbenSpeichern share one layout: six role lines followed by one picture line.
 */
#include "zudevav/calendar/farben.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "common/date_parse.h"
#include "common/text_file.h"

namespace zudevav {

namespace {

// Pads a channel to three characters with leading 'x': 5 gives "xx5", 31 gives "x31", and 255
// stays "255".
std::string Kanal(int v) {
    std::string s = std::to_string(v);
    while (s.size() < 3) {
        s.insert(s.begin(), 'x');
    }
    return s;
}

// Drops every 'x', reads the number common::leadingNumber finds in the rest, truncates it toward
// zero and clamps it to 0..255.
int KanalLesen(std::string_view part) {
    std::string digits;
    for (const char ch : part) {
        if (ch != 'x') {
            digits.push_back(ch);
        }
    }
    const double v = common::leadingNumber(digits);
    return std::clamp(static_cast<int>(v), 0, 255);
}

// A code shorter than nine characters gives short or empty parts rather than reading past its end.
std::string_view Teil(std::string_view s, std::size_t start) {
    return start < s.size() ? s.substr(start, 3) : std::string_view{};
}

}  // namespace

// Example: (31, 11, 143) gives "x31x11143".
std::string Farbcode(const Rgb& c) {
    return Kanal(c.r) + Kanal(c.g) + Kanal(c.b);
}

Rgb FarbcodeLesen(std::string_view code) {
    return Rgb{KanalLesen(Teil(code, 0)), KanalLesen(Teil(code, 3)), KanalLesen(Teil(code, 6))};
}

// Each channel is clamped first, so there are always six digits and they fit the buffer; (31, 11,
// 143) gives "1F0B8F".
std::string Hexcode(const Rgb& c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255),
                  std::clamp(c.b, 0, 255));
    return buf;
}

Farben StandardFarben() {
    Farben f;
    f.farbcode = {Farbcode({255, 255, 0}),   Farbcode({31, 11, 143}), Farbcode({0, 0, 0}),
                  Farbcode({255, 255, 255}), Farbcode({0, 0, 255}),   Farbcode({31, 11, 143})};
    f.bild = std::string(kKeinBildhintergrund);
    return f;
}

// Starts from the standard colours, so any line the file lacks keeps its standard value, and a
// failed read returns them unchanged. Lines fill roles 0 to 5 and then the picture entry. An empty
// line starts over at role 0, and after the picture line the count wraps, so an eighth line
// overwrites role 0.
Farben FarbenLaden(const std::filesystem::path& folder) {
    Farben f = StandardFarben();
    const auto text = common::readTextFile(folder / "farben.txt");
    if (!text || !text->has_value()) {
        return f;
    }
    std::size_t next = 0;  // 0..5 the roles, 6 the picture entry
    common::forEachLine(**text, [&](std::string_view line) {
        if (line.empty()) {
            next = 0;
            return true;
        }
        if (next < kFarbrollen) {
            f.farbcode[next] = std::string(line);
        } else {
            f.bild = std::string(line);
        }
        next = (next + 1) % (kFarbrollen + 1);
        return true;
    });
    return f;
}

// When folder is not a directory, nothing is written and a default Status is returned. The seven
// lines end in CRLF, in the order FarbenLaden reads them.
common::Status FarbenSpeichern(const std::filesystem::path& folder, const Farben& farben) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return {};
    }
    std::string text;
    for (const auto& code : farben.farbcode) {
        text += code + "\r\n";
    }
    text += farben.bild + "\r\n";
    return common::writeTextFile(folder / "farben.txt", text);
}

// Checks red, green and blue in turn; a channel replaces v when it is below v or below another
// channel. Equal channels fail every test, so white gives 255. (0, 175, 175) gives 0 from red,
// because neither later channel is below 0 or below another channel.
int Helligkeit(const Rgb& c) {
    int v = 255;
    if (c.r < c.g || c.r < c.b) {
        v = c.r;
    }
    if (c.g < v || c.g < c.r || c.g < c.b) {
        v = c.g;
    }
    if (c.b < v || c.b < c.r || c.b < c.g) {
        v = c.b;
    }
    return v;
}

// Adds delta to each channel and clamps each one separately, so (250, 100, 0) with delta 10 gives
// (255, 110, 10).
Rgb HelligkeitAendern(const Rgb& c, int delta) {
    const auto kanal = [delta](int v) { return std::clamp(v + delta, 0, 255); };
    return Rgb{kanal(c.r), kanal(c.g), kanal(c.b)};
}

}  // namespace zudevav
