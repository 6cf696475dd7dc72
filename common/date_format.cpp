#include "common/date_format.h"

#include <array>
#include <cstdio>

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

std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

const std::string& weekdayShortName(int weekday0) { return kDdd.at(static_cast<std::size_t>(weekday0)); }
const std::string& weekdayLongName(int weekday0) { return kDddd.at(static_cast<std::size_t>(weekday0)); }
const std::string& monthLongName(int month) { return kMmmm.at(static_cast<std::size_t>(month - 1)); }
const std::string& monthShortName(int month) { return kMmm.at(static_cast<std::size_t>(month - 1)); }

std::string formatYmd(const Date& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", yearOf(d), monthOf(d), dayOf(d));
    return buf;
}

std::string formatDdMmYyyy(const Date& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", dayOf(d), monthOf(d), yearOf(d));
    return buf;
}

std::string formatDdd(const Date& d) { return weekdayShortName(weekdayIndex(d)); }
std::string formatDddd(const Date& d) { return weekdayLongName(weekdayIndex(d)); }
std::string formatMmmm(const Date& d) { return monthLongName(monthOf(d)); }
std::string formatMmm(const Date& d) { return monthShortName(monthOf(d)); }

std::string formatLongDate(const Date& d) {
    return formatDddd(d) + ", " + std::to_string(dayOf(d)) + ". " + formatMmmm(d) + " " + std::to_string(yearOf(d));
}

std::string formatHhNn(const Time& t) { return twoDigits(t.hour) + ":" + twoDigits(t.minute); }
std::string formatHhNnSs(const Time& t) { return formatHhNn(t) + ":" + twoDigits(t.second); }

}  // namespace common
