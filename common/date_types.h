#pragma once
// The calendar types the whole system uses: a date on std::chrono's civil calendar, a time of day
// and the two together. Dates of the system run from the year 100 to 9999.
#include <chrono>
#include <compare>

namespace common {

using Date = std::chrono::year_month_day;

constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;

struct Time {
    int hour = 0;
    int minute = 0;
    int second = 0;
    auto operator<=>(const Time&) const = default;
    int secondsOfDay() const { return hour * 3600 + minute * 60 + second; }
};

struct DateTime {
    Date date{};
    Time time{};
    auto operator<=>(const DateTime&) const = default;
};

// A valid calendar date inside the system's range of years.
inline bool isValidDate(const Date& d) {
    return d.ok() && static_cast<int>(d.year()) >= kMinYear && static_cast<int>(d.year()) <= kMaxYear;
}

inline Date makeDate(int year, int month, int day) {
    return Date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                std::chrono::day{static_cast<unsigned>(day)}};
}

inline int yearOf(const Date& d) {
    return static_cast<int>(d.year());
}
inline int monthOf(const Date& d) {
    return static_cast<int>(static_cast<unsigned>(d.month()));
}
inline int dayOf(const Date& d) {
    return static_cast<int>(static_cast<unsigned>(d.day()));
}

// Days since 1970-01-01 (negative before); the serial number used for date arithmetic.
inline long long serialOf(const Date& d) {
    return std::chrono::sys_days{d}.time_since_epoch().count();
}
inline Date dateFromSerial(long long days) {
    return Date{std::chrono::sys_days{std::chrono::days{days}}};
}

}  // namespace common
