/*
 * Tests stepping a date or time text up or down at the cursor, the ring of weekday timer texts,
 * and the yearly and period markers added to or removed from a note.
 */
#include <gtest/gtest.h>

#include "zudevav/entrybar/markers.h"
#include "zudevav/entrybar/steppers.h"

namespace {

using namespace zudevav;

TEST(DateStepper, ByCursorPosition) {
    struct Case {
        const char* text;
        int cursor;
        int sign;
        const char* expected;
        DateLetter letter;
    };
    // Cursor 1–4 steps the year digit left of it, cursor 6–7 the month tens or units, and cursor
    // 9–10 the day tens or units. Cursor 0 counts as 10, and a cursor after a dash changes
    // nothing. A day that no longer exists is clamped: 2025-01-31 plus one month gives 2025-02-28.
    // The letter J, M or T is reported only for a units cursor. Steps at cursor 1, 2, 3, 6 and 9
    // report no letter.
    const Case cases[] = {
        {"2025-05-02", 1, +1, "3025-05-02", DateLetter::None},
        {"2025-05-02", 1, -1, "1025-05-02", DateLetter::None},
        {"2025-05-02", 2, +1, "2125-05-02", DateLetter::None},
        {"2025-05-02", 3, -1, "2015-05-02", DateLetter::None},
        {"2024-02-29", 4, +1, "2025-02-28", DateLetter::J},
        {"2025-01-31", 7, +1, "2025-02-28", DateLetter::M},
        {"2025-03-31", 6, +1, "2026-01-31", DateLetter::None},
        {"2025-12-31", 10, +1, "2026-01-01", DateLetter::T},
        {"2025-05-02", 9, -1, "2025-04-22", DateLetter::None},
        {"2025-05-02", 0, +1, "2025-05-03", DateLetter::T},  // a cursor at the start counts as the end
        {"2025-05-02", 5, +1, "2025-05-02", DateLetter::None},
        {"2025-05-02", 8, -1, "2025-05-02", DateLetter::None},
        {"9025-05-02", 1, +1, "9025-05-02", DateLetter::None},  // beyond 9999: unchanged
        {"0100-01-01", 10, -1, "0100-01-01", DateLetter::None},
        {"kein Datum", 10, +1, "kein Datum", DateLetter::None},
    };
    for (const auto& c : cases) {
        const DateStep step = stepDate(c.text, c.cursor, c.sign, false, false);
        EXPECT_EQ(step.text, c.expected) << c.text << " @" << c.cursor;
        EXPECT_EQ(step.letter, c.letter) << c.text << " @" << c.cursor;
        // changed is true exactly when the text differs.
        EXPECT_EQ(step.changed, std::string(c.text) != c.expected) << c.text << " @" << c.cursor;
    }
    // An ordinary step leaves the cursor where it was.
    EXPECT_EQ(stepDate("2025-05-02", 7, 1, false, false).cursor, 7);
}

TEST(DateStepper, WeeksWhenTheWeekIsChosen) {
    // With the week flag, the step is seven days (2025-05-02 minus 7 gives 2025-04-25), and the
    // cursor moves to the end, 10.
    const DateStep step = stepDate("2025-05-02", 4, -1, false, true);
    EXPECT_EQ(step.text, "2025-04-25");
    EXPECT_EQ(step.cursor, 10);
    EXPECT_EQ(step.letter, DateLetter::None);
}

TEST(DateStepper, TimerRing) {
    EXPECT_EQ(weekdayRing("So", +1), "MoDi");
    EXPECT_EQ(weekdayRing("Mo", -1), "So");
    EXPECT_EQ(weekdayRing("MoDi", -1), "Mo");
    EXPECT_EQ(weekdayRing("MoDiMiDoFrSaSo", +1), "Mo");
    EXPECT_EQ(weekdayRing("MoDiMiDoFrSaSo", -1), "MoDiMiDoFrSa");
    EXPECT_EQ(weekdayRing("Di", -1), "Mo");
    EXPECT_EQ(weekdayRing("FrSaSo", +1), "FrSaSo");
    // Walking the whole ring forward comes back to the start.
    std::string day = "Mo";
    // Thirteen forward steps bring "Mo" back, so the ring has 13 texts.
    for (int i = 0; i < 13; ++i) {
        day = weekdayRing(day, +1);
    }
    EXPECT_EQ(day, "Mo");
    // With the timer flag a weekday text steps through the ring, while a date still steps by one
    // day.
    const DateStep step = stepDate("Sa", 2, +1, true, false);
    EXPECT_EQ(step.text, "So");
    EXPECT_EQ(step.cursor, 2);
    EXPECT_EQ(stepDate("2025-05-02", 10, +1, true, false).text, "2025-05-03");  // a date still steps
}

TEST(TimeStepper, ByCursorAndRoundMidnight) {
    struct Case {
        const char* text;
        int cursor;
        int sign;
        const char* expected;
    };
    // Cursor 1 or 2 steps the hour tens or units, and cursor 4 or 5 the minute tens or units;
    // cursor 0 counts as 2. Both wrap at midnight: 23:55 plus 10 minutes gives 00:05, and 18:30
    // plus 10 hours gives 04:30.
    const Case cases[] = {
        {"00:05", 2, -1, "23:05"}, {"00:05", 0, -1, "23:05"}, {"23:55", 5, +1, "23:56"}, {"23:55", 4, +1, "00:05"},
        {"08:30", 1, +1, "18:30"}, {"18:30", 1, +1, "04:30"}, {"08:30", 3, +1, "08:30"}, {"abends", 2, +1, "abends"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stepTime(c.text, c.cursor, c.sign).text, c.expected) << c.text << " @" << c.cursor;
    }
    EXPECT_EQ(stepTime("00:05", 0, -1).cursor, 2);
}

TEST(Markers, YearlyTwiceLeavesNoStarAndPeriodsExcludeEachOther) {
    MarkerState s{"Geburtstag *Anna", false, false, false};
    // Turning yearly on puts '*' in front; turning it off removes every '*', the one inside the
    // note too.
    s = toggleYearly(s);
    EXPECT_EQ(s.note, "*Geburtstag *Anna");
    EXPECT_TRUE(s.yearly);
    s = toggleYearly(s);
    EXPECT_EQ(s.note, "Geburtstag Anna");
    EXPECT_FALSE(s.yearly);

    MarkerState p{"}Ferien", false, false, true};
    // Starting from an end marker, the period start swaps '}' for '{' and clears periodEnd.
    // Toggling again removes the marker, and the period end then adds '}'.
    p = togglePeriodStart(p);
    EXPECT_EQ(p.note, "{Ferien");
    EXPECT_TRUE(p.periodStart);
    EXPECT_FALSE(p.periodEnd);
    p = togglePeriodStart(p);
    EXPECT_EQ(p.note, "Ferien");
    p = togglePeriodEnd(p);
    EXPECT_EQ(p.note, "}Ferien");
    EXPECT_TRUE(p.periodEnd);
}

}  // namespace
