#pragma once
// Reading dates, times and numbers the way the system accepts them from files and input fields.
#include <optional>
#include <string_view>

#include "common/date_types.h"

namespace common {

// Dates: "yyyy-mm-dd" (also "yyyy-m-d"), "dd.mm.yyyy", "d.m.yyyy" and "d.m.yy" (two-digit years
// 30..99 are 1930..1999, 00..29 are 2000..2029), blanks around ignored. Only real calendar days
// of the years 100 to 9999 convert: "2025-02-29" and "31.04.2025" do not.
std::optional<Date> parseDate(std::string_view text);

// Whether text has exactly the form "yyyy-mm-dd" (digits), the form formatYmd writes. (Here, to be
// inlined: readers test nearly every line with these two.)
inline bool isYmdText(std::string_view text) {
    const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    return text.size() == 10 && text[4] == '-' && text[7] == '-' && digit(0) && digit(1) && digit(2) && digit(3) &&
           digit(5) && digit(6) && digit(8) && digit(9);
}
// Whether text has exactly the form "hh:nn" (digits), the form formatHhNn writes.
inline bool isHhNnText(std::string_view text) {
    const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    return text.size() == 5 && text[2] == ':' && digit(0) && digit(1) && digit(3) && digit(4);
}

// Times: "h:mm", "hh:nn", "hh:nn:ss" (one or two digits per part), 0:00 to 23:59:59.
std::optional<Time> parseTime(std::string_view text);

// "YYYY-MM-DDTHH:NN[:SS]" or "YYYY-MM-DD HH:NN[:SS]".
std::optional<DateTime> parseDateTime(std::string_view text);

// The leading numeric value of a text: blanks, tabs and line feeds are skipped anywhere,
// an optional sign, digits with at most one decimal point and an optional exponent are read up to
// the first other character; "&H" and "&O" read hexadecimal and octal numbers. "2000-01-02" gives
// 2000, "02.01.2000" gives 2.01, "MoDi" and "" give 0.
double leadingNumber(std::string_view text);

// The test that tells a dated line from a weekly timer: the field begins with a number whose
// value is not 0.
inline bool beginsWithNumber(std::string_view text) {
    return leadingNumber(text) != 0.0;
}

}  // namespace common
