#pragma once
// The holiday calculator: for one year, the fixed table of 38 holidays, Sundays of the church
// year, memorial days, summer-time switches and seasons, in the table's own (unsorted) order.
// Every row is an ordinary appointment line whose note begins with "#"; "#(" marks a listed day
// that is no nationwide day off.
#include <string_view>
#include <vector>

#include "common/appointment_record.h"
#include "common/date_types.h"

namespace zudevav {

inline constexpr int kFeiertagsZeilen = 38;

// Easter Sunday by Gauss's formula with the Gregorian corrections: 2024 -> 31 March,
// 2025 -> 20 April, 1981 -> 19 April (d = 29), 1954 -> 18 April (d = 28, a >= 11).
common::Date Ostersonntag(int year);

// Last Sunday of March (start of summer time) and of October (its end): searched back from the
// 31st of the month.
common::Date SommerzeitAnfang(int year);
common::Date SommerzeitEnde(int year);

// First Sunday of Advent: the first Sunday on or after 27 November.
common::Date ErsterAdvent(int year);

// Whether 31 December of the year is its day 366.
bool Schaltjahr(int year);

// The year the calculator works on: the year of the entry bar's date when that text is a valid
// date written with "-", otherwise today's year ("02.05.2025" is ignored).
int FeiertagsJahr(std::string_view text1, const common::Date& today);

// The 38 rows of the year, each with date "yyyy-mm-dd", time "00:00", weekday "Ddd", quarter
// "1Q", week without leading zero ("2KW", "14KW") and the note. Only cells 0 to 5 are set.
std::vector<common::AppointmentRecord> FeiertageBerechnen(int year);

}  // namespace zudevav
