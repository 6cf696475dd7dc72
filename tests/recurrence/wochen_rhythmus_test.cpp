/*
 * Tests `Wochen_Rhythmus`, which lays a cycle of weekly rows over a scan that starts on a chosen
 * weekday. Week k of the cycle gives a line only when its row is switched on, and the line carries
 * that row's note. The scan starts from a start widened back by a week, so the weeks are counted
 * from there, and the end is taken from the input or falls back to the year's end. The tests check
 * the line format, how dates are parsed and bounded, note cleaning, stopping through a scripted
 * pump and dialogs, and days outside the calendar.
 */
#include "zudevav/recurrence/wochen_rhythmus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/scripted_dialogs.h"
#include "platform/fake/scripted_event_pump.h"

namespace {

using zudevav::recurrence::Interruption;
using zudevav::recurrence::Wochen_Rhythmus;
using zudevav::recurrence::WochenZeile;

// The weekday numbers as the expected lines show them: 0 gives Sundays, 1 Mondays, 3 Wednesdays, 5
// Fridays, 6 Saturdays.
constexpr int kMontag = 1;

// Row n gets the note "Notizen" plus n, counting from 1, with the given switch and a third field
// of 0.
std::vector<WochenZeile> cycle(std::initializer_list<bool> on) {
    std::vector<WochenZeile> rows;
    for (const bool a : on) {
        rows.push_back({a, "Notizen" + std::to_string(rows.size() + 1), 0});
    }
    return rows;
}

TEST(WochenRhythmus, FourWeekCycleCountsFromTheWidenedStart) {
    const auto rows = cycle({true, false, true, false});
    // Start 6 January widened back to Monday 4 January: weeks 1 and 3 are on, so the lines fall on
    // 4 and 18 January, then on 1 February as the cycle begins again, past the end date.
    EXPECT_EQ(Wochen_Rhythmus(rows, kMontag, "2010-01-06", "2010-01-31", "00:00", {}),
              "2010-01-04\t00:00\tMo\t1Q\t02KW\t+Notizen1\r\n"
              "2010-01-18\t00:00\tMo\t1Q\t04KW\t+Notizen3\r\n"
              "2010-02-01\t00:00\tMo\t1Q\t06KW\t+Notizen1\r\n");
}

TEST(WochenRhythmus, ScanLimitsAndBadDates) {
    struct Case {
        const char* start;
        const char* end;
        std::size_t lines;
        const char* first;  // date of the first line
        const char* last;
    };
    // Cycle of 1, switched on: every Sunday of the scan.
    const Case cases[] = {
        {"2010-01-06", "2010-01-31", 6, "2010-01-03", "2010-02-07"},
        {"06.01.2010", "31.01.2010", 6, "2010-01-03", "2010-02-07"},
        // An end that is no date or lies before the widened start: 31 December of the widened start's year.
        {"2010-03-10", "kein Datum", 43, "2010-03-07", "2010-12-26"},
        {"2010-01-03", "", 1, "2009-12-27", "2009-12-27"},
        {"2010-03-10", "2009-01-01", 43, "2010-03-07", "2010-12-26"},
        {"", "2010-12-31", 0, "", ""},
        {"Montag", "2010-12-31", 0, "", ""},
    };
    // Every case also runs on Sundays (weekday 0).
    const auto rows = cycle({true});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + ".." + c.end);
        std::vector<std::string> dates;
        const std::string out = Wochen_Rhythmus(rows, 0, c.start, c.end, "00:00", {});
        // Takes the first 10 characters of each CR LF ended line as its date; on empty output the
        // loop never runs.
        for (std::size_t p = 0; p < out.size(); p = out.find("\r\n", p) + 2) {
            dates.push_back(out.substr(p, 10));
        }
        ASSERT_EQ(dates.size(), c.lines);
        if (!dates.empty()) {
            EXPECT_EQ(dates.front(), c.first);
            EXPECT_EQ(dates.back(), c.last);
        }
    }
}

TEST(WochenRhythmus, NotesAndTimeStayInTheirFields) {
    std::vector<WochenZeile> rows = {{true, "Chor\r\nSaal\t2", 0}};
    // Start and end on 13 January give the Wednesdays 6, 13 and 20 January: a week before and a
    // week after are scanned as well; the time "19:5" is padded and the CR LF and tab in the note
    // are replaced.
    EXPECT_EQ(Wochen_Rhythmus(rows, 3, "2010-01-13", "2010-01-13", "19:5", {}),
              "2010-01-06\t19:05\tMi\t1Q\t02KW\t+Chor¶Saal 2\r\n"
              "2010-01-13\t19:05\tMi\t1Q\t03KW\t+Chor¶Saal 2\r\n"
              "2010-01-20\t19:05\tMi\t1Q\t04KW\t+Chor¶Saal 2\r\n");
}

TEST(WochenRhythmus, NoRowsNoLinesAndCancelKeepsTheLinesSoFar) {
    // An empty cycle yields an empty string rather than a failure.
    EXPECT_EQ(Wochen_Rhythmus({}, kMontag, "2010-01-01", "2010-12-31", "00:00", {}), "");

    platform::fake::ScriptedEventPump pump;
    // Input is reported on the tenth pump check; with Cancel, the lines for 26 December and 2
    // January are returned unchanged.
    pump.pendingOnCalls({10});
    platform::fake::ScriptedDialogs dialogs;
    dialogs.answer(platform::Answer::Cancel);
    const Interruption stop{&pump, &dialogs};
    // The scan begins on 2009-12-25; the tenth day (2010-01-03) is not scanned.
    EXPECT_EQ(Wochen_Rhythmus(cycle({true}), 6, "2010-01-01", "2010-12-31", "00:00", stop),
              "2009-12-26\t00:00\tSa\t4Q\t52KW\t+Notizen1\r\n2010-01-02\t00:00\tSa\t1Q\t01KW\t+Notizen1\r\n");
}

TEST(WochenRhythmus, DaysOutsideTheCalendarAreCountedButGetNoLine) {
    // 0099-12-25 (a Friday, week 1 of the cycle) lies before the year 100; 0100-01-01 is week 2.
    EXPECT_EQ(Wochen_Rhythmus(cycle({true, false}), 5, "0100-01-01", "0100-01-01", "00:00", {}),
              "0100-01-08\t00:00\tFr\t1Q\t02KW\t+Notizen1\r\n");
    // At the calendar's upper bound, the scan stops at 9999-12-31 and still gives that Friday its
    // line.
    EXPECT_EQ(Wochen_Rhythmus(cycle({true}), 5, "9999-12-30", "9999-12-31", "00:00", {}),
              "9999-12-24\t00:00\tFr\t4Q\t52KW\t+Notizen1\r\n"
              "9999-12-31\t00:00\tFr\t4Q\t53KW\t+Notizen1\r\n");
}

}  // namespace
