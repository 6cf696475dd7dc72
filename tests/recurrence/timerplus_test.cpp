/*
 * Tests `TimerplusBerechnen` without a dialog: the line format and the `neueingabe` record, the
 * default period, cleaning of time and note, stopping on pending input and the handling of
 * malformed patterns. `contextOn` fixes today and leaves the pump and dialogs unset. `linesOf`
 * splits the CR LF separated result for checks on single lines.
 */
#include "zudevav/recurrence/timerplus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/clock.h"
#include "common/date_format.h"
#include "platform/fake/scripted_dialogs.h"
#include "platform/fake/scripted_event_pump.h"

namespace {

using zudevav::recurrence::TimerplusBerechnen;
using zudevav::recurrence::TimerplusContext;

// Only today is set, so any test that needs a pump or dialogs must add them itself.
TimerplusContext contextOn(const char* today) {
    TimerplusContext c;
    c.heute = common::FixedClock(today).today();
    return c;
}

// Returns each piece that follows a CR LF; text before the first CR LF is dropped, and a trailing
// CR LF would add an empty last piece.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while ((pos = text.find("\r\n", pos)) != std::string::npos) {
        pos += 2;
        const std::size_t next = text.find("\r\n", pos);
        out.push_back(text.substr(pos, next == std::string::npos ? std::string::npos : next - pos));
    }
    return out;
}

// Dates in day.month.year form are accepted; the 36-character line plus its leading CR LF gives 38
// characters a line, so 76 characters hold the first two lines.
TEST(TimerplusBerechnen, LinesAreCrLfPrecededSixFieldsAndMarkedAsNew) {
    const auto r =
        TimerplusBerechnen("+2W", "00:00", "Treffen", false, "01.01.2010", "31.12.2010", contextOn("2025-05-02T09:05"));
    EXPECT_EQ(r.heading, "TIMERPLUS = +2010+2W");
    EXPECT_EQ(r.zeilen, 26u);
    EXPECT_EQ(r.text.substr(0, 76),
              "\r\n2010-01-15\t00:00\tFr\t1Q\t3KW\t+Treffen\r\n2010-01-29\t00:00\tFr\t1Q\t5KW\t+Treffen\r\n");
    // 1 January plus 26 steps of 14 days (364 days) is 31 December, marked as quarter 4 and week
    // 53.
    EXPECT_EQ(linesOf(r.text).back(), "2010-12-31\t00:00\tFr\t4Q\t53KW\t+Treffen");
    EXPECT_EQ(r.neueingabe.substr(0, 36), "2010-01-15+Treffen2010-01-29+Treffen");
    // Each record is a date (10 characters), "+" and "Treffen" (7 characters), so 18 characters
    // for each of the 26 lines.
    EXPECT_EQ(r.neueingabe.size(), 26u * 18u);
    EXPECT_FALSE(r.abgebrochen);
}

