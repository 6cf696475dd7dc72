/*
 * Writes ExportEvents as iCalendar text built by libical. To avoid serializing every event through
 * libical, the constructor renders the fixed pieces once: the calendar head including the Berlin
 * time zone, the closing line, the VEVENT frame and the four alarms. calendar() then concatenates
 * these for each event. Properties marked Same are rendered once per key and cached in texts.
 * Properties marked Patterned are rendered once per slot, and later values of equal width are
 * spliced into the stored text. forEachProperty() is the single source of the property order, and
 * referenceCalendar() uses the same order to build the full component tree the plain way.
 */
#include "zudevav/icalendar/ics_writer.h"

#include <libical/ical.h>

#include <cstdio>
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
// Carried appointment lines are written under this X-name as date TAB time TAB note.
constexpr const char* kZeileProperty = "X-ZINDOR-ZEILE";

// Copies a string returned by libical's _r functions and then releases the buffer, so the caller
// owns only the std::string.
std::string takeText(char* text) {
    std::string out(text);
    std::free(text);
    return out;
}

// Consumes the property: it is freed after rendering and must not be used afterwards.
// componentText() does the same for a component.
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

// The trigger has a null time, so it is expressed as a negative duration relative to the start.
// Example: 15 minutes gives -900 seconds, and 0 rings at the start itself.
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

// Arrays in libical recurrences end at ICAL_RECURRENCE_ARRAY_MAX, which is why each list written
// here is closed with that value.
icalrecurrencetype ruleOf(const EventShape& s) {
    icalrecurrencetype r;
    icalrecurrencetype_clear(&r);
    if (s.repeat == Repeat::Yearly) {
        r.freq = ICAL_YEARLY_RECURRENCE;
        // 29 February: the last day of February, as the list shows it in other years.
        if (common::monthOf(s.start) == 2 && common::dayOf(s.start) == 29) {
            // This gives BYMONTH=2;BYMONTHDAY=-1, so a series starting on 29 February falls on 28
            // February in common years.
            r.by_month[0] = 2;
            r.by_month[1] = ICAL_RECURRENCE_ARRAY_MAX;
            r.by_month_day[0] = -1;
            r.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
        }
        return r;
    }
    r.freq = ICAL_WEEKLY_RECURRENCE;
    int n = 0;
    // Bit wd of weekdays is mapped to the libical day wd+1, so bit 0 is Sunday. Example: weekdays
    // = 3 (bits 0 and 1) gives by_day = {2, 1}, which is Monday then Sunday.
    for (int i = 1; i <= 7; ++i) {
        const int wd = i % 7;  // Monday first
        if ((s.weekdays & (1U << wd)) != 0) {
            r.by_day[n++] = static_cast<short>(wd + 1);  // libical: 1 = Sunday
        }
    }
    r.by_day[n] = ICAL_RECURRENCE_ARRAY_MAX;
    return r;
}

// This key selects the cached RRULE text, so it must differ for every rule that ruleOf() can
// produce: "Y", "Y29", or "W" followed by the mask, for example "W3".
std::string ruleKey(const EventShape& s) {
    if (s.repeat == Repeat::Yearly) {
        return common::monthOf(s.start) == 2 && common::dayOf(s.start) == 29 ? "Y29" : "Y";
    }
    return "W" + std::to_string(s.weekdays);
}

// How the text of a property repeats from event to event.
enum class Repeats {
    Never,     // unique to the event (its title, its carried lines)
    Same,      // the same text for every event with the same key (stamp, rule, category)
    Patterned  // the same text but for a value of fixed width (UID, dates, times)
};

// Never pieces ignore slot, key and value. Patterned pieces use slot and value, and Same pieces
// use only key.
struct Piece {
    Repeats repeats = Repeats::Never;
    int slot = 0;       // Same: nothing; Patterned: which pattern (see Pattern)
    std::string key;    // Same: the text's key
    std::string value;  // Patterned: the value as written
};

enum Pattern { kUid, kStartDate, kEndDate, kStartTime, kEndTime, kPatterns };

// The value has a fixed width (20240305 for 5 March 2024), so values of the same kind can be
// spliced into one another. timeValue() appends, for example, T103000.
std::string dateValue(const common::Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", common::yearOf(d), common::monthOf(d), common::dayOf(d));
    return text;
}

