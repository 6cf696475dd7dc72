/*
 * Turns a read iCalendar into lines of the appointment file. importIcs parses the bytes and hands
 * the calendar to a Mapper, whose run visits each event once: cancelled ones are counted, the
 * start is brought to German local time, a duration is found and an EventShape is built. Single
 * events and overrides are emitted directly. A series becomes one yearly or weekday line when keep
 * accepts it, and is otherwise expanded date by date up to bis_. emitLines writes normalized lines
 * without repeats, and counters on the Mapper become German notes at the end of run.
 */
#include "zudevav/icalendar/ics_import.h"

#include <map>
#include <set>
#include <unordered_set>

#include "common/appointment_file.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "zudevav/icalendar/berlin_zone.h"
#include "zudevav/icalendar/event_shape.h"
#include "zudevav/icalendar/ics_reader.h"

namespace zudevav::ical {

namespace {

constexpr long long kMinutesPerDay = 24 * 60;
constexpr std::size_t kMaxOccurrences = 5000;  // lines written out for one series at most
// The step limit ends even an endless rule whose occurrences are mostly excluded or before von.
constexpr std::size_t kMaxSteps = 100000;      // occurrences looked at for one series at most

// Zone names of a common desktop mail program for the zones around Germany.
const std::map<std::string, std::string, std::less<>>& windowsZones() {
    // Built once on first use; the TZID is looked up as it stands, before any path prefix is
    // stripped.
    static const std::map<std::string, std::string, std::less<>> names{
        {"W. Europe Standard Time", "Europe/Berlin"},
        {"Romance Standard Time", "Europe/Paris"},
        {"Central Europe Standard Time", "Europe/Prague"},
        {"Central European Standard Time", "Europe/Warsaw"},
        {"GMT Standard Time", "Europe/London"},
        {"UTC", "UTC"},
        {"Coordinated Universal Time", "UTC"},
        {"E. Europe Standard Time", "Europe/Chisinau"},
        {"FLE Standard Time", "Europe/Kiev"},
        {"GTB Standard Time", "Europe/Bucharest"},
    };
    return names;
}

bool namesBerlin(std::string_view tzid) {
    constexpr std::string_view berlin = "Europe/Berlin";
    // Besides the exact name and the Windows name, a TZID counts when it ends in "/Europe/Berlin".
    // The slash must precede the name, so a longer zone name merely ending in those letters does
    // not count.
    return tzid == berlin ||
           (tzid.size() > berlin.size() && tzid.ends_with(berlin) && tzid[tzid.size() - berlin.size() - 1] == '/') ||
           tzid == "W. Europe Standard Time";
}

// Minutes since 1970-01-01 00:00 local time, for arithmetic on local times.
long long floorDays(long long minute) {
    // Floor division, so a negative minute lies on the day before: -1 gives day -1, where plain
    // division would give day 0.
    return minute >= 0 ? minute / kMinutesPerDay : (minute - kMinutesPerDay + 1) / kMinutesPerDay;
}

// A local moment as a minute count from day serial 0: date() floors it to the day, and time() is
// the remainder with seconds always 0. Example: minute 1500 is day 1 at 01:00.
struct Local {
    long long minute = 0;
    bool allDay = false;
    common::Date date() const { return common::dateFromSerial(floorDays(minute)); }
    common::Time time() const {
        const long long m = minute - common::serialOf(date()) * kMinutesPerDay;
        return common::Time{static_cast<int>(m / 60), static_cast<int>(m % 60), 0};
    }
};

class Mapper {
  public:
    Mapper(const ReadCalendar& calendar, const IcsImportOptions& options, IcsImport& out)
        : cal_(calendar), options_(options), out_(out) {
        // Without bis, series are expanded up to 31 December of the year after today's year; von
        // has no default.
        bis_ = options.bis.value_or(common::makeDate(common::yearOf(options.today) + 1, 12, 31));
    }

    void run();

