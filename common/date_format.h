#pragma once
// The date and time patterns of the system, with German names and fixed tables (the programs
// assume German regional settings whatever the machine's locale is).
#include <string>

#include "common/date_types.h"

namespace common {

// "yyyy-mm-dd": 2000-01-02.
std::string formatYmd(const Date& d);
// "dd.mm.yyyy": 02.01.2000.
std::string formatDdMmYyyy(const Date& d);
// "Ddd": the two-letter weekday So Mo Di Mi Do Fr Sa.
std::string formatDdd(const Date& d);
// "dddd": Sonntag ... Samstag.
std::string formatDddd(const Date& d);
// "mmmm": Januar ... Dezember.
std::string formatMmmm(const Date& d);
// "mmm": Jan Feb Mrz Apr Mai Jun Jul Aug Sep Okt Nov Dez.
std::string formatMmm(const Date& d);
// The German long date: "Freitag, 2. Mai 2025".
std::string formatLongDate(const Date& d);
// "hh:nn" and "hh:nn:ss", 24-hour, two digits each.
std::string formatHhNn(const Time& t);
std::string formatHhNnSs(const Time& t);

// Names by number: weekday 0 = Sunday .. 6 = Saturday, month 1..12.
const std::string& weekdayShortName(int weekday0);
const std::string& weekdayLongName(int weekday0);
const std::string& monthLongName(int month);
const std::string& monthShortName(int month);

}  // namespace common
