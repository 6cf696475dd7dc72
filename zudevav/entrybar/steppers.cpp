/*
 * Steps the entry bar's date and time fields one unit back or forward and reports the new text,
 * the cursor and which selector letter to light. The date stepper picks the unit by cursor
 * position. When timer mode holds a text that is no date, it falls back to the weekday ring, and
 * it writes a result only if it passes isValidDate. The time stepper wraps modulo one day.
 */
#include "zudevav/entrybar/steppers.h"

#include <array>

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/utf8.h"

namespace zudevav {

namespace {

// Single days in week order, then growing runs from Monday; forward from the last entry wraps to
// "Mo".
constexpr std::array<std::string_view, 13> kRing = {
    "Mo",
    "Di",
    "Mi",
    "Do",
    "Fr",
    "Sa",
    "So",
    "MoDi",
    "MoDiMi",
    "MoDiMiDo",
    "MoDiMiDoFr",
    "MoDiMiDoFrSa",
    "MoDiMiDoFrSaSo",
};

}  // namespace

std::string weekdayRing(std::string_view text, int sign) {
    for (std::size_t i = 0; i < kRing.size(); ++i) {
        if (kRing[i] != text) {
            continue;
        }
        if (sign > 0) {
            return std::string(kRing[(i + 1) % kRing.size()]);
        }
        // Back: "Mo" gives "So", "MoDi" gives "Mo"; otherwise the previous one of the ring.
        if (text == "Mo") {
            return "So";
        }
        if (text == "MoDi") {
            return "Mo";
        }
        // i is at least 1 here: index 0 is "Mo", handled above, so i - 1 never underflows.
        return std::string(kRing[i - 1]);
    }
    return std::string(text);
}

DateStep stepDate(std::string_view text, int cursor, int sign, bool timerMode, bool weekChosen) {
    DateStep step{std::string(text), cursor, DateLetter::None, false};
    const auto date = common::parseDate(text);
    const int length = static_cast<int>(common::utf8::length(text));
    if (timerMode && !date) {
        step.text = weekdayRing(text, sign);
        step.cursor = static_cast<int>(common::utf8::length(step.text));
        // Only in this branch is changed decided by comparing texts, so a text outside the ring
        // comes back unchanged with the cursor at its end.
        step.changed = step.text != text;
        return step;
    }
    if (!date) {
        return step;
    }
    common::Date next = *date;
    if (weekChosen) {
        next = common::addDays(*date, 7LL * sign);
        step.cursor = 10;
    } else {
        // For a full "yyyy-mm-dd" text the length is 10, so a cursor at the start steps one day.
        if (cursor == 0) {
            cursor = length;
        }
        step.cursor = cursor;
        switch (cursor) {
            case 1:
                next = common::addYears(*date, 1000LL * sign);
                break;
            case 2:
                next = common::addYears(*date, 100LL * sign);
                break;
            case 3:
                next = common::addYears(*date, 10LL * sign);
                break;
            case 4:
                next = common::addYears(*date, sign);
                step.letter = DateLetter::J;
                break;
            case 6:
                next = common::addMonths(*date, 10LL * sign);
                break;
            case 7:
                next = common::addMonths(*date, sign);
                step.letter = DateLetter::M;
                break;
            case 9:
                next = common::addDays(*date, 10LL * sign);
                break;
            case 10:
                next = common::addDays(*date, sign);
                step.letter = DateLetter::T;
                break;
            default:
                return step;  // the "-" signs and positions past the date
        }
    }
    // An out-of-range result keeps the old text and the moved cursor but clears the letter, so no
    // selector stays lit.
    if (!common::isValidDate(next)) {
        step.letter = DateLetter::None;
        return step;
    }
    step.text = common::formatYmd(next);
    step.changed = true;
    return step;
}

TimeStep stepTime(std::string_view text, int cursor, int sign) {
    TimeStep step{std::string(text), cursor == 0 ? 2 : cursor, false};
    const auto time = common::parseTime(text);
    if (!time) {
        return step;
    }
    int minutes = 0;
    switch (step.cursor) {
        case 1:
            minutes = 600;
            break;
        case 2:
            minutes = 60;
            break;
        case 4:
            minutes = 10;
            break;
        case 5:
            minutes = 1;
            break;
        default:
            return step;
    }
    // C++ % keeps the sign of the dividend, hence the correction below; 23:50 plus 10 minutes
    // gives 1440 % 1440 = 0, which is 00:00, and 20:00 plus ten hours gives 1800 % 1440 = 360,
    // which is 06:00.
    int total = (time->hour * 60 + time->minute + sign * minutes) % 1440;
    if (total < 0) {
        total += 1440;
    }
    step.text = common::formatHhNn(common::Time{total / 60, total % 60, 0});
    step.changed = true;
    return step;
}

}  // namespace zudevav
