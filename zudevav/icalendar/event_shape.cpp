/*
 * Converts between an EventShape, the form an event takes for iCalendar, and the program's entry
 * lines of date, time and note. linesOf writes a shape as one or two SourceLines. Yearly entries
 * carry a "*" note prefix, holidays "#", periods a "{" line and a "}" line, and weekly timers
 * weekday names in the date field. shapeOf reads those lines back, and noteFromTitle cleans
 * incoming titles so they cannot produce these markers by chance. sameEvent compares shapes, and
 * for weekly events it ignores the start date.
 */
#include "zudevav/icalendar/event_shape.h"

#include "common/case_fold.h"
#include "common/cp1252.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/utf8.h"
#include "zudevav/recurrence/line_format.h"

namespace zudevav::ical {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// Minutes counted from the date serial's day zero, so times on different days can be subtracted.
long long minuteOf(const common::Date& d, const common::Time& t) {
    return common::serialOf(d) * kMinutesPerDay + t.hour * 60 + t.minute;
}

// An all-day event always writes "00:00", which shapeOf reads back as no time.
std::string timeText(const EventShape& s, const common::Time& t) {
    return s.allDay ? std::string("00:00") : common::formatHhNn(t);
}

// A time field that gives the event a time of day: a valid time other than 00:00 (the entry bar
// writes 00:00 for "no time").
std::optional<common::Time> timeOfDay(std::string_view field) {
    const auto t = common::parseTime(field);
    if (!t || (t->hour == 0 && t->minute == 0)) {
        return std::nullopt;
    }
    return common::Time{t->hour, t->minute, 0};
}

}  // namespace

// An all-day event is a period when it ends on a later day. A timed event is a period when it
// lasts at least 24 hours: 22:00 to 22:00 the next day counts, while 22:00 to 09:00 the next day
// does not.
bool isPeriod(const EventShape& s) {
    if (s.allDay) {
        return s.end > s.start;
    }
    return minuteOf(s.end, s.endTime) - minuteOf(s.start, s.startTime) >= kMinutesPerDay;
}

// Sets bit wd for each weekday whose short name appears anywhere in the field, ignoring case; a
// field with no such name gives 0.
unsigned timerWeekdays(std::string_view field) {
    const std::string lower = common::toLower(field);
    unsigned days = 0;
    for (int wd = 0; wd < 7; ++wd) {
        if (lower.find(common::toLower(common::weekdayShortName(wd))) != std::string::npos) {
            days |= 1U << wd;
        }
    }
    return days;
}

// Writes the names in index order 1 to 6 and then 0, so bit 0 comes last; bits 0 and 1 give the
// name for 1 followed by the name for 0.
std::string timerField(unsigned weekdays) {
    std::string out;
    for (int i = 1; i <= 7; ++i) {
        const int wd = i % 7;
        if ((weekdays & (1U << wd)) != 0) {
            out += common::weekdayShortName(wd);
        }
    }
    return out;
}

// Turns a title into a note: braces become parentheses so the title cannot look like a period
// marker. A "*" among the first two code points becomes a bullet, so it is not read as the yearly
// prefix.
std::string noteFromTitle(std::string_view title, std::size_t* replaced) {
    const std::string flat = recurrence::fieldText(title);
    std::string out;
    out.reserve(flat.size());
    std::size_t pos = 0;
    std::size_t index = 0;
    while (pos < flat.size()) {
        const char32_t cp = common::utf8::nextCodePoint(flat, pos);
        if (cp == U'{') {
            out.push_back('(');
        } else if (cp == U'}') {
            out.push_back(')');
        } else if (cp == U'*' && index < 2) {
            out += "\xE2\x80\xA2";  // •
        } else if (common::cp1252::fromUnicode(cp) < 0) {
            out.push_back('?');
            if (replaced != nullptr) {
                ++*replaced;
            }
        } else {
            common::utf8::appendCodePoint(out, cp);
        }
        ++index;
    }
    // An empty result, from an empty title, gets the kUntitled text instead.
    if (out.empty()) {
        out = kUntitled;
    }
    return out;
}

