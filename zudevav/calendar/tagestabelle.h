#pragma once
// The per-day table of the year calendar: one row per day of the year (row r = day of year r)
// with its weekday, its week, the entries of the day and the number of periods open on it.
//
// A day's text is a sequence of pieces: " " + time + " " + note + "&&" for a dated entry and
// " &&Timer" + time + " " + note + "&&" for a weekly timer. A piece that occurs again on the same
// day is taken out where it stood (a blank is left) and put at the end, so two identical
// appointments on one day appear once. Notes and times enter escaped for HTML.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/appointment_record.h"
#include "common/date_types.h"

namespace zudevav {

inline constexpr std::string_view kZeitraumOffen = "Zeitraumklammer noch offen. Anfang{ }Ende";

struct Tagesteil {
    std::string zeit;   // escaped time "hh:nn" (may be empty)
    std::string notiz;  // escaped note
    bool timer = false;
    bool rest = false;  // the blank left where a repeated piece was taken out

    // The piece as the day text holds it.
    std::string text() const;
};

struct Tageszeile {
    common::Date datum{};
    std::string wochentag;             // "Ddd"
    std::string woche;                 // two-digit Sunday week + "KW", e.g. "01KW"
    std::vector<std::uint32_t> teile;  // indexes into Tagestabelle::teile
    int tiefe = 0;                     // open periods on this day
};

struct Tagestabelle {
    int jahr = 0;
    std::vector<Tageszeile> zeilen;  // zeilen[r - 1] is day of year r
    std::vector<Tagesteil> teile;    // every distinct piece once; teile[0] is the blank rest
    bool zeitraumOffen = false;      // periods still open after 31 December

    // The day's text: its pieces joined.
    std::string tagestext(std::size_t index) const;
};

// Builds the table of the year from the list rows in list order:
//  - a row dated before the year adds 1 to the open periods when its note has "{" and takes 1
//    away when it has "}";
//  - a row dated in the year adds its piece to its day;
//  - a weekly timer (date cell without a leading number, "Mo", "FrSaSo", "Freitag") adds its
//    piece to every day from today's day-of-year number to 31 December whose weekday "Ddd" the
//    lower-cased date cell contains.
// Then the days are walked in order: P grows by the day's "{" (never below 0), is stored as the
// day's depth, and shrinks by its "}". Linear in the number of rows and pieces.
Tagestabelle TagestabelleFuellen(const std::vector<common::AppointmentRecord>& rows, int year,
                                 const common::Date& today);

// Keeps at most the first hoechstens pieces of every day; a day with more gets, in place of the
// rest, the piece "… und N weitere Einträge". The page shown in place of a year page too large
// to show stays small so even with thousands of weekly timers on every day.
void TageKuerzen(Tagestabelle& tabelle, std::size_t hoechstens);

}  // namespace zudevav
