/*
 * Checks the period list view: ZeitraumFiltern picks the rows of a day, week, month or year around
 * a chosen date from rows parsed by common::parseAppointments, and periodHeader, periodKey,
 * noteHeaderWithSun and periodCaptions build the texts shown above that list. Rows whose note
 * starts with an asterisk are moved into the shown year in the caller's row list and get their age
 * in cell 6, while rows whose date field holds weekday letters keep it. The filter takes an
 * optional callback that it asks during the scan; once the callback answers false, the result is
 * marked cancelled and keeps the rows found so far.
 */
#include <gtest/gtest.h>

#include "common/appointment_file.h"
#include "zudevav/lists/period_view.h"

namespace {

using common::makeDate;
using namespace zudevav;

// Parses the text as the appointment file with year as the loader's current year, leaves the
// second LoadOptions member empty and keeps only the parsed rows.
std::vector<common::AppointmentRecord> load(std::string_view text, int year) {
    return common::parseAppointments(text, common::LoadOptions{year, {}}).rows;
}

TEST(PeriodView, WeekHeaderAndWeeklyTimer) {
    auto all = load(
        "2025-04-30\t10:00\tMi\t2Q\t18KW\tIn der Woche\r\n"
        "2025-05-04\t10:00\tSo\t2Q\t19KW\tNächste Woche\r\n"
        "Fr\t14:00\tFr\t-Q\t-KW\tFreitags\r\n"
        "Mo\t14:00\tMo\t-Q\t-KW\tMontags\r\n",
        2025);
    // 2 May 2025 lies in calendar week 18, so the header is the year and the week number joined by
    // two blanks.
    EXPECT_EQ(periodHeader("2025-05-02", Period::Woche), "2025  18 KW");
    // Only the 30 April row and the Fr timer are taken. 4 May, a Sunday, already counts as the
    // next week, as the captions test below also shows, and the Mo timer is left out for the
    // chosen Friday.
    const auto week = ZeitraumFiltern(all, "2025-05-02", Period::Woche);
    ASSERT_EQ(week.rows.size(), 2u);
    EXPECT_EQ(week.rows[0].note(), "In der Woche");
    EXPECT_EQ(week.rows[1].date(), "Fr");
}

TEST(PeriodView, KeysOfTheFourPeriods) {
    EXPECT_EQ(periodHeader("2025-05-02", Period::Tag), "2025-05-02  Freitag");
    EXPECT_EQ(periodHeader("2025-05-02", Period::Monat), "2025-05  Mai");
    EXPECT_EQ(periodHeader("2025-05-02", Period::Jahr), "2025");
    // A date field made of weekday letters is returned as its own key, even for the year period.
    EXPECT_EQ(periodKey("MoDi", Period::Jahr), "MoDi");
    // The four times follow SA and SU in the order given, and the last flag picks the Sommerzeit
    // or MEZ suffix.
    EXPECT_EQ(noteHeaderWithSun("04:26", "05:11", "21:33", "22:18", true),
              "Notiz       SA 04:26 - 05:11 ... SU 21:33 - 22:18 Sommerzeit");
    EXPECT_EQ(noteHeaderWithSun("07:40", "08:20", "16:10", "16:50", false),
              "Notiz       SA 07:40 - 08:20 ... SU 16:10 - 16:50 MEZ");
}

TEST(PeriodView, BirthdayInTheMonthViewWithItsAge) {
    // Loaded while the entry bar showed 2024; the March 2025 view moves it into 2025.
    auto all = load("1970-03-15\t00:00\tSo\t1Q\t12KW\t*Geburtstag Anna\r\n2025-04-01\t\tDi\t2Q\t14KW\tApril\r\n", 2024);
    // Loaded with year 2024, the 1970 birthday is put into 2025 by the March 2025 filter, and its
    // age 2025 − 1970 = 55 lands in cell 6. The April row falls outside March.
    const auto march = ZeitraumFiltern(all, "2025-03-01", Period::Monat);
    ASSERT_EQ(march.rows.size(), 1u);
    EXPECT_EQ(march.rows[0].date(), "2025-03-15");
    EXPECT_EQ(march.rows[0].cell(6), "55");
    EXPECT_EQ(all[0].date(), "2025-03-15");  // the list of all rows carries the shown year too
}

TEST(PeriodView, YearlyRowsMoveOnlyBetweenRealDates) {
    auto all = load("2000-02-29\t00:00\tDi\t1Q\t09KW\t*Hochzeitstag\r\nMo\t08:00\tMo\t-Q\t-KW\t*Montags\r\n", 2024);
    // 29 February shown in a year without it is 28 February, as the loader does.
    const auto feb = ZeitraumFiltern(all, "2025-02-12", Period::Monat);
    ASSERT_EQ(feb.rows.size(), 1u);
    EXPECT_EQ(feb.rows[0].date(), "2025-02-28");
    // Age from 2000 to 2025 gives 25.
    EXPECT_EQ(feb.rows[0].cell(6), "25");
    // A weekday text in the date field (timer mode) leaves every date as it is.
    ZeitraumFiltern(all, "Di", Period::Jahr);
    // The row keeps the 2025 date that the February view gave it.
    EXPECT_EQ(all[0].date(), "2025-02-28");
    EXPECT_EQ(all[1].date(), "Mo");
}

TEST(PeriodView, StopsWhenAskedAndKeepsWhatItFound) {
    std::string text;
    for (int i = 0; i < 450; ++i) {
        text += "2025-05-02\t10:00\tFr\t2Q\t18KW\tZeile " + std::to_string(i) + "\r\n";
    }
    auto all = load(text, 2025);
    int calls = 0;
    // All 450 rows fall on the chosen day. The callback answers true on its first call and false
    // on its second, and the result then holds 200 of them.
    const auto result = ZeitraumFiltern(all, "2025-05-02", Period::Tag, [&] { return ++calls < 2; });
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.rows.size(), 200u);
}

