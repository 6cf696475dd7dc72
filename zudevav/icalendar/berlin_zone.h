#pragma once
// The time zone of the appointment file: the user's times are German local time (Europe/Berlin).
#include <libical/ical.h>

#include "common/date_types.h"

namespace zudevav::ical {

inline constexpr const char* kBerlinTzid = "Europe/Berlin";

// A new VTIMEZONE component for Europe/Berlin with the European summer-time rule (last Sunday of
// March 02:00 to last Sunday of October 03:00), as exported files carry it. The caller frees it.
icalcomponent* newBerlinTimezone();

// The zone for converting times into German local time: the system's time-zone database entry
// when there is one (exact for past years too), else the rule above. Never freed.
icaltimezone* berlinZone();

// Local date and time <-> libical times.
icaltimetype localTime(const common::Date& d, const common::Time& t);
icaltimetype localDate(const common::Date& d);
common::Date dateOf(const icaltimetype& t);

}  // namespace zudevav::ical
