/*
 * Reads date and time cells, taking a fast path for the fixed forms: the positions of the
 * separators and the digits are checked, the values are range-checked and built directly, and any
 * other text falls back to the common parsers.
 */
#include "zudevav/lists/cell_reading.h"

#include "common/date_math.h"
#include "common/date_parse.h"

namespace zudevav {

namespace {

// Accumulates the decimal value of s[from, to) and stops with false at the first non-digit. The
// spans are at most four digits long, so value cannot overflow.
bool digitsAt(std::string_view s, std::size_t from, std::size_t to, int& value) {
    value = 0;
    for (std::size_t i = from; i < to; ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return false;
        }
        value = value * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<common::Date> readDateCell(std::string_view cell) {
    int y = 0;
    int m = 0;
    int d = 0;
    // "2025-02-30" gives y 2025, m 2, d 30; 30 is more than the 28 days of that month, so the
    // result is nullopt without calling parseDate. "2025-5-2" has the wrong length and goes to
    // parseDate.
    if (cell.size() == 10 && cell[4] == '-' && cell[7] == '-' && digitsAt(cell, 0, 4, y) && digitsAt(cell, 5, 7, m) &&
        digitsAt(cell, 8, 10, d)) {
        // parseDate takes real calendar days of the years 100 to 9999 only.
        if (y < 100 || m < 1 || m > 12 || d < 1 || d > common::daysInMonth(y, m)) {
            return std::nullopt;
        }
        return common::makeDate(y, m, d);
    }
    return common::parseDate(cell);
}

std::optional<common::Time> readTimeCell(std::string_view cell) {
    int h = 0;
    int m = 0;
    // "07:05" gives 7 h 5 min with seconds 0; "24:00" is refused here and never reaches parseTime.
    if (cell.size() == 5 && cell[2] == ':' && digitsAt(cell, 0, 2, h) && digitsAt(cell, 3, 5, m)) {
        if (h > 23 || m > 59) {
            return std::nullopt;
        }
        return common::Time{h, m, 0};
    }
    return common::parseTime(cell);
}

}  // namespace zudevav
