/*
 * Builds the ten-cell row a new entry gets in the appointment list, and tells whether a date text
 * is a weekly timer rather than a calendar date. For a valid date, neueZeile fills the ISO date,
 * weekday, quarter and week cells; any other date text is copied into both the date cell and the
 * weekday cell. istWochentimer accepts one full weekday name or a run of two-letter abbreviations.
 */
#include "zudevav/store/neuer_eintrag.h"

#include <array>
#include <string>

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"

namespace zudevav::store {

common::AppointmentRecord neueZeile(std::string_view datum, std::string_view uhrzeit, std::string_view notiz) {
    std::string zeit(uhrzeit);
    // A time that parses is rewritten as hh:nn, so "9:5" becomes "09:05"; anything else is kept as
    // typed.
    if (const auto t = common::parseTime(uhrzeit)) {
        zeit = common::formatHhNn(*t);
    }
    common::AppointmentRecord row;
    if (const auto d = common::parseDate(datum); d && common::isValidDate(*d)) {
        const std::string ymd = common::formatYmd(*d);
        const std::string ddd = common::formatDdd(*d);
        const std::string q = std::to_string(common::quarterOf(*d)) + "Q";
        const std::string kw = std::to_string(common::weekOfYear(*d)) + "KW";
        // The last four cells are always empty for a new entry.
        row.assign({ymd, zeit, ddd, q, kw, notiz, "", "", "", ""});
    } else {
        // Text that is not a valid date, such as "MoDiMiDoFr", stands in both the date cell and
        // the weekday cell.
        row.assign({datum, zeit, datum, "-Q", "-KW", notiz, "", "", "", ""});
    }
    return row;
}

bool istWochentimer(std::string_view datum) {
    static constexpr std::array<std::string_view, 7> kKurz = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    static constexpr std::array<std::string_view, 7> kLang = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                                              "Donnerstag", "Freitag", "Samstag"};
    if (datum.empty()) {
        return false;
    }
    // A full name is accepted only when it is the whole text, so "MontagDienstag" is rejected.
    for (const auto lang : kLang) {
        if (datum == lang) {
            return true;
        }
    }
    std::size_t i = 0;
    // Spaces are skipped and each remaining pair of characters must be an abbreviation, matched
    // case-sensitively. "Mo Di" passes, but "Mon" fails at "n".
    while (i < datum.size()) {
        if (datum[i] == ' ') {
            ++i;
            continue;
        }
        bool passt = false;
        for (const auto kurz : kKurz) {
            if (datum.substr(i, 2) == kurz) {
                passt = true;
                i += 2;
                break;
            }
        }
        if (!passt) {
            return false;
        }
    }
    return true;
}

}  // namespace zudevav::store
