#pragma once
// Digit stepping of the Timerplus window's date and time fields: an arrow click changes the part
// of the field left of the cursor.
//
//   date "dd.mm.yyyy", cursor p: 1 -> 10 days, 2 -> 1 day, 4 -> 10 months, 5 -> 1 month,
//                                7 -> 1000 years, 8 -> 100 years, 9 -> 10 years, 10 -> 1 year
//   time "hh:nn", cursor p:      1 -> 10 hours, 2 -> 1 hour, 4 -> 10 minutes, 5 -> 1 minute
//
// "15.03.2010" with p = 10 forward gives "15.03.2011"; "23:55" with p = 2 forward gives "00:55".
// At any other position, for a field that holds no date (time), and for a step that would leave
// the years 100 to 9999, the field stays as it is.
#include <optional>
#include <string>
#include <string_view>

namespace zudevav::recurrence {

struct ZiffernSchritt {
    std::optional<std::string> text;  // the field's new text; none: unchanged
    int cursor = 0;                   // where the cursor goes back
};

// richtung: +1 forward, -1 back.
ZiffernSchritt datumSchritt(std::string_view feld, int p, int richtung);
ZiffernSchritt uhrSchritt(std::string_view feld, int p, int richtung);

// The cursor after a step: p, but 6 becomes 5, 3 becomes 2 and 0 becomes 2.
int cursorNachSchritt(int p);

}  // namespace zudevav::recurrence
