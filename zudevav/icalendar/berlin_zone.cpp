/*
 * Sets up libical for German local time: a VTIMEZONE built by hand from the European summer-time
 * rule, one zone object shared by the whole program, and conversions between the program's dates
 * and times and icaltimetype.
 */
#include "zudevav/icalendar/berlin_zone.h"

namespace zudevav::ical {

namespace {

// One observance of the zone; from and to are UTC offsets in seconds, so 3600 is +01:00 and 7200
// is +02:00. The rule recurs from the start time given.
icalcomponent* observance(icalcomponent_kind kind, int from, int to, const char* name, const char* start,
                          const char* rule) {
    icalcomponent* c = icalcomponent_new(kind);
    icalcomponent_add_property(c, icalproperty_new_tzoffsetfrom(from));
    icalcomponent_add_property(c, icalproperty_new_tzoffsetto(to));
    icalcomponent_add_property(c, icalproperty_new_tzname(name));
    icalcomponent_add_property(c, icalproperty_new_dtstart(icaltime_from_string(start)));
    icalcomponent_add_property(c, icalproperty_new_rrule(icalrecurrencetype_from_string(rule)));
    return c;
}

}  // namespace

icalcomponent* newBerlinTimezone() {
    icalcomponent* tz = icalcomponent_new(ICAL_VTIMEZONE_COMPONENT);
    icalcomponent_add_property(tz, icalproperty_new_tzid(kBerlinTzid));
    icalcomponent_add_component(tz, observance(ICAL_XDAYLIGHT_COMPONENT, 3600, 7200, "CEST", "19700329T020000",
                                               "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU"));
    icalcomponent_add_component(tz, observance(ICAL_XSTANDARD_COMPONENT, 7200, 3600, "CET", "19701025T030000",
                                               "FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU"));
    return tz;
}

icaltimezone* berlinZone() {
    // Set up once, on the first call, by the lambda; libical's built-in entry wins, and only when
    // there is none is an own zone made from newBerlinTimezone.
    static icaltimezone* const zone = [] {
        if (icaltimezone* builtin = icaltimezone_get_builtin_timezone(kBerlinTzid)) {
            return builtin;
        }
        icaltimezone* own = icaltimezone_new();
        icaltimezone_set_component(own, newBerlinTimezone());
        return own;
    }();
    return zone;
}

// The time has no zone attached: it is local wall-clock time, and the seconds are taken over as
// they are.
icaltimetype localTime(const common::Date& d, const common::Time& t) {
    icaltimetype out = icaltime_null_time();
    out.year = common::yearOf(d);
    out.month = common::monthOf(d);
    out.day = common::dayOf(d);
    out.hour = t.hour;
    out.minute = t.minute;
    out.second = t.second;
    return out;
}

// Starts from libical's null date, so the value is a date with no time of day.
icaltimetype localDate(const common::Date& d) {
    icaltimetype out = icaltime_null_date();
    out.year = common::yearOf(d);
    out.month = common::monthOf(d);
    out.day = common::dayOf(d);
    return out;
}

// Only year, month and day are used; any time of day is dropped.
common::Date dateOf(const icaltimetype& t) {
    return common::makeDate(t.year, t.month, t.day);
}

}  // namespace zudevav::ical
