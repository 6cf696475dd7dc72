/*
 * Turns an arrow click on a date or time field into that field's new text and the cursor position
 * to restore. Each function parses the field, steps it by the amount tied to the cursor position,
 * and re-formats it. Unparsable text and unknown positions leave the text unset, but a cursor is
 * always returned.
 */
#include "zudevav/recurrence/fenster/ziffern_schritt.h"

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"

namespace zudevav::recurrence {

// Positions 3 and 6 sit just right of a separator and 0 at the very start, so the cursor is moved
// to the nearest digit position left of them; the date and time positions that step all stay where
// they were.
int cursorNachSchritt(int p) {
    switch (p) {
        case 6:
            return 5;
        case 3:
        case 0:
            return 2;
        default:
            return p;
    }
}

// The cursor is computed before parsing, so even an unreadable field gets its cursor back.
ZiffernSchritt datumSchritt(std::string_view feld, int p, int richtung) {
    ZiffernSchritt s;
    s.cursor = cursorNachSchritt(p);
    const auto d = common::parseDate(feld);
    if (!d) {
        return s;
    }
    common::Date neu;
    switch (p) {
        case 1:
            neu = common::addDays(*d, 10 * richtung);
            break;
        case 2:
            neu = common::addDays(*d, richtung);
            break;
        case 4:
            neu = common::addMonths(*d, 10 * richtung);
            break;
        case 5:
            neu = common::addMonths(*d, richtung);
            break;
        case 7:
            neu = common::addYears(*d, 1000 * richtung);
            break;
        case 8:
            neu = common::addYears(*d, 100 * richtung);
            break;
        case 9:
            neu = common::addYears(*d, 10 * richtung);
            break;
        case 10:
            neu = common::addYears(*d, richtung);
            break;
        default:
            return s;
    }
    // A step that leaves the valid date range returns no text, so the caller keeps the old field
    // rather than an out-of-range date.
    if (common::isValidDate(neu)) {
        s.text = common::formatDdMmYyyy(neu);
    }
    return s;
}

ZiffernSchritt uhrSchritt(std::string_view feld, int p, int richtung) {
    ZiffernSchritt s;
    s.cursor = cursorNachSchritt(p);
    const auto t = common::parseTime(feld);
    if (!t) {
        return s;
    }
    int minuten = 0;
    switch (p) {
        case 1:
            minuten = 600;
            break;
        case 2:
            minuten = 60;
            break;
        case 4:
            minuten = 10;
            break;
        case 5:
            minuten = 1;
            break;
        default:
            return s;
    }
    constexpr int kTag = 24 * 60;
    // The double modulo keeps a backward step inside the day: 00:05 with p = 1 back gives 5 - 600
    // = -595, -595 % 1440 = -595, plus 1440 gives 845, so 14:05.
    const int neu = ((t->hour * 60 + t->minute + richtung * minuten) % kTag + kTag) % kTag;
    s.text = common::formatHhNn(common::Time{neu / 60, neu % 60, 0});
    return s;
}

}  // namespace zudevav::recurrence
