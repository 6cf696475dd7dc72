#include "zudevav/recurrence/stepping.h"

#include <array>
#include <string_view>

#include "common/date_math.h"

namespace zudevav::recurrence {

namespace {

// Day serials (days since 1970-01-01) and the unit indexes the stepping compares.
long long serial(const common::Date& d) {
    return common::serialOf(d);
}
// 0 = Sunday .. 6 = Saturday; 1970-01-01 (serial 0) was a Thursday.
int weekday0(long long day) {
    return static_cast<int>(day - 7 * common::floorDiv(day + 4, 7) + 4);
}
// The Sunday calendar week: 1970-01-04 (serial 3) was a Sunday.
long long sundayWeek(long long day) {
    return common::floorDiv(day - 3, 7);
}
long long monthIndex(const common::Date& d) {
    return 12LL * common::yearOf(d) + common::monthOf(d) - 1;
}
long long quarterIndex(const common::Date& d) {
    return 4LL * common::yearOf(d) + (common::monthOf(d) - 1) / 3;
}
long long firstOfMonth(long long index) {
    return serial(common::makeDate(static_cast<int>(index / 12), static_cast<int>(index % 12) + 1, 1));
}

// -1: any day matches; 0..6: that weekday; 7: a word that matches no weekday.
int weekdayWanted(std::string_view word) {
    static constexpr std::array<std::string_view, 7> kDdd = {"so", "mo", "di", "mi", "do", "fr", "sa"};
    if (word.empty()) {
        return -1;
    }
    for (int i = 0; i < 7; ++i) {
        if (word == kDdd[static_cast<std::size_t>(i)]) {
            return i;
        }
    }
    return 7;
}

}  // namespace

bool stepPattern(const ParsedPattern& pattern, const common::Date& start, const common::Date& end,
                 const std::function<bool()>& keepGoing, const std::function<void(const common::Date&)>& found) {
    if (pattern.unit == Unit::None || !common::isValidDate(start) || !common::isValidDate(end) || end < start) {
        return true;
    }
    const long long s = serial(start);
    const long long e = serial(end);
    const long long span = e - s;
    const long long interval = wholeCount(pattern.count);
    const long long nth = wholeCount(pattern.position);
    const int wanted = weekdayWanted(pattern.weekday);
    const long long firstMonth = monthIndex(start);
    const long long firstQuarter = 4LL * common::yearOf(start);
    const long long endWeek = sundayWeek(e);
    const long long endMonth = monthIndex(end);
    const long long endQuarter = quarterIndex(end);

    long long k = 0;
    long long c = 0;
    for (long long step = 0; step <= span; ++step) {
        if (keepGoing && !keepGoing()) {
            return false;
        }
        ++k;
        // The step's first day D, and the end of the series once the end lies before D in the unit.
        long long d = 0;
        switch (pattern.unit) {
            case Unit::Days:
                d = s + k;
                if (e < d) {
                    return true;
                }
                break;
            case Unit::Weeks:
                d = s + 7 * k;
                if (endWeek < sundayWeek(d)) {
                    return true;
                }
                break;
            case Unit::Months:
                if (endMonth < firstMonth + k - 1) {
                    return true;
                }
                d = firstOfMonth(firstMonth + k - 1);
                break;
            case Unit::Quarters:
                if (endQuarter < firstQuarter + k - 1) {
                    return true;
                }
                d = firstOfMonth(3 * (firstQuarter + k - 1));
                break;
            case Unit::None:
                return true;
        }
        ++c;
        if (c != interval) {
            continue;
        }
        c = 0;
        // The search walks from D day by day and gives up at the first day outside the period; the
        // n-th match is computed directly, so a long period never makes it quadratic.
        if (d < s || d > e || nth < 0 || wanted == 7) {
            continue;
        }
        long long x = 0;
        if (wanted < 0) {
            if (nth - 1 > e - d) {
                continue;
            }
            x = d + (nth - 1);
        } else {
            const long long first = d + (wanted - weekday0(d) + 7) % 7;
            if (first > e || nth - 1 > (e - first) / 7) {
                continue;
            }
            x = first + 7 * (nth - 1);
        }
        const common::Date day = common::dateFromSerial(x);
        switch (pattern.unit) {
            case Unit::Days:
                k += x - d;
                break;
            case Unit::Weeks:
                k += sundayWeek(x) - sundayWeek(d);
                break;
            case Unit::Months:
                k += monthIndex(day) - monthIndex(common::dateFromSerial(d));
                break;
            case Unit::Quarters:
                k += quarterIndex(day) - quarterIndex(common::dateFromSerial(d));
                break;
            case Unit::None:
                break;
        }
        if (found) {
            found(day);
        }
    }
    return true;
}

}  // namespace zudevav::recurrence
