/*
 * Turns second counts into dates and duration texts. addSeconds splits a shift into whole days and
 * a normalized time of day. Zeit_SekUmrechnung builds on addSeconds to count changes of the hour
 * and of the date beyond one day.
 */
#include "alarm/watcher/duration_text.h"

#include <cstdlib>

#include "common/date_format.h"
#include "common/date_math.h"

namespace pendix {

namespace {

constexpr long long kDay = 86400;

long long hourNumber(const common::DateTime& t) {
    return common::serialOf(t.date) * 24 + t.time.hour;
}

}  // namespace

common::DateTime addSeconds(const common::DateTime& t, long long seconds) {
    long long total = t.time.secondsOfDay() + seconds;
    long long days = total / kDay;
    total %= kDay;
    // Division truncates toward zero, so a negative remainder is wrapped. For example, 0:00:10
    // minus 20 s gives total -10 and days 0, which become total 86390 and days -1: 23:59:50 of the
    // day before.
    if (total < 0) {
        total += kDay;
        --days;
    }
    return common::DateTime{
        common::addDays(t.date, days),
        common::Time{static_cast<int>(total / 3600), static_cast<int>(total / 60 % 60), static_cast<int>(total % 60)}};
}

std::string Zeit_SekUmrechnung(long long seconds, const common::DateTime& now) {
    long long ofDay = seconds % kDay;
    if (ofDay < 0) {
        ofDay += kDay;
    }
    const std::string t = common::formatHhNnSs(
        common::Time{static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60)});
    if (std::llabs(seconds) <= kDay) {
        return t;
    }
    const common::DateTime later = addSeconds(now, seconds);
    const long long hours = hourNumber(later) - hourNumber(now);
    const long long days = common::serialOf(later.date) - common::serialOf(now.date);
    return std::to_string(hours) + t.substr(2) + " >" + std::to_string(days) + (days == 1 ? "Tag" : "Tage");
}

}  // namespace pendix
