#pragma once
// The six colours of the year calendar and its background picture entry, kept in farben.txt in
// the data folder: lines 1 to 6 hold the Farbcode of each role, line 7 the picture entry.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace zudevav {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

// Colour roles in the line order of farben.txt.
enum Farbrolle : std::size_t {
    kMonatTitel = 0,             // "Monat Titel": month heading text
    kMonatTitelHintergrund = 1,  // "Monat Titel-Hintergrund": month heading cells, table border
    kTageText = 2,               // "Tage Text"
    kTageTextHintergrund = 3,    // "Tage Text-Hintergrund": default row colour
    kFeiertage = 4,              // "Feiertage": holiday links and period bars
    kSeiteHintergrund = 5,       // "Seite Hintergrund": page background
};
inline constexpr std::size_t kFarbrollen = 6;

inline constexpr std::string_view kKeinBildhintergrund = "kein Bildhintergrund";

// Farbcode: red, green and blue as decimal numbers, each padded on the left with "x" to three
// characters: (31, 11, 143) -> "x31x11143".
std::string Farbcode(const Rgb& c);
// Reads a Farbcode (characters 1-3, 4-6, 7-9 without "x"); values are kept within 0..255.
Rgb FarbcodeLesen(std::string_view code);
// Hex code of the pages, upper case, red first: (31, 11, 143) -> "1F0B8F".
std::string Hexcode(const Rgb& c);

struct Farben {
    std::array<std::string, kFarbrollen> farbcode;  // one per role
    std::string bild;                               // path of the prepared picture, "kein Bildhintergrund", or empty

    // Hex code of a role (derived from its Farbcode).
    std::string hex(Farbrolle role) const { return Hexcode(FarbcodeLesen(farbcode[role])); }
    Rgb rgb(Farbrolle role) const { return FarbcodeLesen(farbcode[role]); }
};

// The standard: yellow month titles on dark blue, black days on white, blue holidays, dark blue
// page, no picture.
Farben StandardFarben();

// Reads farben.txt of the folder; the standard when the file is missing. Lines go to roles 1 to
// 6 and then to the picture entry; an empty line starts again at role 1, and after the picture
// entry the next line is role 1 again. Roles the file does not reach keep the standard.
Farben FarbenLaden(const std::filesystem::path& folder);

// Writes farben.txt (seven lines, CR LF) when the folder exists.
common::Status FarbenSpeichern(const std::filesystem::path& folder, const Farben& farben);

// The brightness slider's position for a colour as the colour dialog computes it: start at 255
// and take red, green, then blue when that channel is below the value so far or below another
// channel (10, 200, 100 -> 100; 0, 0, 0 -> 0).
int Helligkeit(const Rgb& c);
// Moves all three channels by delta; a channel above 255 becomes 255 and one below 0 becomes 0
// (10, 200, 100 moved by +50 -> 60, 250, 150).
Rgb HelligkeitAendern(const Rgb& c, int delta);

}  // namespace zudevav