// Yearly and weekly events always give one line; otherwise a period gives a "{" line and a "}"
// line, and a single day gives one line, with "#" first for a holiday.
std::vector<SourceLine> linesOf(const EventShape& s) {
    const std::string note = noteFromTitle(s.summary);
    switch (s.repeat) {
        case Repeat::Yearly:
            return {{common::formatYmd(s.start), timeText(s, s.startTime), "*" + note}};
        case Repeat::Weekly:
            return {{timerField(s.weekdays), timeText(s, s.startTime), note}};
        case Repeat::None:
            break;
    }
    if (isPeriod(s)) {
        return {{common::formatYmd(s.start), timeText(s, s.startTime), "{" + note},
                {common::formatYmd(s.end), timeText(s, s.endTime), "}" + note}};
    }
    return {{common::formatYmd(s.start), timeText(s, s.startTime), (s.holiday ? "#" : "") + note}};
}

// Reads one or two lines back into a shape; more lines, no line or a date that does not parse give
// nullopt.
std::optional<EventShape> shapeOf(const std::vector<SourceLine>& lines, const common::Date& weekStart) {
    if (lines.empty() || lines.size() > 2) {
        return std::nullopt;
    }
    const SourceLine& first = lines.front();
    EventShape s;
    const auto time = timeOfDay(first.time);
    s.allDay = !time;
    s.startTime = time.value_or(common::Time{});

    if (lines.size() == 2) {
        const auto start = common::parseDate(first.date);
        const auto end = common::parseDate(lines[1].date);
        if (!start || !end) {
            return std::nullopt;
        }
        const auto endTime = timeOfDay(lines[1].time);
        // A two-line event is all-day only when neither line has a time of day.
        s.allDay = !time && !endTime;
        s.start = *start;
        s.end = *end;
        s.endTime = endTime.value_or(common::Time{});
        s.summary = first.note;
        // Only the first "{" is removed, wherever it stands, and the note of the second line is
        // not used.
        if (const auto brace = s.summary.find('{'); brace != std::string::npos) {
            s.summary.erase(brace, 1);
        }
        return s;
    }

    // A date field that does not begin with a number is a weekly timer; it needs at least one
    // weekday name.
    if (!common::beginsWithNumber(first.date)) {
        s.repeat = Repeat::Weekly;
        s.weekdays = timerWeekdays(first.date);
        if (s.weekdays == 0) {
            return std::nullopt;
        }
        s.start = weekStart;
        // The start moves forward from weekStart, one day at a time, to the first day whose
        // weekday bit is set.
        while ((s.weekdays & (1U << common::weekdayIndex(s.start))) == 0) {
            s.start = common::addDays(s.start, 1);
        }
        s.summary = first.note;
    } else {
        const auto date = common::parseDate(first.date);
        if (!date) {
            return std::nullopt;
        }
        s.start = *date;
        s.summary = first.note;
        // A leading "*" marks a yearly entry and a leading "#" a holiday; only one of them is
        // taken, and it is removed from the summary.
        if (!s.summary.empty() && s.summary.front() == '*') {
            s.repeat = Repeat::Yearly;
            s.summary.erase(0, 1);
        } else if (!s.summary.empty() && s.summary.front() == '#') {
            s.holiday = true;
            s.summary.erase(0, 1);
        }
    }
    s.end = s.start;
    if (!s.allDay) {
        // The default length of a timed event: one hour.
        int m = s.startTime.hour * 60 + s.startTime.minute + 60;
        if (m >= kMinutesPerDay) {
            m -= kMinutesPerDay;
            s.end = common::addDays(s.start, 1);
        }
        s.endTime = common::Time{m / 60, m % 60, 0};
    }
    return s;
}

bool sameEvent(const EventShape& a, const EventShape& b) {
    // Two weekly events match when everything but their start dates agrees, with the length in
    // days compared instead, so shapes built from different week starts still match.
    if (a.repeat == Repeat::Weekly && b.repeat == Repeat::Weekly) {
        return a.allDay == b.allDay && a.startTime == b.startTime && a.endTime == b.endTime &&
               a.weekdays == b.weekdays && a.summary == b.summary && a.holiday == b.holiday &&
               common::diffDays(a.start, a.end) == common::diffDays(b.start, b.end);
    }
    return a == b;
}

}  // namespace zudevav::ical
