/*
 * Reads the bytes of an iCalendar file into a ReadCalendar and stops at the first error, which it
 * reports with the number of the physical line where it occurred. run() unfolds the text into
 * logical lines and checks the encoding, then feeds each line to contentLine(). contentLine()
 * keeps a stack of open BEGIN components and sends properties found directly inside a VEVENT to
 * eventProperty(). The VTIMEZONE lines it collects are handed to addZone() when their END arrives.
 * libical parses each value from the whole content line, so line splitting and nesting are checked
 * here while value syntax is checked by libical.
 */
#include "zudevav/icalendar/ics_reader.h"

#include <algorithm>
#include <cctype>

#include "common/case_fold.h"
#include "common/cp1252.h"
#include "common/utf8_check.h"
#include "zudevav/icalendar/event_shape.h"

namespace zudevav::ical {

namespace {

// The depth counts VCALENDAR itself, so at most 15 components can be nested inside it.
constexpr std::size_t kMaxDepth = 16;

struct LogicalLine {
    std::string text;
    // Folded continuation lines are appended to this entry's text without changing this number, so
    // errors point at the line where the property begins.
    int line = 0;  // the physical line it starts on
};

// Physical lines end at CR LF, LF or a lone CR; a line that begins with a blank or a TAB
// continues the one before it ("folding").
std::vector<LogicalLine> unfold(std::string_view text) {
    std::vector<LogicalLine> out;
    int number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(pos, end - pos);
        pos = end;
        // The CR is consumed first and then the LF, so CR LF is a single break. An LF followed by
        // a CR ends the line after the LF, and the CR then begins an empty line.
        if (pos < text.size() && text[pos] == '\r') {
            ++pos;
        }
        if (pos < text.size() && text[pos] == '\n') {
            ++pos;
        }
        ++number;
        // Only the single leading blank or TAB is removed. A continuation that appears before any
        // logical line exists is kept as a line of its own.
        if (!line.empty() && (line.front() == ' ' || line.front() == '\t') && !out.empty()) {
            out.back().text.append(line.substr(1));
        } else if (!line.empty()) {
            out.push_back({std::string(line), number});
        }
    }
    return out;
}

bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// Splits "NAME;PARAM=...:VALUE": the name in upper case and the position of the colon before
// the value; false when the line is no content line.
bool splitContentLine(std::string_view line, std::string& name, std::size_t& colon) {
    std::size_t i = 0;
    while (i < line.size() && isNameChar(line[i])) {
        ++i;
    }
    // The name must be followed directly by ';' or ':', so an empty name, a line that is only a
    // name, or a name followed by anything else is rejected.
    if (i == 0 || i == line.size() || (line[i] != ';' && line[i] != ':')) {
        return false;
    }
    name.assign(line.substr(0, i));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    // A ':' inside double quotes belongs to a parameter value. In DTSTART;TZID="A:B":20240101 the
    // colon returned is the one after the closing quote.
    bool quoted = false;
    for (; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ':' && !quoted) {
            colon = i;
            return true;
        }
    }
    return false;
}

// The day is checked against the length of its month, so 29 February passes only in leap years.
// Second 60 is allowed, and date-only values skip the clock check.
bool validTime(const icaltimetype& t) {
    if (icaltime_is_null_time(t) || t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > icaltime_days_in_month(t.month, t.year)) {
        return false;
    }
    return t.is_date ||
           (t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 60);
}

// Error messages show at most 40 bytes of the offending text and append "…" when the text is
// longer.
std::string shortened(std::string_view value) {
    constexpr std::size_t kShown = 40;
    return value.size() <= kShown ? std::string(value) : std::string(value.substr(0, kShown)) + "…";
}

struct PropertyFree {
    void operator()(icalproperty* p) const { icalproperty_free(p); }
};
using Property = std::unique_ptr<icalproperty, PropertyFree>;

class Reader {
  public:
    ReadResult run(std::string_view bytes);

  private:
    // Only the first error is kept, because later failures are consequences of it. The function
    // returns false so that callers can write "return fail(...)".
    bool fail(int line, std::string message) {
        if (!result_.error) {
            result_.error = ReadError{line, std::move(message)};
        }
        return false;
    }
    bool contentLine(const LogicalLine& l);
    bool eventProperty(const LogicalLine& l, const std::string& name, std::size_t colon);
    bool readTime(const LogicalLine& l, const std::string& name, std::string_view text, ReadTime& out);
    Property parse(const LogicalLine& l, const std::string& name, std::string_view text);
    void addZone();