std::string timeValue(const common::Date& d, const common::Time& t) {
    char text[8];
    std::snprintf(text, sizeof text, "T%02d%02d%02d", t.hour, t.minute, t.second);
    return dateValue(d) + text;
}

// Calls add(piece, make) for every property of the event's VEVENT in order; make() creates the
// property, piece says how its text repeats.
template <class Add>
void forEachProperty(const ExportEvent& e, const icaltimetype& stamp, Add&& add) {
    // Both paths, appendEvent() and buildEvent(), call this, so the cached output and the libical
    // tree list the properties in the same order.
    const EventShape& s = e.shape;
    add(Piece{Repeats::Patterned, kUid, {}, e.uid}, [&] { return icalproperty_new_uid(e.uid.c_str()); });
    add(Piece{Repeats::Same, 0, "STAMP", {}}, [&] { return icalproperty_new_dtstamp(stamp); });
    if (s.allDay) {
        // The DTEND of an all-day event is exclusive. An event ending on 5 March 2024 is therefore
        // written with DTEND 20240306.
        const common::Date endExclusive = common::addDays(s.end, 1);
        add(Piece{Repeats::Patterned, kStartDate, {}, dateValue(s.start)},
            [&] { return icalproperty_new_dtstart(localDate(s.start)); });
        add(Piece{Repeats::Patterned, kEndDate, {}, dateValue(endExclusive)},
            [&] { return icalproperty_new_dtend(localDate(endExclusive)); });
    } else {
        add(Piece{Repeats::Patterned, kStartTime, {}, timeValue(s.start, s.startTime)},
            [&] { return withBerlin(icalproperty_new_dtstart(localTime(s.start, s.startTime))); });
        add(Piece{Repeats::Patterned, kEndTime, {}, timeValue(s.end, s.endTime)},
            [&] { return withBerlin(icalproperty_new_dtend(localTime(s.end, s.endTime))); });
    }
    if (s.repeat != Repeat::None) {
        add(Piece{Repeats::Same, 0, ruleKey(s), {}}, [&] { return icalproperty_new_rrule(ruleOf(s)); });
    }
    if (!s.summary.empty()) {
        add(Piece{}, [&] { return icalproperty_new_summary(s.summary.c_str()); });
    }
    if (s.holiday) {
        add(Piece{Repeats::Same, 0, "CAT", {}},
            [] { return icalproperty_new_categories(std::string(kHolidayCategory).c_str()); });
    }
    // Carried lines are written only when asked for, each as its own X-ZINDOR-ZEILE with its three
    // fields joined by TABs.
    if (e.carryLines) {
        for (const auto& l : e.lines) {
            add(Piece{}, [&] {
                icalproperty* p = icalproperty_new_x((l.date + "\t" + l.time + "\t" + l.note).c_str());
                icalproperty_set_x_name(p, kZeileProperty);
                return p;
            });
        }
    }
}

// The text libical writes for a property whose value has a fixed width: taken from the first
// such property, with the value's place in it; later ones copy it and put their value there.
struct PatternText {
    // The first rendered property, kept as a template for later values.
    std::string text;
    std::size_t at = std::string::npos;  // npos: no pattern (the value is not found once)
    std::size_t width = 0;
    bool made = false;
};