TEST(PeriodView, Captions) {
    const auto today = makeDate(2025, 4, 29);  // a Tuesday
    struct Case {
        common::Date chosen;
        Period period;
        const char* datum;
        const char* heute;
    };
    // From Tuesday 29 April: 31 May lies 2 + 30 = 32 days ahead, 1 January 2027 lies 247 + 365 =
    // 612 days ahead, and 25 May, a Sunday, is 26 days and four weeks ahead, in week 22. Days up
    // to two away get names, and later ones show the weekday and the distance.
    const Case cases[] = {
        {makeDate(2025, 4, 29), Period::Tag, "+0 Tage", "Heute"},
        {makeDate(2025, 4, 30), Period::Tag, "+1 Tage", "Morgen"},
        {makeDate(2025, 5, 1), Period::Tag, "+2 Tage", "Übermorgen"},
        {makeDate(2025, 4, 28), Period::Tag, "-1 Tage", "Gestern"},
        {makeDate(2025, 4, 27), Period::Tag, "-2 Tage", "Vorgestern"},
        {makeDate(2025, 5, 2), Period::Tag, "+3 Tage", "Freitag   in 3 Tagen"},
        {makeDate(2025, 5, 2), Period::Woche, "+0 Kalenderwoche", "diese Woche"},
        {makeDate(2025, 5, 4), Period::Woche, "+1 Kalenderwoche", "nächste Woche"},
        {makeDate(2025, 4, 20), Period::Woche, "-1 Kalenderwoche", "vorherige Woche"},
        {makeDate(2025, 5, 31), Period::Monat, "+1 Monate", "Mai 2025   in 32 Tagen"},
        {makeDate(2027, 1, 1), Period::Jahr, "+2 Jahre", "2027   in 612 Tagen"},
        {makeDate(2025, 5, 25), Period::Woche, "+4 Kalenderwoche", "22 KW   in 26 Tagen"},
    };
    for (const auto& c : cases) {
        const auto captions = periodCaptions(today, c.chosen, c.period);
        EXPECT_EQ(captions.datum, c.datum);
        EXPECT_EQ(captions.heute, c.heute);
    }
    // weekdayInDays gives the same text as the day caption for a date three days ahead.
    EXPECT_EQ(weekdayInDays(today, makeDate(2025, 5, 2)), "Freitag   in 3 Tagen");
}

}  // namespace
