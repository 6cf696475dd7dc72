/*
 * Tests for the date helpers: German formats for dates and times, Sunday-based and DIN week
 * numbers, day-of-year, quarter and weekday numbers, differences, month and year addition, and
 * parsing of date and time text. They also cover leadingNumber, which tells dates from timer
 * cells, and a FixedClock that moves forward and back across midnight and a year end.
 */
#include <gtest/gtest.h>

#include "common/clock.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"

namespace {

using namespace common;

// Short helper for building test dates through makeDate.
Date d(int y, int m, int day) {
    return makeDate(y, m, day);
}

TEST(DateFormat, GermanPatterns) {
    const Date friday = d(2025, 5, 2);
    EXPECT_EQ(formatYmd(friday), "2025-05-02");
    EXPECT_EQ(formatDdMmYyyy(friday), "02.05.2025");
    EXPECT_EQ(formatDdd(friday), "Fr");
    EXPECT_EQ(formatDddd(friday), "Freitag");
    EXPECT_EQ(formatMmmm(d(2025, 3, 1)), "März");
    EXPECT_EQ(formatMmm(friday), "Mai");
    EXPECT_EQ(formatLongDate(friday), "Freitag, 2. Mai 2025");
    EXPECT_EQ(formatYmd(d(100, 1, 1)), "0100-01-01");
    EXPECT_EQ(formatHhNn(Time{7, 5, 9}), "07:05");
    EXPECT_EQ(formatHhNnSs(Time{7, 5, 9}), "07:05:09");
    const char* names[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    for (int i = 0; i < 7; ++i) {
        // names is indexed from Sunday, so day 2 + i of January 2000 gets names[i].
        EXPECT_EQ(formatDdd(d(2000, 1, 2 + i)), names[i]);  // 2 January 2000 was a Sunday
    }
}

struct WeekCase {
    Date date;
    int sundayWeek;
    int dinWeek;
};

TEST(DateMath, SundayWeeksAndDinWeeks) {
    // weekOfYear starts a new week each Sunday, with week 1 holding 1 January. dinWeek uses DIN
    // weeks, so 3 January 2021 still belongs to week 53 of 2020.
    const WeekCase cases[] = {
        {d(2000, 1, 1), 1, 52},     // a Saturday: week 1 holds 1 January
        {d(2000, 1, 2), 2, 52},     // the next day, a Sunday, opens week 2
        {d(2000, 12, 31), 54, 52},  // a leap year that begins on a Saturday has 54 weeks
        {d(2021, 1, 3), 2, 53},    {d(2021, 1, 4), 2, 1},    {d(2024, 12, 30), 53, 1},
        {d(2025, 5, 2), 18, 18},   {d(1970, 3, 15), 12, 11},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(weekOfYear(c.date), c.sundayWeek) << formatYmd(c.date);
        EXPECT_EQ(dinWeek(c.date), c.dinWeek) << formatYmd(c.date);
    }
}

TEST(DateMath, DayOfYearQuarterAndWeekdayNumber) {
    EXPECT_EQ(dayOfYear(d(2024, 12, 31)), 366);
    EXPECT_EQ(dayOfYear(d(2025, 3, 1)), 60);
    EXPECT_EQ(quarterOf(d(2025, 3, 31)), 1);
    EXPECT_EQ(quarterOf(d(2025, 4, 1)), 2);
    EXPECT_EQ(quarterOf(d(2025, 12, 1)), 4);
    // Sunday counts as 1 and Saturday as 7.
    EXPECT_EQ(weekdayNumber(d(2000, 1, 2)), 1);
    EXPECT_EQ(weekdayNumber(d(2000, 1, 1)), 7);
}

TEST(DateMath, Differences) {
    // The result is the second date minus the first: 28 February to 1 March 2024 spans the leap
    // day, which gives 2.
    EXPECT_EQ(diffDays(d(2024, 2, 28), d(2024, 3, 1)), 2);
    EXPECT_EQ(diffDays(d(2025, 3, 1), d(2025, 2, 28)), -1);
    // Crossing a month or year boundary counts even when only one day passes. 31 December 1970 to
    // 1 January 2025 gives 2025 - 1970 = 55.
    EXPECT_EQ(diffMonths(d(2024, 12, 31), d(2025, 1, 1)), 1);
    EXPECT_EQ(diffYears(d(1970, 12, 31), d(2025, 1, 1)), 55);
    // 00:00 minus 23:59 is -1439 minutes; the result does not wrap to the next day.
    EXPECT_EQ(diffMinutes(Time{23, 59}, Time{0, 0}), -1439);
    // Sundays after the first date up to and including the second.
    EXPECT_EQ(diffSundayWeeks(d(2025, 5, 2), d(2025, 5, 4)), 1);   // Fri -> Sun
    EXPECT_EQ(diffSundayWeeks(d(2025, 5, 4), d(2025, 5, 10)), 0);  // Sun -> Sat
    EXPECT_EQ(diffSundayWeeks(d(2025, 5, 4), d(2025, 5, 11)), 1);
    EXPECT_EQ(diffSundayWeeks(d(2025, 5, 11), d(2025, 5, 4)), -1);
    EXPECT_EQ(diffSundayWeeks(d(2025, 5, 10), d(2025, 5, 3)), -1);
}

TEST(DateMath, AddingMonthsKeepsTheMonthEnd) {
    // When the target month is shorter, the day is clamped to its last day; 31 January plus one
    // month gives 28 February, or the 29th in 2024.
    EXPECT_EQ(addMonths(d(2025, 1, 31), 1), d(2025, 2, 28));
    EXPECT_EQ(addMonths(d(2024, 1, 31), 1), d(2024, 2, 29));
    EXPECT_EQ(addMonths(d(2025, 3, 31), -1), d(2025, 2, 28));
    EXPECT_EQ(addMonths(d(2025, 11, 15), 3), d(2026, 2, 15));
    EXPECT_EQ(addYears(d(2024, 2, 29), 1), d(2025, 2, 28));
    EXPECT_EQ(addDays(d(2024, 12, 31), 1), d(2025, 1, 1));
}

TEST(DateParse, AcceptedForms) {
    struct Case {
        const char* text;
        std::optional<Date> expected;
    };
    const Case cases[] = {
        {"2000-01-02", d(2000, 1, 2)}, {"02.01.2000", d(2000, 1, 2)},   {"2.1.2000", d(2000, 1, 2)},
        {" 2025-5-2 ", d(2025, 5, 2)}, {"1.3.25", d(2025, 3, 1)},       {"1.3.30", d(1930, 3, 1)},
        {"0100-01-01", d(100, 1, 1)},  {"31.12.9999", d(9999, 12, 31)}, {"2025-02-29", std::nullopt},
        {"31.04.2025", std::nullopt},  {"0099-12-31", std::nullopt},    {"10000-01-01", std::nullopt},
        {"2025-13-01", std::nullopt},  {"MoDi", std::nullopt},          {"", std::nullopt},
        {"2025-05-02x", std::nullopt}, {"1.2.", std::nullopt},          {"+2W+1Fr", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseDate(c.text), c.expected) << c.text;
    }
}

TEST(DateParse, Times) {
    EXPECT_EQ(parseTime("9:05"), (Time{9, 5, 0}));
    EXPECT_EQ(parseTime("09:05:30"), (Time{9, 5, 30}));
    EXPECT_EQ(parseTime("23:59"), (Time{23, 59, 0}));
    // Hours run from 0 to 23 and minutes from 0 to 59; a time needs its colon.
    EXPECT_FALSE(parseTime("24:00"));
    EXPECT_FALSE(parseTime("12:60"));
    EXPECT_FALSE(parseTime("1200"));
    EXPECT_FALSE(parseTime(""));
    EXPECT_EQ(parseDateTime("2025-05-02T09:05"), (DateTime{d(2025, 5, 2), Time{9, 5, 0}}));
}

TEST(DateParse, LeadingNumberTellsDatesFromTimers) {
    EXPECT_EQ(leadingNumber("2000-01-02"), 2000);
    // "02.01.2000" reads as 2.01: the first dot counts as a decimal point and the second one stops
    // the number.
    EXPECT_DOUBLE_EQ(leadingNumber("02.01.2000"), 2.01);
    // Blanks between digits are skipped, &H starts a hex number (1F = 31), and an exponent is
    // accepted. A result that overflows gives 0.
    EXPECT_EQ(leadingNumber(" 1 2 3x"), 123);
    EXPECT_EQ(leadingNumber("-5abc"), -5);
    EXPECT_EQ(leadingNumber("&H1F"), 31);
    EXPECT_EQ(leadingNumber("1e3"), 1000);
    EXPECT_EQ(leadingNumber("MoDiMiDoFr"), 0);
    EXPECT_EQ(leadingNumber(""), 0);
    EXPECT_EQ(leadingNumber("1e999"), 0);  // no infinity
    EXPECT_TRUE(beginsWithNumber("2.1.2000"));
    EXPECT_FALSE(beginsWithNumber("Freitag"));
    // "0000-01-01" starts with digits but counts as not beginning with a number, the same as text
    // whose leading number is 0.
    EXPECT_FALSE(beginsWithNumber("0000-01-01"));
}

TEST(Clock, FixedClockAdvancesOverMidnight) {
    FixedClock clock("2025-12-31T23:59:30");
    // 23:59:30 plus 45 s is 00:00:15 on 1 January 2026. Going back 30 s gives 23:59:45 on 31
    // December, and today() follows the date back.
    clock.advance(std::chrono::seconds(45));
    EXPECT_EQ(clock.now(), (DateTime{d(2026, 1, 1), Time{0, 0, 15}}));
    clock.advance(std::chrono::seconds(-30));
    EXPECT_EQ(clock.now(), (DateTime{d(2025, 12, 31), Time{23, 59, 45}}));
    EXPECT_EQ(clock.today(), d(2025, 12, 31));
}

}  // namespace
