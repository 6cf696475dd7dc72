#pragma once
// The steppers of the entry bar: the date stepper by cursor position, the weekday ring of timer
// mode and the time stepper. Cursor positions count characters before the cursor (0 = start).
#include <string>
#include <string_view>

namespace zudevav {

// Which selector letter a step chooses: "J" (year), "M" (month), "T" (day), or none (all blue).
enum class DateLetter { None, J, M, T };

struct DateStep {
    std::string text;
    int cursor = 0;
    DateLetter letter = DateLetter::None;
    bool changed = false;  // false: the field stays as it was (no date, out of range, a "-" sign)
};

// One step of the date field, sign -1 (back) or +1 (forward).
//  - timerMode and the text no date: the weekday ring (weekdayRing), cursor at the end;
//  - weekChosen: +/- one week, cursor at the end;
//  - otherwise by the cursor (0 counts as the end): 1 1000 years, 2 100 years, 3 10 years,
//    4 one year ("J"), 6 10 months, 7 one month ("M"), 9 10 days, 10 one day ("T"); 5 and 8
//    (the "-" signs) do nothing. Month and year steps keep the day where it exists and take the
//    month's last day otherwise: 2025-01-31 + 1 month is 2025-02-28.
// A step that would leave the years 100 to 9999 leaves the field unchanged.
DateStep stepDate(std::string_view text, int cursor, int sign, bool timerMode, bool weekChosen);

// The ring of weekly timer texts: Mo Di Mi Do Fr Sa So MoDi MoDiMi ... MoDiMiDoFrSaSo, and back;
// "Mo" steps back to "So", "MoDi" back to "Mo". Any other text stays as it is.
std::string weekdayRing(std::string_view text, int sign);

struct TimeStep {
    std::string text;
    int cursor = 0;
    bool changed = false;
};

// One step of the time field: cursor 0 moves to 2; 1 ten hours, 2 one hour, 4 ten minutes,
// 5 one minute; 3 does nothing. The result wraps round midnight: 00:05 one hour back is 23:05.
TimeStep stepTime(std::string_view text, int cursor, int sign);

}  // namespace zudevav
