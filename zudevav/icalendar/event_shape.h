#pragma once
// What an iCalendar event says, in the terms of the appointment file: its start and end in local
// (Europe/Berlin) time, whether it repeats every year or on weekdays, and its title. Export and
// import both go through this one description, so a line written out and read back maps the same
// way in both directions:
//
//   2025-05-02 10:00 Arzt              <->  timed event 10:00-11:00, "Arzt"
//   2025-05-02 00:00 Arzt              <->  all-day event on 2 May, "Arzt"
//   1970-03-15 00:00 *Geburtstag Anna  <->  all-day event, every year, "Geburtstag Anna"
//   MoDiMiDoFr 07:00 Aufstehen         <->  07:00 every Monday to Friday, "Aufstehen"
//   2025-07-01 {Ferien / 2025-08-10 }Ferien  <->  all-day event 1 July to 10 August, "Ferien"
//   2025-04-18 00:00 #Karfreitag       <->  all-day event "Karfreitag" in the category "Feiertag"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_types.h"

namespace zudevav::ical {

enum class Repeat { None, Yearly, Weekly };

struct EventShape {
    Repeat repeat = Repeat::None;
    bool allDay = true;
    common::Date start{};
    common::Time startTime{};  // 00:00 for an all-day event
    common::Date end{};        // all-day: the last day (inclusive); timed: the day the event ends
    common::Time endTime{};
    unsigned weekdays = 0;  // Weekly: bit 0 = Sunday .. bit 6 = Saturday
    std::string summary;
    bool holiday = false;  // the category "Feiertag": a computed holiday ("#" note)

    bool operator==(const EventShape&) const = default;
};

// One line of the appointment file reduced to what an event carries: the date field
// ("yyyy-mm-dd", or the weekday letters of a timer), the time field and the note.
struct SourceLine {
    std::string date;
    std::string time;
    std::string note;
    bool operator==(const SourceLine&) const = default;
};

// The category that marks holiday events.
inline constexpr std::string_view kHolidayCategory = "Feiertag";
// Title of an event that has none (a line needs a note).
inline constexpr std::string_view kUntitled = "(ohne Titel)";

// The weekdays a timer field names, by the rule every reader of the file uses: the field in lower
// case contains the weekday's two letters ("MoDiMiDoFr", "FrSaSo", "Freitag" -> Friday).
unsigned timerWeekdays(std::string_view field);
// The timer field of a set of weekdays, Monday first: Monday to Friday gives "MoDiMiDoFr".
std::string timerField(unsigned weekdays);

// The note a title becomes. The note's own markers are kept out of foreign text: "{" and "}"
// (period brackets) become "(" and ")", a "*" among the first two characters (yearly marker)
// becomes "•", line breaks become "¶", TABs blanks, and characters the appointment file cannot
// hold (it is Windows-1252) become "?" (counted in replaced when given). An empty title gives
// "(ohne Titel)".
std::string noteFromTitle(std::string_view title, std::size_t* replaced = nullptr);

// Whether an event is a period on import: an all-day event over more than one day, or a timed
// one of 24 hours or more.
bool isPeriod(const EventShape& shape);

// The lines an event gives on import: one line, two lines for a period (an all-day event over
// more than one day, or a timed one of 24 hours or more), or a timer or yearly line.
std::vector<SourceLine> linesOf(const EventShape& shape);

// The event exported for lines of the appointment file (one line, or the start and end line of a
// period). weekStart is the first day a timer's event may start (its first weekday on or after
// it). nullopt when the lines name no date or no weekday.
std::optional<EventShape> shapeOf(const std::vector<SourceLine>& lines, const common::Date& weekStart);

// Whether two events read the same: a weekly event's start day depends on the day of the export
// and is not compared.
bool sameEvent(const EventShape& a, const EventShape& b);

}  // namespace zudevav::ical
