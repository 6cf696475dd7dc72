/*
 * Supplies the clocks: SystemClock reads the local time, and FixedClock holds a given or parsed
 * DateTime and moves it by whole seconds.
 */
#include "common/clock.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <string>

#include "common/date_math.h"
#include "common/date_parse.h"

namespace common {

DateTime SystemClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateTime{makeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                    Time{local.tm_hour, local.tm_min, std::min(local.tm_sec, 59)}};
}

FixedClock::FixedClock(std::string_view text) {
    const auto parsed = parseDateTime(text);
    if (!parsed) {
        throw std::invalid_argument("bad date and time: " + std::string(text));
    }
    now_ = *parsed;
}

void FixedClock::advance(std::chrono::seconds by) {
    long long total = now_.time.secondsOfDay() + by.count();
    long long days = total / 86400;
    total %= 86400;
    // % keeps the sign of total, so a negative remainder is moved into the previous day: 00:00:10
    // advanced by -20 s gives total -10, then 86390 on the day before, which is 23:59:50.
    if (total < 0) {
        total += 86400;
        --days;
    }
    now_.date = addDays(now_.date, days);
    now_.time = Time{static_cast<int>(total / 3600), static_cast<int>(total / 60 % 60), static_cast<int>(total % 60)};
}

}  // namespace common
