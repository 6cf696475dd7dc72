/*
 * Scans every day from seven days before the start to seven days after the end, numbers each
 * occurrence of wochentag 1 to zeilen.size() in a repeating cycle and writes a line for each
 * occurrence whose cycle row is switched on.
 */
#include "zudevav/recurrence/wochen_rhythmus.h"

#include "common/date_math.h"
#include "common/date_parse.h"
#include "zudevav/recurrence/line_format.h"

namespace zudevav::recurrence {

std::string Wochen_Rhythmus(const std::vector<WochenZeile>& zeilen, int wochentag, std::string_view FAnfangstag,
                            std::string_view FEndetag, std::string_view FUhrzeit, const Interruption& unterbrechung) {
    if (FAnfangstag.empty()) {
        return {};
    }
    const auto start = common::parseDate(FAnfangstag);
    if (!start || zeilen.empty() || wochentag < 0 || wochentag > 6) {
        return {};
    }
    // Serial day numbers let the scan widen and step by whole days; the extra seven days at each
    // end take in the neighbouring occurrence.
    const long long from = common::serialOf(*start) - 7;
    long long to = 0;
    const auto end = common::parseDate(FEndetag);
    if (end) {
        to = common::serialOf(*end) + 7;
    }
    if (!end || to < from) {
        to = common::serialOf(common::makeDate(common::yearOf(common::dateFromSerial(from)), 12, 31));
    }
    const std::string time = timeField(FUhrzeit);
    std::vector<std::string> noteColumns;
    noteColumns.reserve(zeilen.size());
    for (const auto& z : zeilen) {
        noteColumns.push_back("+" + fieldText(z.notiz));
    }

    std::string out;
    std::size_t k = 0;
    for (long long day = from; day <= to; ++day) {
        // The input check runs for every scanned day, not only matching ones; Cancel keeps what
        // was built so far.
        if (!continueAfterInput(unterbrechung)) {
            break;
        }
        const common::Date d = common::dateFromSerial(day);
        if (common::weekdayIndex(d) != wochentag) {
            continue;
        }
        // k counts 1 to n and wraps, so the first matching day of the scan is always cycle week 1.
        if (++k > zeilen.size()) {
            k = 1;
        }
        // The widened scan may leave the years 100 to 9999 at their very ends; such days get no line.
        if (zeilen[k - 1].an && common::isValidDate(d)) {
            appendLineFields(out, d, time, WeekDigits::Two, noteColumns[k - 1]);
            out += "\r\n";
        }
    }
    return out;
}

}  // namespace zudevav::recurrence
