/*
 * Steps an index k over periods of the pattern's unit. For each period it takes the period's first
 * day d and ends once d lies beyond the range by that unit's rule. In every count-th period it
 * walks forward from d to the position-th day matching the weekday, or to any day when the weekday
 * is empty, within the range. Each hit is recorded, and k jumps by the units between d and the
 * hit, so dates come out ascending.
 */
#pragma once
// The stepping of a Timerplus pattern done the slow, literal way: date arithmetic from the shared
// date functions and a search that walks day by day. The library computes the n-th matching day
// directly; tests and the fuzz target compare the two.
#include <vector>

#include "common/case_fold.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "zudevav/recurrence/pattern.h"

namespace testing_support {

inline std::vector<common::Date> literalSteps(const zudevav::recurrence::ParsedPattern& p, const common::Date& start,
                                              const common::Date& end) {
    using zudevav::recurrence::Unit;
    using namespace common;
    std::vector<Date> out;
    // A pattern without a unit, or an end before the start, yields no dates.
    if (p.unit == Unit::None || end < start) {
        return out;
    }
    // Numbers quarters consecutively across years: the fourth quarter of year Y gives 4Y+3 and the
    // first of Y+1 gives 4Y+4.
    const auto quarterNo = [](const Date& d) { return 4LL * yearOf(d) + quarterOf(d) - 1; };
    // Both loops are capped at span+1 rounds, so even a huge count or position ends after the
    // range's length in days.
    const long long span = diffDays(start, end);
    long long k = 0;
    // Counts periods since the last search; it is a double because it is compared with the
    // pattern's double count.
    double c = 0;
    for (long long step = 0; step <= span; ++step) {
        ++k;
        Date d{};
        bool stop = false;
        switch (p.unit) {
            case Unit::Days:
                // k starts at 1, so the first day period begins one day after start.
                d = addDays(start, k);
                stop = end < d;
                break;
            case Unit::Weeks:
                d = addDays(start, 7 * k);
                // The loop ends only when `diffSundayWeeks` from d to end is negative, not
                // whenever d alone passes end; a later d is then caught by the inner search's x >
                // end test.
                stop = diffSundayWeeks(d, end) < 0;
                break;
            case Unit::Months:
                // Month periods begin at the first of the start's month, so the start's own month
                // is period 1.
                d = addMonths(makeDate(yearOf(start), monthOf(start), 1), k - 1);
                stop = diffMonths(d, end) < 0;
                break;
            case Unit::Quarters:
                // Quarter periods count from the first quarter of the start's year, whatever the
                // start's quarter is.
                d = addMonths(makeDate(yearOf(start), 1, 1), 3 * (k - 1));
                stop = quarterNo(end) < quarterNo(d);
                break;
            case Unit::None:
                break;
        }
        if (stop) {
            break;
        }
        c += 1;
        // Only every count-th period is searched: with count 2, periods 2, 4, 6 and so on, until a
        // jump in k shifts the rhythm.
        if (c != p.count) {
            continue;
        }
        c = 0;
        double matches = 0;
        bool found = false;
        Date x{};
        for (long long j = 0; j <= span; ++j) {
            x = addDays(d, j);
            // A period whose first day lies before start finds nothing, because the walk breaks at
            // once rather than skipping ahead.
            if (x > end || x < start) {
                break;
            }
            // The day name is lowercased before comparing, because the parsed weekday is held
            // lowercased, such as "fr".
            if (p.weekday.empty() || toLower(formatDdd(x)) == p.weekday) {
                matches += 1;
                if (matches == p.position) {
                    found = true;
                    break;
                }
            }
        }
        // The counter was already reset, so after a miss the next search again waits count
        // periods.
        if (!found) {
            continue;
        }
        switch (p.unit) {
            case Unit::Days:
                // If the hit lies in a later unit than d, k skips past it: a fifth Friday found in
                // the next month gives diffMonths 1, so that month is not stepped into again.
                k += diffDays(d, x);
                break;
            case Unit::Weeks:
                k += diffSundayWeeks(d, x);
                break;
            case Unit::Months:
                k += diffMonths(d, x);
                break;
            case Unit::Quarters:
                k += quarterNo(x) - quarterNo(d);
                break;
            case Unit::None:
                break;
        }
        out.push_back(x);
    }
    return out;
}

}  // namespace testing_support
