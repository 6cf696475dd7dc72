#pragma once
// Reads an iCalendar file into the few things an import needs from each event, with the line
// number of everything it read, so a broken file can be reported at its line. The content lines
// are taken apart here (unfolding, BEGIN/END nesting); every value is read by libical.
#include <libical/ical.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zudevav::ical {

// A date or date-time as the file gives it: the value, its TZID parameter (empty for UTC and
// floating times) and its line.
struct ReadTime {
    icaltimetype value{};
    std::string tzid;
    int line = 0;
};

struct ReadEvent {
    int line = 0;  // BEGIN:VEVENT
    std::optional<ReadTime> start;
    std::optional<ReadTime> end;
    std::optional<icaldurationtype> duration;
    std::optional<ReadTime> recurrenceId;
    std::optional<icalrecurrencetype> rule;
    std::vector<ReadTime> exdates;
    std::vector<ReadTime> rdates;
    std::string uid;
    std::string summary;
    std::string location;
    std::string status;
    bool holiday = false;             // CATEGORIES holds "Feiertag"
    std::vector<std::string> zeilen;  // X-ZINDOR-ZEILE values
};

struct ZoneFree {
    void operator()(icaltimezone* z) const { icaltimezone_free(z, 1); }
};

struct ReadCalendar {
    std::vector<ReadEvent> events;
    std::map<std::string, std::unique_ptr<icaltimezone, ZoneFree>> zones;  // the file's VTIMEZONEs by TZID
    std::size_t otherComponents = 0;                                       // to-dos, journal entries ... (not imported)
    std::vector<std::string> notes;
};

struct ReadError {
    int line = 0;
    std::string message;  // German, without the line number
};

struct ReadResult {
    ReadCalendar calendar;
    std::optional<ReadError> error;
};

ReadResult readCalendar(std::string_view bytes);

}  // namespace zudevav::ical
