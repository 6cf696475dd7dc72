#include <gtest/gtest.h>

#include <vector>

#include "common/appointment_record.h"
#include "common/date_types.h"
#include "zudevav/calendar/tagestabelle.h"

namespace {

using common::AppointmentRecord;
using common::makeDate;
using zudevav::TagestabelleFuellen;

AppointmentRecord Termin(std::string_view date, std::string_view time, std::string_view note) {
    return AppointmentRecord{date, time, "", "", "", note};
}

TEST(TagestabelleFuellen, OneRowPerDayWithWeekdayAndTwoDigitWeek) {
    const auto t = TagestabelleFuellen({}, 2024, makeDate(2024, 1, 1));
    ASSERT_EQ(t.zeilen.size(), 366u);
    EXPECT_EQ(t.zeilen[0].wochentag, "Mo");
    EXPECT_EQ(t.zeilen[0].woche, "01KW");
    EXPECT_EQ(t.zeilen[365].datum, makeDate(2024, 12, 31));
    EXPECT_EQ(t.zeilen[365].woche, "53KW");
    EXPECT_EQ(TagestabelleFuellen({}, 2025, makeDate(2024, 1, 1)).zeilen.size(), 365u);
}

TEST(TagestabelleFuellen, EntriesOfTheYearInListOrderARepeatMovesToTheEnd) {
    const std::vector<AppointmentRecord> rows{
        Termin("2024-05-02", "10:00", "Arzt"),           Termin("2024-05-02", "12:00", "Essen"),
        Termin("2024-05-02", "10:00", "Arzt"),           Termin("2023-05-02", "10:00", "Vorjahr"),
        Termin("2024-05-02", "", "Kleiner <b> & gross"), Termin("2024-13-02", "10:00", "kein Datum"),
    };
    const auto t = TagestabelleFuellen(rows, 2024, makeDate(2024, 1, 1));
    // The first "Arzt" leaves a blank where it stood.
    EXPECT_EQ(t.tagestext(122), "  12:00 Essen&& 10:00 Arzt&&  Kleiner &lt;b&gt; &amp; gross&&");
    EXPECT_EQ(t.tagestext(121), "");
}

TEST(TagestabelleFuellen, PiecesWithTheSameTextAreOnePiece) {
    // A time field that is no time keeps its text: "a b" + "c" reads as "a" + "b c".
    const std::vector<AppointmentRecord> rows{Termin("2024-05-02", "a b", "c"), Termin("2024-05-02", "a", "b c"),
                                              Termin("2024-05-03", "a", "b c")};
    const auto t = TagestabelleFuellen(rows, 2024, makeDate(2024, 1, 1));
    EXPECT_EQ(t.tagestext(122), "  a b c&&");
    EXPECT_EQ(t.zeilen[123].teile, std::vector<std::uint32_t>{1});  // the same piece
    EXPECT_EQ(t.teile.size(), 2u);                                  // the blank and the piece
}

TEST(TagestabelleFuellen, TimersFromTodaysDayNumberOnMatchingWeekdays) {
    const std::vector<AppointmentRecord> rows{Termin("FrSa", "14:00", "Markt"), Termin("Freitag", "14:00", "Markt")};
    // Today 2025-01-10 is day 10: in 2024 the timers start on day 10 too (Wednesday 10 January).
    const auto t = TagestabelleFuellen(rows, 2024, makeDate(2025, 1, 10));
    EXPECT_EQ(t.tagestext(4), "");  // Friday 5 January: before day 10
    // Friday 12 January: both timers give the same piece, which stands once (after a blank).
    EXPECT_EQ(t.tagestext(11), "  &&Timer14:00 Markt&&");
    EXPECT_EQ(t.tagestext(12), " &&Timer14:00 Markt&&");  // Saturday
    EXPECT_EQ(t.tagestext(13), "");
}

TEST(TagestabelleFuellen, PeriodDepthCountsBracesAndTheYearBefore) {
    struct Fall {
        std::vector<AppointmentRecord> rows;
        std::vector<int> tiefe;  // days 1 to 6
        bool offen;
    };
    const std::vector<Fall> faelle{
        // Opened in December of the year before: open from 1 January until its end day.
        {{Termin("2023-12-20", "", "{Ferien"), Termin("2024-01-03", "", "}Ferien")}, {1, 1, 1, 0, 0, 0}, false},
        // Nested periods and one that stays open.
        {{Termin("2024-01-02", "", "{A"), Termin("2024-01-03", "", "{B"), Termin("2024-01-04", "", "}B")},
         {0, 1, 2, 2, 1, 1},
         true},
        // More ends than starts never go below zero.
        {{Termin("2023-03-01", "", "}alt"), Termin("2024-01-02", "", "{neu}")}, {0, 1, 0, 0, 0, 0}, false},
        // A brace in a time field that is no time counts as well.
        {{Termin("2024-01-03", "{", "Beginn"), Termin("2024-01-05", "}", "Ende")}, {0, 0, 1, 1, 1, 0}, false},
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const auto t = TagestabelleFuellen(faelle[i].rows, 2024, makeDate(2024, 1, 1));
        for (std::size_t d = 0; d < faelle[i].tiefe.size(); ++d) {
            EXPECT_EQ(t.zeilen[d].tiefe, faelle[i].tiefe[d]) << "case " << i << " day " << d + 1;
        }
        EXPECT_EQ(t.zeitraumOffen, faelle[i].offen) << "case " << i;
    }
}

}  // namespace
