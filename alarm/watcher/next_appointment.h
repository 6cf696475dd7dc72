#pragma once
// The next appointment (Aktueller_Termin) and the reminder message.
//
// Today's list is sorted by time; every timed row whose minute has passed gets its check mark, the
// others make up the upcoming text, and the first of them is the next appointment. When today has
// none, tomorrow's list is searched the same way. (Which warnings ring: alarm/watcher/warnings.h.)
#include <string>
#include <string_view>

#include "alarm/watcher/day_lists.h"
#include "common/date_types.h"

namespace pendix {

struct NextAppointment {
    std::string stamp;    // "yyyy-mm-dd hh:nn", empty when there is none
    std::string caption;  // "Fr 10:00 Zahnarzt"
    std::string note;
    // Per row: line break, weekday, TAB, time, TAB, note; only the first rows when they already make
    // a text longer than the reminder message shows (reminderText cuts it to 500 characters).
    std::string upcoming;
    // The row of today's list to select (the next appointment's, else the last row; -1 for an
    // empty list) and the row to scroll into view (two below the selected one when it exists).
    int selectedRow = -1;
    int visibleRow = -1;
};

// Sorts both lists by time, sets the check marks and finds the next appointment. With
// feiertageMelden false a row whose note begins with "#" never counts as timed.
NextAppointment findNextAppointment(DayList& today, DayList& tomorrow, const common::DateTime& now,
                                    bool feiertageMelden);

// The minutes of a date and time counted from 1970 (whole minutes, seconds dropped).
long long minuteNumber(const common::DateTime& t);

// Whether the stamp lies in a minute before now's; a stamp that does not read as a date and time
// counts as past.
bool stampIsPast(std::string_view stamp, const common::DateTime& now);

// The reminder message: "In 30 Minunten..." (as the program has always spelt it), the upcoming
// text (cut to 500 characters followed by "..."), three line breaks and the lead times.
std::string reminderText(int lead, std::string_view upcoming);

// The title of the reminder message: "AlmarekWECKER - Erinnerung".
std::string reminderTitle();

}  // namespace pendix
