/*
 * Builds one year's holiday table from a few anchor dates: Easter Sunday by Gauss's formula, the
 * first Sunday of Advent, and the last Sundays of March and October. The other movable days are
 * fixed day offsets from these anchors. Zeile turns each table entry into an appointment record,
 * filling the date, time, weekday, quarter, week and note cells with the common date helpers.
 * FeiertagsJahr chooses the year the table is built for.
 */
#include "zudevav/calendar/feiertage.h"

#include <iterator>
#include <string>
#include <utility>

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"

namespace zudevav {

using common::addDays;
using common::Date;
using common::makeDate;

namespace {

// The code treats weekdayIndex's value for Sunday as 0, and both Sunday searches below depend on
// that numbering.
constexpr int kSonntag = 0;

// Steps back from the given day to the nearest Sunday (at most 31 steps).
Date SonntagAmOderVor(Date d) {
    // The 31-step cap ends the search even if no Sunday is found. From the 31st of a month at most
    // six steps are needed: 31 March 2025, a Monday, goes back one step to 30 March.
    for (int step = 0; step < 31 && common::weekdayIndex(d) != kSonntag; ++step) {
        d = addDays(d, -1);
    }
    return d;
}

// The first Sunday on or after the given day.
Date SonntagAmOderNach(const Date& d) {
    // (7 - w) % 7 is the distance to the next Sunday, and it is 0 when d already is one. 27
    // November 2025 is a Thursday (w = 4), so adding 3 days gives 30 November.
    return addDays(d, (7 - common::weekdayIndex(d)) % 7);
}

common::AppointmentRecord Zeile(const Date& d, std::string_view note) {
    const std::string date = common::formatYmd(d);
    const std::string weekday = common::formatDdd(d);
    const std::string quarter = std::to_string(common::quarterOf(d)) + "Q";
    const std::string week = std::to_string(common::weekOfYear(d)) + "KW";
    return common::AppointmentRecord{date, "00:00", weekday, quarter, week, note};
}

}  // namespace

Date Ostersonntag(int year) {
    const int a = year % 19;
    const int b = year % 4;
    const int c = year % 7;
    const int k = year / 100;
    const int p = (8 * k + 13) / 25;
    const int q = year / 400;
    const int m = (15 + k - p - q) % 30;
    const int n = (4 + k - q) % 7;
    // Worked for 2025: a = 11, b = 1, c = 2, k = 20, p = 6, q = 5, m = 24, n = 5, d = 23 and e =
    // 6, so Easter is 22 March + 29 days = 20 April.
    int d = (19 * a + m) % 30;
    if (d == 29) {
        d = 28;
    } else if (d == 28 && a >= 11) {
        d = 27;
    }
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;
    return addDays(makeDate(year, 3, 22), d + e);
}

Date SommerzeitAnfang(int year) {
    return SonntagAmOderVor(makeDate(year, 3, 31));
}
Date SommerzeitEnde(int year) {
    return SonntagAmOderVor(makeDate(year, 10, 31));
}
Date ErsterAdvent(int year) {
    return SonntagAmOderNach(makeDate(year, 11, 27));
}

bool Schaltjahr(int year) {
    return common::dayOfYear(makeDate(year, 12, 31)) == 366;
}

int FeiertagsJahr(std::string_view text1, const Date& today) {
    // Only text that contains '-' is parsed, so a date in another notation never sets the year. A
    // '-' text that does not parse also falls back to today's year.
    if (text1.find('-') != std::string_view::npos) {
        if (const auto d = common::parseDate(text1)) {
            return common::yearOf(*d);
        }
    }
    return common::yearOf(today);
}

std::vector<common::AppointmentRecord> FeiertageBerechnen(int year) {
    const Date ostern = Ostersonntag(year);
    const Date advent = ErsterAdvent(year);
    const bool schalt = Schaltjahr(year);
    // Mother's Day is the second Sunday of May; the harvest festival the first Sunday after
    // 29 September (30 September to 14 October).
    const Date muttertag = addDays(SonntagAmOderNach(makeDate(year, 5, 1)), 7);
    const Date erntedank = SonntagAmOderNach(makeDate(year, 9, 30));
    const auto tag = [year](int month, int day) { return makeDate(year, month, day); };

    // The table's order is the output order and is not sorted by date. The season dates move one
    // day later in a leap year. The Penance Day and Memorial Sunday fall 11 and 14 days before the
    // first Advent.
    const std::pair<Date, std::string_view> tabelle[] = {
        {SommerzeitAnfang(year), "#(Sommerzeit Anfang +1h)"},
        {SommerzeitEnde(year), "#(Sommerzeit Ende -1h)"},
        {addDays(ostern, -46), "#(Aschermittwoch)"},
        {addDays(ostern, -7), "#Palmsonntag"},
        {addDays(ostern, -3), "#(Gründonnerstag)"},
        {addDays(ostern, -2), "#Karfreitag"},
        {ostern, "#Ostersonntag"},
        {addDays(ostern, 1), "#Ostermontag"},
        {addDays(ostern, 7), "#(Weißer Sonntag)"},
        {addDays(ostern, 39), "#Christi Himmelfahrt"},
        {addDays(ostern, 49), "#Pfingstsonntag"},
        {addDays(ostern, 50), "#Pfingstmontag"},
        {addDays(ostern, 60), "#(Fronleichnam)"},
        {tag(3, schalt ? 21 : 20), "#(Frühling)"},
        {tag(6, schalt ? 22 : 21), "#(Sommer)"},
        {tag(9, schalt ? 23 : 22), "#(Herbst)"},
        {tag(12, schalt ? 22 : 21), "#(Winter)"},
        {muttertag, "#Muttertag"},
        {erntedank, "#Erntedankfest"},
        {addDays(advent, -11), "#(Buss- u. Bettag)"},
        {advent, "#1. Advent"},
        {addDays(advent, 7), "#2. Advent"},
        {addDays(advent, 14), "#3. Advent"},
        {addDays(advent, 21), "#4. Advent"},
        {addDays(advent, -14), "#Volkstrauertag"},
        {tag(1, 1), "#Neujahr"},
        {tag(10, 3), "#Deutsche Einheit"},
        {tag(1, 6), "#(Heilige Drei Könige)"},
        {tag(5, 1), "#Maifeiertag"},
        {tag(10, 31), "#(Reformationstag)"},
        {tag(9, 29), "#(Michaelis)"},
        {tag(11, 1), "#(Allerheiligen)"},
        {tag(11, 11), "#(Martinstag)"},
        {tag(12, 6), "#(Nikolaus)"},
        {tag(12, 24), "#Heiligabend"},
        {tag(12, 25), "#1. Weihnachtstag / Christmas"},
        {tag(12, 26), "#2. Weihnachtstag / Christmas"},
        {tag(12, 31), "#Silvester"},
    };
    // Keeps the table's length equal to kFeiertagsZeilen, the 38 rows that callers rely on.
    static_assert(std::size(tabelle) == kFeiertagsZeilen);

    std::vector<common::AppointmentRecord> rows;
    rows.reserve(kFeiertagsZeilen);
    for (const auto& [datum, name] : tabelle) {
        rows.push_back(Zeile(datum, name));
    }
    return rows;
}

}  // namespace zudevav