    ReadResult result_;
    // stack_[0] is always VCALENDAR while a calendar is open, so a size of 2 means a component
    // sits directly inside the calendar.
    std::vector<std::pair<std::string, int>> stack_;  // open components and their BEGIN lines
    bool inCalendar_ = false;
    bool seenCalendar_ = false;
    // This points into calendar.events. It stays valid because events grows only at a depth-2
    // BEGIN, and that cannot happen while an event is open, since the event's END sets this back
    // to null.
    ReadEvent* event_ = nullptr;
    // This holds the raw lines of the open VTIMEZONE, from its BEGIN up to and including its END.
    // They are parsed as a whole in addZone().
    std::vector<std::string> zoneLines_;
    bool inZone_ = false;
};

// libical parses the complete line, parameters included. A null result records an error that
// quotes the text after the first colon, and the caller must then stop.
Property Reader::parse(const LogicalLine& l, const std::string& name, std::string_view text) {
    Property p(icalproperty_new_from_string(std::string(text).c_str()));
    if (!p) {
        const std::size_t colon = text.find(':');
        fail(l.line,
             name + " nicht lesbar: " + shortened(colon == std::string_view::npos ? text : text.substr(colon + 1)));
    }
    return p;
}

bool Reader::readTime(const LogicalLine& l, const std::string& name, std::string_view text, ReadTime& out) {
    const Property p = parse(l, name, text);
    if (!p) {
        return false;
    }
    // The getter must match the property name. Any name that is not listed falls to the RDATE
    // branch, where a period value is reduced to its start.
    icaltimetype t{};
    if (name == "DTSTART") {
        t = icalproperty_get_dtstart(p.get());
    } else if (name == "DTEND") {
        t = icalproperty_get_dtend(p.get());
    } else if (name == "RECURRENCE-ID") {
        t = icalproperty_get_recurrenceid(p.get());
    } else if (name == "EXDATE") {
        t = icalproperty_get_exdate(p.get());
    } else {
        const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p.get());
        t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
    }
    if (!validTime(t)) {
        const std::size_t colon = text.find(':');
        return fail(l.line, name + " ist kein gültiges Datum: " + shortened(text.substr(colon + 1)));
    }
    // out is written only after validation, so on failure it keeps whatever it held before.
    out.value = t;
    out.line = l.line;
    out.tzid.clear();
    if (icalparameter* tz = icalproperty_get_first_parameter(p.get(), ICAL_TZID_PARAMETER)) {
        out.tzid = icalparameter_get_tzid(tz);
    }
    return true;
}