  private:
    icaltimezone* zoneOf(const ReadTime& t);
    icaltimetype withZone(const ReadTime& t);
    Local toLocal(const icaltimetype& t, std::string_view tzid);
    Local toLocal(const ReadTime& t) { return toLocal(withZone(t), t.tzid); }
    long long durationMinutes(const ReadEvent& e, const Local& start);
    EventShape shapeAt(const ReadEvent& e, const Local& start, long long minutes) const;
    bool inRange(const EventShape& s) const;
    void emit(const ReadEvent& e, const EventShape& shape);
    void emitLines(const std::vector<SourceLine>& lines);
    bool keep(const ReadEvent& e, EventShape& shape, bool overridden) const;
    void expand(const ReadEvent& e, const Local& start, long long minutes);
    std::string title(const ReadEvent& e) const;

    const ReadCalendar& cal_;
    const IcsImportOptions& options_;
    IcsImport& out_;
    common::Date bis_;
    // Caches every TZID's zone, nullptr included, so an unknown zone is looked up and reported
    // only once.
    std::map<std::string, icaltimezone*> resolved_;
    std::set<std::string> unknownZones_;
    // The text of every line this import has written, across all events.
    std::unordered_set<std::string> written_;
    std::size_t duplicates_ = 0;
    std::size_t replaced_ = 0;
    std::size_t cancelled_ = 0;
    std::size_t outOfRange_ = 0;
};

icaltimezone* Mapper::zoneOf(const ReadTime& t) {
    // No TZID means a floating time: with no zone, toLocal keeps its wall-clock time.
    if (t.tzid.empty()) {
        return nullptr;
    }
    if (const auto it = resolved_.find(t.tzid); it != resolved_.end()) {
        return it->second;
    }
    icaltimezone* zone = nullptr;
    // A VTIMEZONE from the file itself wins over every built-in zone.
    if (const auto own = cal_.zones.find(t.tzid); own != cal_.zones.end()) {
        zone = own->second.get();
    }
    std::string location = t.tzid;
    if (const auto win = windowsZones().find(location); win != windowsZones().end()) {
        location = win->second;
    }
    if (zone == nullptr && location == "UTC") {
        zone = icaltimezone_get_utc_timezone();
    }
    if (zone == nullptr) {
        zone = icaltimezone_get_builtin_timezone_from_tzid(location.c_str());
    }
    // "/mozilla.org/20050126_1/Europe/Berlin" and the like: the location is the last two parts.
    for (std::size_t slash = location.find('/'); zone == nullptr && slash != std::string::npos;
         slash = location.find('/', slash + 1)) {
        // Each suffix after a slash is tried, longest first:
        // "/mozilla.org/20050126_1/Europe/Berlin" tries "mozilla.org/…", then
        // "20050126_1/Europe/Berlin", then "Europe/Berlin".
        zone = icaltimezone_get_builtin_timezone(location.c_str() + slash + 1);
    }
    if (zone == nullptr) {
        zone = icaltimezone_get_builtin_timezone(location.c_str());
    }
    // An unknown zone stays nullptr, and toLocal then takes its times unconverted; the note is
    // written once per TZID.
    if (zone == nullptr && unknownZones_.insert(t.tzid).second) {
        out_.notes.push_back("Zeitzone „" + t.tzid + "“ unbekannt (Zeile " + std::to_string(t.line) +
                             "): die Uhrzeiten wurden unverändert übernommen.");
    }
    resolved_[t.tzid] = zone;
    return zone;
}

icaltimetype Mapper::withZone(const ReadTime& t) {
    icaltimetype v = t.value;
    // Dates and UTC times keep their own meaning. Only other times get a zone, which the
    // conversion in toLocal and the comparisons in expand both rely on.
    if (!v.is_date && !icaltime_is_utc(v)) {
        v.zone = zoneOf(t);
    }
    return v;
}

// German local time of a time: a date stays a date (all day); floating times and times in
// Europe/Berlin are taken as they stand (the wall-clock time is what the producer meant); UTC
// and other zones are converted.
Local Mapper::toLocal(const icaltimetype& t, std::string_view tzid) {
    Local l;
    l.allDay = t.is_date != 0;
    icaltimetype v = t;
    // Without a zone nothing is converted, so floating times and times in unknown zones stay as
    // written.
    if (!l.allDay && v.zone != nullptr && !namesBerlin(tzid)) {
        v = icaltime_convert_to_zone(v, berlinZone());
    }
    // Seconds are dropped, and an all-day value counts from midnight of its date.
    l.minute = common::serialOf(dateOf(v)) * kMinutesPerDay;
    if (!l.allDay) {
        l.minute += v.hour * 60 + v.minute;
    }
    return l;
}

long long Mapper::durationMinutes(const ReadEvent& e, const Local& start) {
    // DTEND wins over DURATION. For an all-day start the end is floored to midnight, so only whole
    // days count.
    if (e.end) {
        Local end = toLocal(*e.end);
        if (start.allDay) {
            end.minute = floorDays(end.minute) * kMinutesPerDay;
        }
        // An end before the start gives zero, not a negative length.
        return std::max(0LL, end.minute - start.minute);
    }
    if (e.duration) {
        const auto& d = *e.duration;
        // Example: P1DT2H gives ((0*7+1)*24+2)*60 = 1560 minutes; a negative DURATION counts as
        // zero.
        const long long m = ((d.weeks * 7LL + d.days) * 24 + d.hours) * 60 + d.minutes;
        return std::max(0LL, d.is_neg ? 0 : m);
    }
    // Without an end or a duration, an all-day event lasts one day and a timed one has no length.
    return start.allDay ? kMinutesPerDay : 0;
}

std::string Mapper::title(const ReadEvent& e) const {
    if (e.location.empty()) {
        return e.summary;
    }
    // The location goes in parentheses after the summary, or stands alone when there is no
    // summary.
    return e.summary.empty() ? e.location : e.summary + " (" + e.location + ")";
}

EventShape Mapper::shapeAt(const ReadEvent& e, const Local& start, long long minutes) const {
    EventShape s;
    s.allDay = start.allDay;
    s.start = start.date();
    s.startTime = start.allDay ? common::Time{} : start.time();
    // Example: an all-day event of 4320 minutes gives ceil(3)-1 = 2 days, so it ends on the third
    // day, and zero minutes keeps the end on the start day. A timed event at 23:00 with 120
    // minutes ends the next day at 01:00.
    Local end = start;
    if (start.allDay) {
        // DTEND of an all-day event is the day after its last day.
        end.minute += std::max(0LL, (minutes + kMinutesPerDay - 1) / kMinutesPerDay - 1) * kMinutesPerDay;
    } else {
        end.minute += minutes;
    }
    s.end = end.date();
    s.endTime = start.allDay ? common::Time{} : end.time();
    s.summary = title(e);
    s.holiday = e.holiday;
    return s;
}

bool Mapper::inRange(const EventShape& s) const {
    return common::isValidDate(s.start) && common::isValidDate(s.end);
}

void Mapper::emitLines(const std::vector<SourceLine>& lines) {
    for (const auto& l : lines) {
        // Each line is read by the file's own reader (with today's year) and rewritten by
        // writeLine, so it has exactly the form of a full save. The three empty fields fill the
        // columns between time and note, and a line the reader rejects is dropped without a note.
        common::LineReader reader(common::yearOf(options_.today));
        const auto row = reader.read(l.date + "\t" + l.time + "\t\t\t\t" + l.note);
        auto text = row ? common::writeLine(*row) : std::nullopt;
        if (!text) {
            continue;
        }
        // Repeats are found on the written text across the whole import, so two events giving the
        // same line produce it once.
        if (!written_.insert(*text).second) {
            ++duplicates_;
            continue;
        }
        out_.lines.push_back(std::move(*text));
    }
}

void Mapper::emit(const ReadEvent& e, const EventShape& shape) {
    if (!inRange(shape)) {
        ++outOfRange_;
        return;
    }
    // Called only for its count of replaced characters, which grows once per emitted occurrence;
    // the text itself is not used here.
    noteFromTitle(shape.summary, &replaced_);
    // Lines carried by the event are taken when the event still reads as they would export.
    if (!e.zeilen.empty()) {
        std::vector<SourceLine> carried;
        for (const auto& z : e.zeilen) {
            // Each carried entry needs date, time and note separated by two TABs; one malformed
            // entry discards all carried lines.
            const auto t1 = z.find('\t');
            const auto t2 = t1 == std::string::npos ? t1 : z.find('\t', t1 + 1);
            if (t2 == std::string::npos) {
                carried.clear();
                break;
            }
            carried.push_back({z.substr(0, t1), z.substr(t1 + 1, t2 - t1 - 1), z.substr(t2 + 1)});
        }
        // The carried lines are exported again with the imported start as weekStart. They are
        // written only when sameEvent finds that result equal to the imported event; otherwise
        // lines are rebuilt from the shape.
        const auto exported = shapeOf(carried, shape.start);
        if (exported && sameEvent(*exported, shape)) {
            emitLines(carried);
            return;
        }
    }
    emitLines(linesOf(shape));
}

// A yearly or weekly series that a "*" line or a weekday timer says exactly: no end, no gaps,
// every year on the start's day (29 February: the last day of February), or every week (day) on
// the given weekdays, starting no later than the timer would first ring.
bool Mapper::keep(const ReadEvent& e, EventShape& s, bool overridden) const {
    const icalrecurrencetype& r = *e.rule;
    // In the library's BY arrays ICAL_RECURRENCE_ARRAY_MAX ends the list: empty means no value
    // given, and only means exactly one value.
    const auto empty = [](const short* a) { return a[0] == ICAL_RECURRENCE_ARRAY_MAX; };
    const auto only = [](const short* a, int v) { return a[0] == v && a[1] == ICAL_RECURRENCE_ARRAY_MAX; };
    // An override, EXDATE, RDATE, INTERVAL above 1, COUNT, UNTIL, any time-of-day, year-day,
    // week-number or set-position part, or a period shape cannot be said by one line, so such a
    // series is expanded.
    if (overridden || !e.exdates.empty() || !e.rdates.empty() || r.interval > 1 || r.count != 0 ||
        !icaltime_is_null_time(r.until) || !empty(r.by_second) || !empty(r.by_minute) || !empty(r.by_hour) ||
        !empty(r.by_year_day) || !empty(r.by_week_no) || !empty(r.by_set_pos) || isPeriod(s)) {
        return false;
    }
    if (r.freq == ICAL_YEARLY_RECURRENCE) {
        const int m = common::monthOf(s.start);
        const int d = common::dayOf(s.start);
        const bool plain = empty(r.by_month) && empty(r.by_month_day);
        const bool sameDay = only(r.by_month, m) && only(r.by_month_day, d);
        // A 29 February start also accepts BYMONTH=2;BYMONTHDAY=-1, the last day of February,
        // matching how the "*" line treats that date in other years.
        const bool lastOfFebruary = m == 2 && d == 29 && only(r.by_month, 2) && only(r.by_month_day, -1);
        if (!empty(r.by_day) || !(plain || sameDay || lastOfFebruary)) {
            return false;
        }
        s.repeat = Repeat::Yearly;
        return true;
    }
    if ((r.freq != ICAL_WEEKLY_RECURRENCE && r.freq != ICAL_DAILY_RECURRENCE) || !empty(r.by_month) ||
        !empty(r.by_month_day)) {
        return false;
    }
    unsigned days = 0;
    if (r.freq == ICAL_DAILY_RECURRENCE) {
        if (!empty(r.by_day)) {
            return false;
        }
        days = 0x7F;
    } else if (empty(r.by_day)) {
        // WEEKLY without BYDAY repeats on the start's weekday, taken from the date in the start's
        // own zone; the shift below moves it to local days.
        days = 1U << common::weekdayIndex(dateOf(e.start->value));
    } else {
        for (int i = 0; i < ICAL_BY_DAY_SIZE && r.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
            // A numbered BYDAY such as 1MO does not repeat every week, so the series is expanded.
            if (icalrecurrencetype_day_position(r.by_day[i]) != 0) {
                return false;
            }
            // The library numbers Sunday 1 to Saturday 7, so subtracting one gives the bit layout
            // of EventShape::weekdays.
            days |= 1U << (static_cast<int>(icalrecurrencetype_day_day_of_week(r.by_day[i])) - 1);
        }
    }
    // The series' weekdays as days of German local time (a time in another zone may fall on the
    // day before or after).
    const long long shift = common::diffDays(dateOf(e.start->value), s.start);
    if (shift != 0) {
        // The weekday bits are rotated left within seven bits by the shift mod 7, kept
        // non-negative so that -1 becomes 6. Example: a rotation by 1 moves Saturday (bit 6) to
        // Sunday (bit 0).
        const int by = static_cast<int>(((shift % 7) + 7) % 7);
        days = ((days << by) | (days >> (7 - by))) & 0x7F;
    }
    // The timer rings from today on: the series must not begin after a day it would ring.
    for (common::Date d = options_.today; d < s.start; d = common::addDays(d, 1)) {
        if ((days & (1U << common::weekdayIndex(d))) != 0) {
            return false;
        }
    }
    s.repeat = Repeat::Weekly;
    s.weekdays = days;
    return true;
}

void Mapper::expand(const ReadEvent& e, const Local& start, long long minutes) {
    const icaltimetype dtstart = withZone(*e.start);
    std::vector<icaltimetype> excluded;
    for (const auto& x : e.exdates) {
        excluded.push_back(withZone(x));
    }
    for (const auto& o : cal_.events) {
        // Occurrences replaced by override events of the same UID are left out here, and run
        // handles the overrides themselves. A cancelled override is skipped there, so that
        // occurrence disappears entirely.
        if (o.recurrenceId && o.uid == e.uid && &o != &e) {
            excluded.push_back(withZone(*o.recurrenceId));
        }
    }
    const auto isExcluded = [&](const icaltimetype& t) {
        for (const auto& x : excluded) {
            // A date-valued exclusion removes every occurrence on that date, whatever its time.
            if (x.is_date ? icaltime_compare_date_only(t, x) == 0 : icaltime_compare(t, x) == 0) {
                return true;
            }
        }
        return false;
    };
    std::size_t count = 0;
    bool cut = false;
    common::Date first{};
    common::Date last{};
    const auto take = [&](const icaltimetype& t) {
        if (isExcluded(t)) {
            return;
        }
        Local l = toLocal(t, e.start->tzid);
        // Every occurrence takes the all-day flag of DTSTART.
        l.allDay = start.allDay;
        const EventShape s = shapeAt(e, l, minutes);
        // Occurrences that end before von or start after bis_ are skipped and not counted.
        if ((options_.von && s.end < *options_.von) || s.start > bis_) {
            return;
        }
        if (count >= kMaxOccurrences) {
            cut = true;
            return;
        }
        // first and last track the earliest and latest start, since RDATEs come after the rule's
        // dates and need not be in order.
        if (count == 0 || s.start < first) {
            first = s.start;
        }
        if (count == 0 || s.start > last) {
            last = s.start;
        }
        ++count;
        emit(e, s);
    };
    if (icalrecur_iterator* it = icalrecur_iterator_new(*e.rule, dtstart)) {
        for (std::size_t step = 0; step < kMaxSteps && !cut; ++step) {
            icaltimetype t = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(t)) {
                break;
            }
            // Each occurrence gets DTSTART's zone so that it converts and compares the same way
            // DTSTART does.
            t.zone = dtstart.zone;
            // The iterator yields occurrences in ascending order, so the first one past bis_ ends
            // the loop.
            if (toLocal(t, e.start->tzid).date() > bis_) {
                break;
            }
            take(t);
        }
        icalrecur_iterator_free(it);
    } else {
        // When the library cannot build an iterator for the rule, only DTSTART is taken.
        take(dtstart);
    }
    for (const auto& rd : e.rdates) {
        take(withZone(rd));
    }
    // The library takes a non-const pointer; the rule's text is quoted in the note.
    const char* rule = icalrecurrencetype_as_string(const_cast<icalrecurrencetype*>(&*e.rule));
    std::string note = "Serie „" + title(e) + "“ (Zeile " + std::to_string(e.line) + ", " + (rule ? rule : "") + ")";
    if (count == 0) {
        note += " hat im Zeitraum bis " + common::formatYmd(bis_) + " keinen Termin.";
    } else {
        note += " als " + std::to_string(count) + (count == 1 ? " einzelner Termin" : " einzelne Termine") +
                " eingetragen (" + common::formatYmd(first) + " bis " + common::formatYmd(last) + ")" +
                (cut ? ", nach " + std::to_string(kMaxOccurrences) + " Terminen abgebrochen." : ".");
    }
    out_.notes.push_back(std::move(note));
}

void Mapper::run() {
    std::set<std::string> overriddenUids;
    // A first pass collects the UIDs that have overrides, so keep also refuses a master that comes
    // before its overrides in the file.
    for (const auto& e : cal_.events) {
        if (e.recurrenceId && !e.uid.empty()) {
            overriddenUids.insert(e.uid);
        }
    }
    for (const auto& e : cal_.events) {
        // Counts every event read, cancelled and out-of-range ones included.
        ++out_.events;
        if (e.status == "CANCELLED") {
            ++cancelled_;
            continue;
        }
        const Local start = toLocal(*e.start);
        if (!common::isValidDate(start.date())) {
            ++outOfRange_;
            continue;
        }
        const long long minutes = durationMinutes(e, start);
        EventShape shape = shapeAt(e, start, minutes);
        // Without a rule, or as an override of one occurrence, the event is written as it stands,
        // plus one event of the same length for each RDATE.
        if (!e.rule || e.recurrenceId) {
            emit(e, shape);
            for (const auto& rd : e.rdates) {
                Local l = toLocal(rd);
                l.allDay = start.allDay;
                emit(e, shapeAt(e, l, minutes));
            }
            continue;
        }
        // keep may set repeat and weekdays on shape; when it refuses, the series is written out
        // date by date.
        if (keep(e, shape, overriddenUids.count(e.uid) != 0)) {
            emit(e, shape);
        } else {
            expand(e, start, minutes);
        }
    }
    // These remarks follow the reader's own notes, in this fixed order.
    if (cancelled_ > 0) {
        out_.notes.push_back(std::to_string(cancelled_) + " abgesagte Termine nicht übernommen.");
    }
    if (outOfRange_ > 0) {
        out_.notes.push_back(std::to_string(outOfRange_) +
                             " Termine außerhalb der Jahre 100 bis 9999 nicht übernommen.");
    }
    if (cal_.otherComponents > 0) {
        out_.notes.push_back(std::to_string(cal_.otherComponents) +
                             " Einträge, die keine Termine sind (Aufgaben, Notizen ...), nicht übernommen.");
    }
    if (duplicates_ > 0) {
        out_.notes.push_back(std::to_string(duplicates_) + " doppelte Zeilen nur einmal übernommen.");
    }
    if (replaced_ > 0) {
        out_.notes.push_back(std::to_string(replaced_) +
                             " Zeichen, die die Termindatei nicht speichern kann (Windows-1252), durch „?“ ersetzt.");
    }
}

}  // namespace

IcsImport importIcs(std::string_view bytes, const IcsImportOptions& options) {
    IcsImport out;
    ReadResult read = readCalendar(bytes);
    // On a read error only the error is returned, with no lines and no notes.
    if (read.error) {
        out.error = IcsError{read.error->line, read.error->message};
        return out;
    }
    out.notes = std::move(read.calendar.notes);
    Mapper(read.calendar, options, out).run();
    return out;
}

}  // namespace zudevav::ical
