#include "zudevav/icalendar/ics_writer.h"

#include <libical/ical.h>

#include <cstdlib>
#include <unordered_map>

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/version.h"
#include "zudevav/icalendar/berlin_zone.h"

namespace zudevav::ical {

namespace {

// Minutes before the start at which the alarm program rings.
constexpr int kAlarmMinutes[] = {60, 30, 15, 0};
constexpr const char* kZeileProperty = "X-ZINDOR-ZEILE";

std::string takeText(char* text) {
    std::string out(text);
    std::free(text);
    return out;
}

std::string propertyText(icalproperty* p) {
    std::string out = takeText(icalproperty_as_ical_string_r(p));
    icalproperty_free(p);
    return out;
}

std::string componentText(icalcomponent* c) {
    std::string out = takeText(icalcomponent_as_ical_string_r(c));
    icalcomponent_free(c);
    return out;
}

icalproperty* withBerlin(icalproperty* p) {
    icalproperty_add_parameter(p, icalparameter_new_tzid(kBerlinTzid));
    return p;
}

icalcomponent* newAlarm(int minutesBefore) {
    icalcomponent* a = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(a, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(a, icalproperty_new_description("Erinnerung"));
    icaltriggertype trigger{};
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_from_int(-minutesBefore * 60);
    icalcomponent_add_property(a, icalproperty_new_trigger(trigger));
    return a;
}

icalrecurrencetype ruleOf(const EventShape& s) {
    icalrecurrencetype r;
    icalrecurrencetype_clear(&r);
    if (s.repeat == Repeat::Yearly) {
        r.freq = ICAL_YEARLY_RECURRENCE;
        // 29 February: the last day of February, as the list shows it in other years.
        if (common::monthOf(s.start) == 2 && common::dayOf(s.start) == 29) {
            r.by_month[0] = 2;
            r.by_month[1] = ICAL_RECURRENCE_ARRAY_MAX;
            r.by_month_day[0] = -1;
            r.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
        }
        return r;
    }
    r.freq = ICAL_WEEKLY_RECURRENCE;
    int n = 0;
    for (int i = 1; i <= 7; ++i) {
        const int wd = i % 7;  // Monday first
        if ((s.weekdays & (1U << wd)) != 0) {
            r.by_day[n++] = static_cast<short>(wd + 1);  // libical: 1 = Sunday
        }
    }
    r.by_day[n] = ICAL_RECURRENCE_ARRAY_MAX;
    return r;
}

std::string ruleKey(const EventShape& s) {
    if (s.repeat == Repeat::Yearly) {
        return common::monthOf(s.start) == 2 && common::dayOf(s.start) == 29 ? "RY29" : "RY";
    }
    return "RW" + std::to_string(s.weekdays);
}

// Calls add(key, make) for every property of the event's VEVENT in order. make() creates the
// property; key names its text when that text repeats across events (empty: unique to the event).
template <class Add>
void forEachProperty(const ExportEvent& e, const icaltimetype& stamp, Add&& add) {
    const EventShape& s = e.shape;
    add(std::string(), [&] { return icalproperty_new_uid(e.uid.c_str()); });
    add("STAMP", [&] { return icalproperty_new_dtstamp(stamp); });
    if (s.allDay) {
        const common::Date endExclusive = common::addDays(s.end, 1);
        add("SD" + common::formatYmd(s.start), [&] { return icalproperty_new_dtstart(localDate(s.start)); });
        add("ED" + common::formatYmd(endExclusive), [&] { return icalproperty_new_dtend(localDate(endExclusive)); });
    } else {
        add("ST" + common::formatYmd(s.start) + common::formatHhNn(s.startTime),
            [&] { return withBerlin(icalproperty_new_dtstart(localTime(s.start, s.startTime))); });
        add("ET" + common::formatYmd(s.end) + common::formatHhNn(s.endTime),
            [&] { return withBerlin(icalproperty_new_dtend(localTime(s.end, s.endTime))); });
    }
    if (s.repeat != Repeat::None) {
        add(ruleKey(s), [&] { return icalproperty_new_rrule(ruleOf(s)); });
    }
    if (!s.summary.empty()) {
        add(std::string(), [&] { return icalproperty_new_summary(s.summary.c_str()); });
    }
    if (s.holiday) {
        add("CAT", [] { return icalproperty_new_categories(std::string(kHolidayCategory).c_str()); });
    }
    if (e.carryLines) {
        for (const auto& l : e.lines) {
            add(std::string(), [&] {
                icalproperty* p = icalproperty_new_x((l.date + "\t" + l.time + "\t" + l.note).c_str());
                icalproperty_set_x_name(p, kZeileProperty);
                return p;
            });
        }
    }
}

icalcomponent* newCalendar() {
    icalcomponent* cal = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
    icalcomponent_add_property(cal, icalproperty_new_version("2.0"));
    icalcomponent_add_property(
        cal, icalproperty_new_prodid((std::string("-//Zindor//Zindor ") + common::kVersion + "//DE").c_str()));
    icalcomponent_add_property(cal, icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_component(cal, newBerlinTimezone());
    return cal;
}

}  // namespace

struct IcsWriter::Impl {
    icaltimetype stamp{};
    std::string calendarHead;  // up to the end of the time zone
    std::string calendarTail;  // END:VCALENDAR
    std::string eventHead;
    std::string eventTail;
    std::string alarms;
    std::unordered_map<std::string, std::string> texts;

    icalcomponent* buildEvent(const ExportEvent& e) const {
        icalcomponent* ev = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        forEachProperty(e, stamp, [&](const std::string&, auto make) { icalcomponent_add_property(ev, make()); });
        if (e.alarms) {
            for (const int m : kAlarmMinutes) {
                icalcomponent_add_component(ev, newAlarm(m));
            }
        }
        return ev;
    }

    void appendEvent(std::string& out, const ExportEvent& e) {
        out += eventHead;
        forEachProperty(e, stamp, [&](const std::string& key, auto make) {
            if (key.empty()) {
                out += propertyText(make());
                return;
            }
            auto it = texts.find(key);
            if (it == texts.end()) {
                it = texts.emplace(key, propertyText(make())).first;
            }
            out += it->second;
        });
        if (e.alarms) {
            out += alarms;
        }
        out += eventTail;
    }
};

IcsWriter::IcsWriter(const common::DateTime& now) : impl_(std::make_unique<Impl>()) {
    icaltimetype local = localTime(now.date, now.time);
    impl_->stamp =
        icaltime_convert_to_zone(icaltime_set_timezone(&local, berlinZone()), icaltimezone_get_utc_timezone());

    // The fixed pieces, each as libical writes it.
    const std::string calendar = componentText(newCalendar());
    const std::string end = "END:VCALENDAR\r\n";
    impl_->calendarHead = calendar.substr(0, calendar.size() - end.size());
    impl_->calendarTail = calendar.substr(calendar.size() - end.size());
    const std::string event = componentText(icalcomponent_new(ICAL_VEVENT_COMPONENT));
    const std::size_t split = event.find("\r\n") + 2;
    impl_->eventHead = event.substr(0, split);
    impl_->eventTail = event.substr(split);
    for (const int m : kAlarmMinutes) {
        impl_->alarms += componentText(newAlarm(m));
    }
}

IcsWriter::~IcsWriter() = default;

std::string IcsWriter::calendar(std::span<const ExportEvent> events) {
    std::string out;
    out.reserve(impl_->calendarHead.size() + events.size() * (impl_->alarms.size() + 300));
    out += impl_->calendarHead;
    for (const auto& e : events) {
        impl_->appendEvent(out, e);
    }
    out += impl_->calendarTail;
    return out;
}

std::string IcsWriter::resource(const ExportEvent& event) {
    return calendar(std::span<const ExportEvent>(&event, 1));
}

std::string IcsWriter::referenceCalendar(std::span<const ExportEvent> events) const {
    icalcomponent* cal = newCalendar();
    for (const auto& e : events) {
        icalcomponent_add_component(cal, impl_->buildEvent(e));
    }
    return componentText(cal);
}

}  // namespace zudevav::ical