// Properties that are not listed here are ignored, and so are all properties inside components
// nested in the event, such as alarms.
bool Reader::eventProperty(const LogicalLine& l, const std::string& name, std::size_t colon) {
    ReadEvent& e = *event_;
    const std::string_view value = std::string_view(l.text).substr(colon + 1);
    if (name == "DTSTART" || name == "DTEND" || name == "RECURRENCE-ID") {
        auto& slot = name == "DTSTART" ? e.start : name == "DTEND" ? e.end : e.recurrenceId;
        // The first DTSTART, DTEND or RECURRENCE-ID wins, and any repeat of it is skipped without
        // being parsed.
        if (slot) {
            return true;  // a second one is ignored
        }
        ReadTime t;
        if (!readTime(l, name, l.text, t)) {
            return false;
        }
        slot = t;
        return true;
    }
    if (name == "EXDATE" || name == "RDATE") {
        // A list of values: each is read as a property of its own.
        const std::string_view head = std::string_view(l.text).substr(0, colon + 1);
        // Each list item is parsed again with the line's name and parameters in front of it.
        // Example: EXDATE;TZID=X:20240101T100000,20240108T100000 is read as two EXDATE properties
        // that both carry TZID=X. Because the loop runs while pos <= size, an empty value or a
        // trailing comma yields an empty item.
        std::size_t pos = 0;
        while (pos <= value.size()) {
            std::size_t comma = value.find(',', pos);
            if (comma == std::string_view::npos) {
                comma = value.size();
            }
            ReadTime t;
            if (!readTime(l, name, std::string(head) + std::string(value.substr(pos, comma - pos)), t)) {
                return false;
            }
            (name == "EXDATE" ? e.exdates : e.rdates).push_back(t);
            pos = comma + 1;
        }
        return true;
    }
    // A DURATION that appears later replaces an earlier one, unlike the time properties and RRULE.
    if (name == "DURATION") {
        const Property p = parse(l, name, l.text);
        if (!p) {
            return false;
        }
        const icaldurationtype d = icalproperty_get_duration(p.get());
        if (icaldurationtype_is_bad_duration(d)) {
            return fail(l.line, "DURATION nicht lesbar: " + shortened(value));
        }
        e.duration = d;
        return true;
    }
    // libical signals an unreadable rule by returning no frequency rather than a null property, so
    // that case is turned into an error here.
    if (name == "RRULE") {
        if (e.rule) {
            return true;
        }
        const Property p = parse(l, name, l.text);
        if (!p) {
            return false;
        }
        const icalrecurrencetype r = icalproperty_get_rrule(p.get());
        if (r.freq == ICAL_NO_RECURRENCE) {
            return fail(l.line, "RRULE nicht lesbar: " + shortened(value));
        }
        e.rule = r;
        return true;
    }
    if (name == "SUMMARY" || name == "LOCATION" || name == "UID" || name == "X-ZINDOR-ZEILE") {
        std::string text;
        // An empty value becomes an empty string without being parsed. Otherwise libical's getter
        // returns the value after unescaping, and a null result is stored as "".
        if (!value.empty()) {
            const Property p = parse(l, name, l.text);
            if (!p) {
                return false;
            }
            const char* s = name == "SUMMARY"    ? icalproperty_get_summary(p.get())
                            : name == "LOCATION" ? icalproperty_get_location(p.get())
                            : name == "UID"      ? icalproperty_get_uid(p.get())
                                                 : icalproperty_get_x(p.get());
            text = s == nullptr ? "" : s;
        }
        // Every X-ZINDOR-ZEILE is kept, in file order, while SUMMARY, LOCATION and UID keep only
        // their last value.
        if (name == "X-ZINDOR-ZEILE") {
            e.zeilen.push_back(std::move(text));
        } else {
            (name == "SUMMARY" ? e.summary : name == "LOCATION" ? e.location : e.uid) = std::move(text);
        }
        return true;
    }
    // STATUS is not parsed by libical. Its raw value is only upper-cased, so any parameters before
    // the colon have no effect.
    if (name == "STATUS") {
        e.status = common::toUpper(value);
        return true;
    }
    if (name == "CATEGORIES") {
        // A comma list; "\," is a comma inside a category.
        std::size_t pos = 0;
        while (pos <= value.size()) {
            std::size_t comma = pos;
            // A comma is a separator unless a backslash precedes it. Example: "A,B\,C" splits into
            // "A" and "B\,C", and the backslash stays in the piece that is compared.
            while (comma < value.size() && !(value[comma] == ',' && (comma == 0 || value[comma - 1] != '\\'))) {
                ++comma;
            }
            // The category is compared case-insensitively and the event is flagged if any piece
            // matches. Categories that do not match are discarded.
            if (common::equalsIgnoreCase(value.substr(pos, comma - pos), kHolidayCategory)) {
                e.holiday = true;
            }
            pos = comma + 1;
        }
    }
    return true;
}

// Each collected line is terminated with CR LF so that libical receives a complete component text.
void Reader::addZone() {
    std::string text;
    for (const auto& l : zoneLines_) {
        text += l;
        text += "\r\n";
    }
    zoneLines_.clear();
    icalcomponent* c = icalparser_parse_string(text.c_str());
    if (c == nullptr) {
        return;
    }
    // A component that libical cannot parse, one that is not a VTIMEZONE, one without a TZID, or
    // one libical refuses as a zone is dropped without any error. Events that refer to it simply
    // find no entry under their TZID.
    if (icalcomponent_isa(c) != ICAL_VTIMEZONE_COMPONENT) {
        icalcomponent_free(c);
        return;
    }
    icalproperty* id = icalcomponent_get_first_property(c, ICAL_TZID_PROPERTY);
    const std::string tzid = id == nullptr || icalproperty_get_tzid(id) == nullptr ? "" : icalproperty_get_tzid(id);
    icaltimezone* zone = icaltimezone_new();
    if (tzid.empty() || icaltimezone_set_component(zone, c) == 0) {
        icaltimezone_free(zone, 1);
        icalcomponent_free(c);
        return;
    }
    // A second VTIMEZONE with the same TZID replaces the first, and the deleter frees the older
    // zone.
    result_.calendar.zones[tzid].reset(zone);
}

