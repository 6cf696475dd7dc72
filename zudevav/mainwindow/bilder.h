#pragma once
// The pictures of the main window by meaning (files in zudevav/resources/icons, compiled into the
// program). A picture button's hover twin is the same name with "_hell".
#include <array>
#include <string>
#include <string_view>

namespace zudevav::bilder {

// The row icons of ImageList1 by index 1..19 (index 2 has no meaning of its own).
inline constexpr std::array<std::string_view, 19> kZeilenSymbole = {
    "zeile_sonntag.svg",       // 1 Sunday
    "zeile_leer.svg",          // 2
    "zeile_jahr.svg",          // 3 yearly entry
    "zeile_jahr_alt.svg",      // 4 yearly entry whose date is past
    "zeile_heute.svg",         // 5 today
    "zeile_alt.svg",           // 6 past
    "zeile_neu_zeit.svg",      // 7 future
    "zeile_neu.svg",           // 8 added since start-up
    "zeile_advent.svg",        // 9 Advent
    "zeile_feiertag.svg",      // 10 holiday still ahead
    "zeile_keine.svg",         // 11 placeholder "keine Einträge"
    "zeile_ohne_zeit.svg",     // 12 no time or no valid date
    "zeile_gefunden.svg",      // 13 search hit
    "zeile_schnitt.svg",       // 14 cut row
    "zeile_timer.svg",         // 15 weekly timer
    "zeile_zeitraum.svg",      // 16 period start or end ahead
    "zeile_zeitraum_alt.svg",  // 17 period start or end past
    "zeile_arzt.svg",          // 18 medical appointment
    "zeile_markiert.svg",      // 19 marked for cutting
};

// The icon of a search hit (also shown by iconGefunden while results are on screen).
inline constexpr int kTrefferSymbol = 13;

// The side-menu icons MSymbol1(1..10), in menu order.
inline constexpr std::array<std::string_view, 10> kMenuSymbole = {
    "menu_musik.svg",       "menu_internet.svg",     "menu_kalender.svg",    "menu_importieren.svg",
    "menu_exportieren.svg", "menu_aussortieren.svg", "menu_korrigieren.svg", "menu_feiertage.svg",
    "menu_symbol.svg",      "menu_uhr.svg"};

// The twin of a picture button: "zurueck.svg" -> "zurueck_hell.svg".
inline std::string hell(std::string_view bild) {
    const std::size_t dot = bild.rfind('.');
    return std::string(bild.substr(0, dot)) + "_hell" + std::string(bild.substr(dot));
}

}  // namespace zudevav::bilder
