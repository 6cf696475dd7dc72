#pragma once
// Calendar arithmetic: weekday numbers, the two week counts, day of year, and the date
// differences "d", "n", "m", "yyyy" and "ww".
#include "common/date_types.h"

namespace common {

// Division rounded towards minus infinity, for counting days and months before 1970:
// floorDiv(-1, 7) == -1 (plain division gives 0), floorDiv(13, 12) == 1.
long long floorDiv(long long a, long long b);

// 0 = Sunday .. 6 = Saturday.
int weekdayIndex(const Date& d);
// "w": 1 = Sunday .. 7 = Saturday.
inline int weekdayNumber(const Date& d) {
    return weekdayIndex(d) + 1;
}
// "y": 1 (1 January) to 366.
int dayOfYear(const Date& d);
// "q": 1 + (month - 1) div 3.
inline int quarterOf(const Date& d) {
    return 1 + (monthOf(d) - 1) / 3;
}

// "ww": weeks begin on Sunday and week 1 holds 1 January:
// week = (dayOfYear - 1 + weekday of 1 January) div 7 + 1. 2000-01-02 (a Sunday) is week 2,
// 2000-12-31 week 54.
int weekOfYear(const Date& d);

// The DIN (ISO 8601) week: weeks begin on Monday, week 1 holds the year's first Thursday.
// 2021-01-03 is week 53 (of 2020), 2021-01-04 week 1.
int dinWeek(const Date& d);

// "d": whole days from a to b (b - a).
long long diffDays(const Date& a, const Date& b);
// "n": minutes from a to b.
long long diffMinutes(const Time& a, const Time& b);
// "m": 12 x year difference + month difference, days ignored.
long long diffMonths(const Date& a, const Date& b);
// "yyyy": year difference, days ignored.
long long diffYears(const Date& a, const Date& b);
// "ww": the number of Sundays after a up to and including b (negative when b is earlier).
long long diffSundayWeeks(const Date& a, const Date& b);

Date addDays(const Date& d, long long days);
// Adds months; a day past the new month's end becomes its last day (31 January + 1 month is the
// last day of February).
Date addMonths(const Date& d, long long months);
Date addYears(const Date& d, long long years);

int daysInMonth(int year, int month);
bool isLeapYear(int year);

}  // namespace common
