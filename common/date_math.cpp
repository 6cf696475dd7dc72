/*
 * Computes weekdays, week numbers and date differences by turning dates into day serials counted
 * from 1970 and back, so adding or subtracting days is plain integer arithmetic; month and year
 * steps instead go through a running month index that is split with floorDiv.
 */
#include "common/date_math.h"

#include <algorithm>

namespace common {

long long floorDiv(long long a, long long b) {
    long long q = a / b;
    // C++ division truncates towards zero, so when there is a remainder and the signs differ the
    // quotient is one too high: -1 / 7 gives 0, corrected here to -1.
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

int weekdayIndex(const Date& d) {
    return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{d}}.c_encoding());
}

int dayOfYear(const Date& d) {
    return static_cast<int>(diffDays(makeDate(yearOf(d), 1, 1), d)) + 1;
}

int weekOfYear(const Date& d) {
    const int w0 = weekdayIndex(makeDate(yearOf(d), 1, 1));
    // w0 shifts the count so the week turns on Sunday: in 2000, 1 January is a Saturday (w0 6), so
    // 2 January gives (1 + 6) / 7 + 1 = 2.
    return (dayOfYear(d) - 1 + w0) / 7 + 1;
}

int dinWeek(const Date& d) {
    // The Thursday of d's Monday week decides the year; its week is counted from that year's
    // first Thursday.
    const int mondayBased = (weekdayIndex(d) + 6) % 7;  // Monday 0 .. Sunday 6
    // Example: 2021-01-03 is a Sunday (mondayBased 6), its Thursday is 2020-12-31, day 366, so 365
    // / 7 + 1 = 53.
    const Date thursday = addDays(d, 3 - mondayBased);
    return (dayOfYear(thursday) - 1) / 7 + 1;
}

long long diffDays(const Date& a, const Date& b) {
    return serialOf(b) - serialOf(a);
}

long long diffMinutes(const Time& a, const Time& b) {
    return (b.hour * 60 + b.minute) - (a.hour * 60 + a.minute);
}

long long diffMonths(const Date& a, const Date& b) {
    return 12LL * (yearOf(b) - yearOf(a)) + (monthOf(b) - monthOf(a));
}

long long diffYears(const Date& a, const Date& b) {
    return yearOf(b) - yearOf(a);
}

long long diffSundayWeeks(const Date& a, const Date& b) {
    // 1970-01-04 was a Sunday: serial 3. Count the Sundays up to each date and subtract.
    const auto sundaysUpTo = [](const Date& x) { return floorDiv(serialOf(x) - 3, 7); };
    return sundaysUpTo(b) - sundaysUpTo(a);
}

Date addDays(const Date& d, long long days) {
    return dateFromSerial(serialOf(d) + days);
}

bool isLeapYear(int year) {
    return std::chrono::year{year}.is_leap();
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year)) {
        return 29;
    }
    // month must be 1 to 12, as it indexes the table directly.
    return kDays[month - 1];
}

Date addMonths(const Date& d, long long months) {
    const long long index = static_cast<long long>(yearOf(d)) * 12 + (monthOf(d) - 1) + months;
    const int year = static_cast<int>(floorDiv(index, 12));
    // Example: 2025-01-15 minus 1 month gives index 24299, floorDiv 2024 and month 12; the day is
    // then clamped to the new month's length.
    const int month = static_cast<int>(index - static_cast<long long>(year) * 12) + 1;
    const int day = std::min(dayOf(d), daysInMonth(year, month));
    return makeDate(year, month, day);
}

Date addYears(const Date& d, long long years) {
    return addMonths(d, years * 12);
}

}  // namespace common
