/*
 * Formats dates and times with fixed German name tables indexed by weekday and month numbers, and
 * with a zero-padding routine that every numeric pattern builds on. Day, month and year come from
 * the date_math accessors. The name lookups go through std::array::at, so an index out of range
 * throws std::out_of_range instead of reading past a table.
 */
#include "common/date_format.h"

#include <array>

#include "common/date_math.h"

namespace common {

namespace {

const std::array<std::string, 7> kDdd = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
const std::array<std::string, 7> kDddd = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                          "Donnerstag", "Freitag", "Samstag"};
const std::array<std::string, 12> kMmmm = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                           "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
const std::array<std::string, 12> kMmm = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                          "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

// Appends v with at least width digits (v >= 0); faster than printf, which the list loader would
// otherwise call millions of times.
void appendPadded(std::string& out, int v, int width) {
    // Digits are written backwards from the end of the buffer, then zeros are added in front until
    // width digits stand. Width is a minimum: 7 with width 2 gives "07", and 2025 with width 2
    // stays "2025".
    char buf[16];
    int pos = 16;
    do {
        buf[--pos] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0 && pos > 0);
    while (16 - pos < width && pos > 0) {
        buf[--pos] = '0';
    }
    out.append(buf + pos, static_cast<std::size_t>(16 - pos));
}

std::string twoDigits(int v) {
    std::string s;
    appendPadded(s, v, 2);
    return s;
}

}  // namespace

const std::string& weekdayShortName(int weekday0) {
    // weekday0 counts from Sunday = 0, the order of kDdd and kDddd.
    return kDdd.at(static_cast<std::size_t>(weekday0));
}
const std::string& weekdayLongName(int weekday0) {
    return kDddd.at(static_cast<std::size_t>(weekday0));
}
const std::string& monthLongName(int month) {
    // Months are 1-based, hence the shift to the 0-based table index.
    return kMmmm.at(static_cast<std::size_t>(month - 1));
}
const std::string& monthShortName(int month) {
    return kMmm.at(static_cast<std::size_t>(month - 1));
}

std::string formatYmd(const Date& d) {
    std::string s;
    s.reserve(10);
    appendPadded(s, yearOf(d), 4);
    s.push_back('-');
    appendPadded(s, monthOf(d), 2);
    s.push_back('-');
    appendPadded(s, dayOf(d), 2);
    return s;
}

std::string formatDdMmYyyy(const Date& d) {
    std::string s;
    s.reserve(10);
    appendPadded(s, dayOf(d), 2);
    s.push_back('.');
    appendPadded(s, monthOf(d), 2);
    s.push_back('.');
    appendPadded(s, yearOf(d), 4);
    return s;
}

std::string formatDdd(const Date& d) {
    return weekdayShortName(weekdayIndex(d));
}
std::string formatDddd(const Date& d) {
    return weekdayLongName(weekdayIndex(d));
}
std::string formatMmmm(const Date& d) {
    return monthLongName(monthOf(d));
}
std::string formatMmm(const Date& d) {
    return monthShortName(monthOf(d));
}

std::string formatLongDate(const Date& d) {
    // Day and year go through std::to_string without padding, so the 2nd reads "2." and not "02.".
    return formatDddd(d) + ", " + std::to_string(dayOf(d)) + ". " + formatMmmm(d) + " " + std::to_string(yearOf(d));
}

std::string formatHhNn(const Time& t) {
    std::string s;
    s.reserve(8);
    appendPadded(s, t.hour, 2);
    s.push_back(':');
    appendPadded(s, t.minute, 2);
    return s;
}
std::string formatHhNnSs(const Time& t) {
    return formatHhNn(t) + ":" + twoDigits(t.second);
}

}  // namespace common