// Every output begins with these properties and the Berlin VTIMEZONE, in this order. The
// constructor renders this once and reuses it for each calendar() call.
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
    // A single DTSTAMP in UTC for every event this writer produces. Because it never changes, its
    // rendered text can be cached under the fixed key STAMP.
    icaltimetype stamp{};
    std::string calendarHead;  // up to the end of the time zone
    std::string calendarTail;  // END:VCALENDAR
    std::string eventHead;
    std::string eventTail;
    std::string alarms;
    // Rendered property texts by their Piece key, filled when a key is first seen and kept for the
    // writer's lifetime.
    std::unordered_map<std::string, std::string> texts;
    // One template per Pattern slot. This keeps UID, all-day dates and timed values apart, because
    // their rendered text differs.
    PatternText patterns[kPatterns];

    // This path uses no caches. The Piece arguments are ignored, and every property and alarm is
    // built as a libical object.
    icalcomponent* buildEvent(const ExportEvent& e) const {
        icalcomponent* ev = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        forEachProperty(e, stamp, [&](const Piece&, auto make) { icalcomponent_add_property(ev, make()); });
        if (e.alarms) {
            for (const int m : kAlarmMinutes) {
                icalcomponent_add_component(ev, newAlarm(m));
            }
        }
        return ev;
    }

    template <class Make>
    void appendPatterned(std::string& out, PatternText& p, const std::string& value, Make&& make) {
        if (!p.made) {
            p.made = true;
            p.text = propertyText(make());
            const std::size_t at = p.text.find(value);
            if (at != std::string::npos && p.text.find(value, at + 1) == std::string::npos) {
                p.at = at;
                p.width = value.size();
            }
            out += p.text;
            return;
        }
        if (p.at == std::string::npos || value.size() != p.width) {
            out += propertyText(make());
            return;
        }
        // The copy is appended first and then replaced in place, so the template in p.text stays
        // unchanged.
        const std::size_t start = out.size();
        out += p.text;
        out.replace(start + p.at, p.width, value);
    }

    // The result is the cached VEVENT frame with each property's text between the head and the
    // tail, followed by the alarm text when alarms are on.
    void appendEvent(std::string& out, const ExportEvent& e) {
        out += eventHead;
        forEachProperty(e, stamp, [&](const Piece& piece, auto make) {
            switch (piece.repeats) {
                case Repeats::Never:
                    out += propertyText(make());
                    return;
                case Repeats::Patterned:
                    appendPatterned(out, patterns[piece.slot], piece.value, make);
                    return;
                case Repeats::Same:
                    break;
            }
            // A Same piece is rendered only the first time its key occurs, and every later event
            // with that key copies the stored text.
            auto it = texts.find(piece.key);
            if (it == texts.end()) {
                it = texts.emplace(piece.key, propertyText(make())).first;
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
    // The current time is taken as Berlin local time and converted to UTC for the stamp.
    icaltimetype local = localTime(now.date, now.time);
    impl_->stamp =
        icaltime_convert_to_zone(icaltime_set_timezone(&local, berlinZone()), icaltimezone_get_utc_timezone());

    // The fixed pieces, each as libical writes it.
    const std::string calendar = componentText(newCalendar());
    // This splits off the calendar's final line, so event text can be inserted before
    // END:VCALENDAR.
    const std::string end = "END:VCALENDAR\r\n";
    impl_->calendarHead = calendar.substr(0, calendar.size() - end.size());
    impl_->calendarTail = calendar.substr(calendar.size() - end.size());
    const std::string event = componentText(icalcomponent_new(ICAL_VEVENT_COMPONENT));
    // Everything up to the first CR LF is the BEGIN line, and the rest is the closing line. An
    // empty VEVENT renders as just these two lines.
    const std::size_t split = event.find("\r\n") + 2;
    impl_->eventHead = event.substr(0, split);
    impl_->eventTail = event.substr(split);
    // The four alarms are identical for every event, so their text is rendered once and appended
    // whole.
    for (const int m : kAlarmMinutes) {
        impl_->alarms += componentText(newAlarm(m));
    }
}

IcsWriter::~IcsWriter() = default;

std::string IcsWriter::calendar(std::span<const ExportEvent> events) {
    std::string out;
    // The reservation is only an estimate: about 300 bytes plus the alarm text per event. Output
    // larger than this still grows as usual.
    out.reserve(impl_->calendarHead.size() + events.size() * (impl_->alarms.size() + 300));
    out += impl_->calendarHead;
    for (const auto& e : events) {
        impl_->appendEvent(out, e);
    }
    out += impl_->calendarTail;
    return out;
}

// A single event is wrapped in a complete calendar with the time zone. It shares the writer's
// caches, so it can reuse texts that were rendered earlier.
std::string IcsWriter::resource(const ExportEvent& event) {
    return calendar(std::span<const ExportEvent>(&event, 1));
}

// This builds the same calendar through libical's full tree for every call, without touching the
// writer's caches or templates.
std::string IcsWriter::referenceCalendar(std::span<const ExportEvent> events) const {
    icalcomponent* cal = newCalendar();
    for (const auto& e : events) {
        icalcomponent_add_component(cal, impl_->buildEvent(e));
    }
    return componentText(cal);
}

}  // namespace zudevav::ical
