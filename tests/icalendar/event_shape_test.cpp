#include "zudevav/icalendar/event_shape.h"

#include <gtest/gtest.h>

#include "common/date_parse.h"

namespace {

using zudevav::ical::isPeriod;
using zudevav::ical::linesOf;
using zudevav::ical::noteFromTitle;
using zudevav::ical::Repeat;
using zudevav::ical::shapeOf;
using zudevav::ical::SourceLine;
using zudevav::ical::timerField;
using zudevav::ical::timerWeekdays;
using Lines = std::vector<SourceLine>;

const common::Date kToday = common::makeDate(2025, 5, 2);  // a Friday

TEST(EventShape, EveryMappedKindOfLineComesBackFromItsEvent) {
    const std::vector<Lines> cases = {
        {{"2025-05-02", "10:00", "Arzt"}},
        {{"2025-05-02", "00:00", "Arzt"}},
        {{"2025-05-02", "23:30", "Spät ins Bett"}},
        {{"1970-03-15", "00:00", "*Geburtstag Anna"}},
        {{"2000-02-29", "08:00", "*Schalttag"}},
        {{"MoDiMiDoFr", "07:00", "Aufstehen"}},
        {{"FrSaSo", "00:00", "Wochenende"}},
        {{"2025-04-18", "00:00", "#Karfreitag"}},
        {{"2025-03-05", "00:00", "#(Aschermittwoch)"}},
        {{"2025-07-01", "00:00", "{Ferien"}, {"2025-08-10", "00:00", "}Ferien"}},
        {{"2025-07-01", "10:00", "{Reise"}, {"2025-07-03", "18:00", "}Reise"}},
    };
    for (const auto& lines : cases) {
        const auto shape = shapeOf(lines, kToday);
        ASSERT_TRUE(shape) << lines.front().note;
        EXPECT_EQ(linesOf(*shape), lines) << lines.front().note;
    }
}

TEST(EventShape, LinesTheEventCannotSayAloneAreRecognised) {
    const std::vector<Lines> cases = {
        {{"2025-05-02", "", "ohne Uhrzeit"}},
        {{"SoMo", "07:00", "andere Reihenfolge"}},
        {{"Freitag", "07:00", "ausgeschrieben"}},
        {{"2025-05-02", "10:00", "{eintägig}"}},
        {{"2025-05-02", "10:00", "Ende }"}},
        {{"2025-07-01", "00:00", "{A"}, {"2025-07-01", "00:00", "}A"}},
        {{"2025-07-01", "00:00", "{Ferien"}, {"2025-08-10", "00:00", "}Ende der Ferien"}},
        {{"2025-07-01", "22:00", "{Nacht"}, {"2025-07-02", "06:00", "}Nacht"}},
        {{"2025-05-02", "10:00", "*"}},
    };
    for (const auto& lines : cases) {
        const auto shape = shapeOf(lines, kToday);
        ASSERT_TRUE(shape) << lines.front().note;
        EXPECT_NE(linesOf(*shape), lines) << lines.front().note;
    }
}

TEST(EventShape, LinesWithoutDateOrWeekdayHaveNoEvent) {
    EXPECT_FALSE(shapeOf({{"Urlaub", "10:00", "x"}}, kToday));
    EXPECT_FALSE(shapeOf({{"2025-02-30", "10:00", "x"}}, kToday));
}

TEST(EventShape, ATimerStartsOnItsFirstWeekdayFromTheGivenDay) {
    const auto shape = shapeOf({{"DiDo", "18:00", "Chor"}}, kToday);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->repeat, Repeat::Weekly);
    EXPECT_EQ(shape->start, common::makeDate(2025, 5, 6));
    EXPECT_EQ(shape->endTime, (common::Time{19, 0, 0}));
}

TEST(EventShape, PeriodsAreAllDayEventsOverDaysOrTimedOnesOfADayAndMore) {
    auto s = *shapeOf({{"2025-05-02", "10:00", "x"}}, kToday);
    EXPECT_FALSE(isPeriod(s));
    s.end = common::makeDate(2025, 5, 3);
    s.endTime = {9, 59, 0};
    EXPECT_FALSE(isPeriod(s));
    s.endTime = {10, 0, 0};
    EXPECT_TRUE(isPeriod(s));
}

TEST(EventShape, WeekdaysOfATimerFieldAsEveryReaderFindsThem) {
    EXPECT_EQ(timerWeekdays("MoDiMiDoFr"), 0b0111110u);
    EXPECT_EQ(timerWeekdays("Freitag"), 1u << 5);
    EXPECT_EQ(timerWeekdays("sa so"), 0b1000001u);
    EXPECT_EQ(timerWeekdays("Urlaub"), 0u);
    EXPECT_EQ(timerField(0b1111111u), "MoDiMiDoFrSaSo");
    EXPECT_EQ(timerField(timerWeekdays("SoFr")), "FrSo");
}

TEST(EventShape, ForeignTitlesCannotSetTheNoteMarkers) {
    struct Case {
        std::string title;
        std::string note;
        std::size_t replaced;
    };
    const std::vector<Case> cases = {
        {"Party {Haus}", "Party (Haus)", 0},
        {"*wichtig* Zahnarzt", "•wichtig* Zahnarzt", 0},
        {" *x", " •x", 0},
        {"zwei\r\nZeilen\tund Tab", "zwei¶Zeilen und Tab", 0},
        {"", "(ohne Titel)", 0},
        {"Zug \xF0\x9F\x9A\x86 nach Köln", "Zug ? nach Köln", 1},
        {"Grüße, Straße 5 € #3", "Grüße, Straße 5 € #3", 0},
    };
    for (const auto& c : cases) {
        std::size_t replaced = 0;
        EXPECT_EQ(noteFromTitle(c.title, &replaced), c.note);
        EXPECT_EQ(replaced, c.replaced) << c.title;
    }
}

}  // namespace