// An empty start, or one that is no date, falls back to today; an end that is missing, is no date,
// or lies before the start becomes 31 December of the start's year.
TEST(TimerplusBerechnen, ThePeriodDefaultsToTodayAndTheEndOfItsYear) {
    struct Case {
        const char* start;
        const char* end;
        const char* anfang;
        const char* ende;
    };
    const Case cases[] = {
        {"", "", "2025-05-02", "2025-12-31"},
        {"heute", "", "2025-05-02", "2025-12-31"},                 // a start that is no date: today
        {"2010-03-01", "Ende", "2010-03-01", "2010-12-31"},        // an end that is no date
        {"2010-03-01", "2010-02-28", "2010-03-01", "2010-12-31"},  // an end before the start
        {"15.03.2010", "2012-01-31", "2010-03-15", "2012-01-31"},
        {"2010-03-01", "2010-03-01", "2010-03-01", "2010-03-01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + ".." + c.end);
        const auto r = TimerplusBerechnen("+1T", "00:00", "x", false, c.start, c.end, contextOn("2025-05-02T09:05"));
        EXPECT_EQ(common::formatYmd(r.anfang), c.anfang);
        EXPECT_EQ(common::formatYmd(r.ende), c.ende);
        // "+1T" yields one line for each day after the start, so the line count is the serial
        // difference; a one-day period gives 0.
        EXPECT_EQ(r.zeilen, static_cast<std::size_t>(common::serialOf(r.ende) - common::serialOf(r.anfang)));
    }
}

// The time "7:5" is padded to "07:05"; in the note, CR LF and a lone LF each become "¶" and a tab
// becomes a space, so neither can split the line or a field.
TEST(TimerplusBerechnen, NoteAndTimeCannotBreakTheLine) {
    const auto r = TimerplusBerechnen("+6M+So", "7:5", "Chor\r\nprobe\tSaal\nB", false, "2010-01-01", "",
                                      contextOn("2025-05-02T09:05"));
    ASSERT_EQ(r.zeilen, 2u);
    EXPECT_EQ(linesOf(r.text)[0], "2010-06-06\t07:05\tSo\t2Q\t24KW\t+Chor¶probe Saal¶B");

    const auto odd =
        TimerplusBerechnen("+6M+So", "abends\t8", "", false, "2010-01-01", "", contextOn("2025-05-02T09:05"));
    // A time that is not hours and minutes is kept as text, with only its tab replaced.
    EXPECT_EQ(linesOf(odd.text)[0], "2010-06-06\tabends 8\tSo\t2Q\t24KW\t+");
}

TEST(TimerplusBerechnen, PendingInputAsksWhetherToGoOn) {
    platform::fake::ScriptedEventPump pump;
    // The pump reports pending input on its third call, so the third step is interrupted after two
    // lines have been made.
    pump.pendingOnCalls({3});
    platform::fake::ScriptedDialogs dialogs;
    dialogs.answer(platform::Answer::Cancel);
    auto context = contextOn("2025-05-02T09:05");
    context.pump = &pump;
    context.dialogs = &dialogs;
    // "+1T": every step gives a line, so two lines exist when the third step is interrupted.
    const auto cancelled = TimerplusBerechnen("+1T", "00:00", "a", false, "2010-01-01", "", context);
    EXPECT_TRUE(cancelled.abgebrochen);
    // Cancel empties the returned text and sets `abgebrochen`, while `neueingabe` still holds the
    // records made before the stop.
    EXPECT_EQ(cancelled.text, "");
    EXPECT_EQ(cancelled.neueingabe, "2010-01-02+a2010-01-03+a");  // marked as they were made
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Der Vorgang wurde durch eine Eingabe unterbrochen.\r\n\r\nWeiter?\r\n");
    EXPECT_EQ(dialogs.shown[0].buttons, platform::Buttons::OKCancel);
    EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::Question);
    EXPECT_EQ(pump.inputPendingCalls, 3u);

    platform::fake::ScriptedEventPump pump2;
    // Input shows up on calls 3 and 100; both prompts are answered OK, so the run reaches its end.
    pump2.pendingOnCalls({3, 100});
    platform::fake::ScriptedDialogs goOn;
    goOn.answer(platform::Answer::OK);
    goOn.answer(platform::Answer::OK);
    context.pump = &pump2;
    context.dialogs = &goOn;
    const auto goneOn = TimerplusBerechnen("+1T", "00:00", "a", false, "2010-01-01", "", context);
    EXPECT_FALSE(goneOn.abgebrochen);
    EXPECT_EQ(goneOn.zeilen, 364u);
    EXPECT_EQ(goOn.shown.size(), 2u);
    // 2010-01-01 to 2010-12-31 spans 364 days, which gives 364 lines and 365 pump checks.
    EXPECT_EQ(pump2.inputPendingCalls, 365u);  // one look per step: span + 1 steps, the last one ends the series
}

// Each of these yields no lines, yet the heading still starts with the start's year put in front;
// two entries are raw non-UTF-8 byte sequences.
TEST(TimerplusBerechnen, MalformedPatternsEndInNoLines) {
    const char* const patterns[] = {"",
                                    "+",
                                    "+999999999T",
                                    "Zahnarzt",
                                    "+0+0",
                                    "+2010+2011+2M+1So",
                                    "+1T+99999Fr",
                                    "++++++++",
                                    "+9999999999999999999999999W",
                                    "+\xff\xfe",
                                    "+1M+\xc3"};
    for (const char* p : patterns) {
        const auto r =
            TimerplusBerechnen(p, "00:00", "x", false, "2010-01-01", "2010-12-31", contextOn("2025-05-02T09:05"));
        EXPECT_EQ(r.text, "") << p;
        EXPECT_EQ(r.heading.rfind("TIMERPLUS = +2010+", 0), 0u) << p;
    }
}

}  // namespace