bool Reader::contentLine(const LogicalLine& l) {
    if (l.text.find('\0') != std::string::npos) {
        return fail(l.line, "Steuerzeichen (NUL) in der Zeile.");
    }
    // Until a calendar has begun, the line must be exactly BEGIN:VCALENDAR in any letter case.
    // Stray text, or that line with extra blanks, is rejected.
    if (!seenCalendar_ && common::toUpper(l.text) != "BEGIN:VCALENDAR") {
        return fail(l.line, "Keine iCalendar-Datei (BEGIN:VCALENDAR erwartet).");
    }
    std::string name;
    std::size_t colon = 0;
    if (!splitContentLine(l.text, name, colon)) {
        return fail(l.line, "Keine gültige iCalendar-Zeile: " + shortened(l.text));
    }
    const bool marker = name == "BEGIN" || name == "END";
    const std::string value = marker ? common::toUpper(std::string_view(l.text).substr(colon + 1)) : std::string();
    // After the first calendar ends, a further BEGIN:VCALENDAR opens another one, and its events
    // are added to the same result.
    if (!inCalendar_) {
        if (name != "BEGIN" || value != "VCALENDAR") {
            return fail(l.line, "Eintrag außerhalb von BEGIN:VCALENDAR … END:VCALENDAR.");
        }
        inCalendar_ = true;
        seenCalendar_ = true;
        stack_.push_back({value, l.line});
        return true;
    }
    // This runs before BEGIN and END are handled. The VTIMEZONE's own BEGIN is added in the BEGIN
    // branch, and its END is collected here because inZone_ is still true at that point.
    if (inZone_) {
        zoneLines_.push_back(l.text);
    }
    if (name == "BEGIN") {
        if (value.empty()) {
            return fail(l.line, "BEGIN ohne Namen.");
        }
        if (stack_.size() >= kMaxDepth) {
            return fail(l.line, "Zu tief verschachtelt.");
        }
        stack_.push_back({value, l.line});
        // Only components directly inside the calendar are classified. Components nested deeper,
        // such as STANDARD or VALARM, only add to the depth.
        if (stack_.size() == 2) {
            if (value == "VEVENT") {
                result_.calendar.events.push_back(ReadEvent{});
                event_ = &result_.calendar.events.back();
                event_->line = l.line;
            } else if (value == "VTIMEZONE") {
                inZone_ = true;
                zoneLines_.push_back(l.text);
            } else {
                ++result_.calendar.otherComponents;
            }
        }
        return true;
    }
    if (name == "END") {
        // The stack is never empty here, because inCalendar_ is true only while VCALENDAR is on
        // it. Both names are upper-cased, so BEGIN:vevent matches END:VEVENT.
        if (stack_.back().first != value) {
            return fail(l.line, "END:" + value + " passt nicht zu BEGIN:" + stack_.back().first + " in Zeile " +
                                    std::to_string(stack_.back().second) + ".");
        }
        stack_.pop_back();
        // When an event closes, it must have a DTSTART. The error is reported at the event's BEGIN
        // line, not at its END.
        if (stack_.size() == 1) {
            if (event_ != nullptr && !event_->start) {
                return fail(event_->line, "Termin ohne Beginn (DTSTART).");
            }
            event_ = nullptr;
            if (inZone_) {
                inZone_ = false;
                addZone();
            }
        } else if (stack_.empty()) {
            inCalendar_ = false;
        }
        return true;
    }
    if (event_ != nullptr && stack_.size() == 2) {
        return eventProperty(l, name, colon);
    }
    return true;
}

ReadResult Reader::run(std::string_view bytes) {
    // libical must report errors through its return values instead of aborting, because every
    // failed value is turned into an error here.
    icalerror_set_errors_are_fatal(0);
    // Three leading bytes are removed when they match this sequence. No other prefix is stripped.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    // Folding may cut a character of several bytes, so the text is checked once unfolded.
    auto lines = unfold(bytes);
    // The whole file is treated as Windows-1252 if any unfolded line is not well-formed UTF-8, so
    // mixed files are decoded entirely as Windows-1252.
    if (!std::all_of(lines.begin(), lines.end(),
                     [](const LogicalLine& l) { return common::utf8::isWellFormed(l.text); })) {
        for (auto& l : lines) {
            l.text = common::cp1252::decode(l.text);
        }
        result_.calendar.notes.push_back("Die Datei ist kein UTF-8; sie wurde als Windows-1252 gelesen.");
    }
    if (lines.empty()) {
        result_.error = ReadError{1, "Die Datei ist leer."};
        return std::move(result_);
    }
    for (const auto& l : lines) {
        if (!contentLine(l)) {
            return std::move(result_);
        }
    }
    // An unclosed component is reported at the start line of the last logical line, and the
    // message names the innermost open component and its BEGIN line.
    if (!stack_.empty()) {
        fail(lines.back().line, "END:" + stack_.back().first + " zu BEGIN:" + stack_.back().first + " in Zeile " +
                                    std::to_string(stack_.back().second) + " fehlt.");
    }
    return std::move(result_);
}

}  // namespace

// Each call uses a new Reader, because run() moves its result out and leaves the object spent.
ReadResult readCalendar(std::string_view bytes) {
    return Reader().run(bytes);
}

}  // namespace zudevav::ical
