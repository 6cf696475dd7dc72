#pragma once
// The warnings the alarm program rings: 60, 30 and 15 minutes before each timed appointment of
// today's and tomorrow's lists and at its time. Every warning rings once, in the first minute step
// that reaches its minute, also when the timer was held up (a message box, a sleeping computer)
// and also while an earlier appointment is still to come:
//   10:00 Zahnarzt, 10:02 Bank; minutes 08:59..09:00 -> 09:00 (60) Zahnarzt
//                               minutes 09:01..09:02 -> 09:02 (60) Bank
//                               minutes 09:29..09:32 -> 09:30 (30) Zahnarzt, 09:32 (30) Bank
#include <string>
#include <vector>

#include "alarm/watcher/day_lists.h"

namespace pendix {

struct Warning {
    std::string stamp;     // the appointment: "yyyy-mm-dd hh:nn"
    int lead = 0;          // 60, 30, 15 or 0 minutes before it
    std::string caption;   // "Fr 10:00 Zahnarzt"
    long long minute = 0;  // the warning's minute (minuteNumber)
    bool holiday = false;  // the note begins with "#" ("Feiertagemelden" decides whether it rings)
    bool operator==(const Warning&) const = default;
};

// Every warning of the timed rows of both lists, found when a minute step asks. The schedule keeps
// the timed rows (views into the lists, 32 bytes each) ordered by minute, made once when the lists
// are built; a minute step finds its warnings by a binary search for each lead time: it costs the
// same for a day of 20 000 appointments. The lists must outlive the schedule; a note changed or a
// list sorted afterwards leaves the warnings as they were made.
class WarningSchedule {
  public:
    WarningSchedule() = default;
    WarningSchedule(const DayList& today, const DayList& tomorrow);
    // A list that is gone when the warnings are asked for cannot make them.
    WarningSchedule(DayList&& today, const DayList& tomorrow) = delete;
    WarningSchedule(const DayList& today, DayList&& tomorrow) = delete;

    // The warnings whose minute lies in [fromMinute, toMinute], ordered by minute and, within a
    // minute, nearest appointment first. With feiertageMelden false a row whose note begins with
    // "#" never rings.
    std::vector<Warning> due(long long fromMinute, long long toMinute, bool feiertageMelden) const;

  private:
    struct Appointment {
        long long minute = 0;
        ListRow row;
    };
    std::vector<Appointment> appointments_;  // by minute, then caption
};

// The warning a reminder shows when several are due together: the latest, the nearest appointment
// on a tie. warnings must not be empty.
const Warning& shownWarning(const std::vector<Warning>& warnings);

// The other warnings listed under the reminder, one line each: "09:00  In 60 Minuten: Fr 10:00
// Zahnarzt" ("Jetzt:" for the appointment's own minute); empty without others.
std::string otherWarningsText(const std::vector<Warning>& warnings, const Warning& shown);

}  // namespace pendix
