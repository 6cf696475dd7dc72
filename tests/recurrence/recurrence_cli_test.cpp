/*
 * Runs the zindor command line through `runZindor` and checks its exit code, standard output and
 * error output. `timerplus` prints a heading and then one tab-separated line per date: date, time,
 * weekday, quarter, calendar week and the note after "+". An empty result still prints the
 * heading, but exits with 1 and a message on the error output. Bad arguments exit with 1, print a
 * German message and leave standard output empty. `wochenrhythmus` prints lines only for the weeks
 * listed in "--an".
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/cli_runner.h"

namespace {

using testing_support::runZindor;

TEST(ZindorTimerplus, PrintsTheHeadingThenTheLines) {
    // The heading fills in the missing position 1, and without "--bis" the series stops at the end
    // of the start's year, so only two dates appear.
    const auto run = runZindor({"timerplus", "+6M+So", "--von", "01.01.2010", "--uhr", "9:30", "--notiz", "Ölwechsel"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "TIMERPLUS = +2010+6M+1SO\n"
              "2010-06-06\t09:30\tSo\t2Q\t24KW\t+Ölwechsel\n"
              "2010-12-05\t09:30\tSo\t4Q\t50KW\t+Ölwechsel\n");
}

TEST(ZindorTimerplus, StartsTodayAndEndsWithTheYear) {
    // Without "--von" the series starts on the day given by "--jetzt"; the time defaults to 00:00,
    // and an empty note leaves just "+".
    const auto run = runZindor({"--jetzt", "2010-11-20T10:00", "timerplus", "+1M"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "TIMERPLUS = +2010+1M\n2010-12-01\t00:00\tMi\t4Q\t49KW\t+\n");
    // The step is so large that no period falls inside the range, so exit code 1 follows the
    // printed heading.
    const auto nothing = runZindor({"--jetzt", "2010-11-20T10:00", "timerplus", "+999999999T", "--bis", "2099-12-31"});
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_EQ(nothing.out, "TIMERPLUS = +2010+999999999T\n");
    EXPECT_EQ(nothing.err, "zindor: Leer. Keine berechneten Termine im Zeitraum\n");
}

TEST(ZindorTimerplus, APatternThatYieldsNothingSaysSoWithExitCode1) {
    // None of these gives a unit the stepping can use ("+1X" has an unknown letter), so each ends
    // empty instead of failing as a bad argument.
    for (const char* muster : {"abc", "+0T", "+1X"}) {
        const auto run = runZindor({"--jetzt", "2010-11-20T10:00", "timerplus", muster});
        EXPECT_EQ(run.exitCode, 1) << muster << ": " << run.out;
        EXPECT_EQ(run.err, "zindor: Leer. Keine berechneten Termine im Zeitraum\n") << muster;
    }
}

TEST(ZindorTimerplus, BadArgumentsAreGermanErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The last two cases show that the message names the offending "--an" piece: 5 exceeds the
    // four weeks, and ",," gives an empty one.
    const Case cases[] = {
        {{"timerplus"}, "Aufruf: zindor timerplus MUSTER"},
        {{"timerplus", "+2W", "+3W"}, "Aufruf: zindor timerplus MUSTER"},
        {{"timerplus", "+2W", "--von", "gestern"}, "Ungültiges Datum für --von: gestern"},
        {{"timerplus", "+2W", "--bis", "31.02.2010"}, "Ungültiges Datum für --bis: 31.02.2010"},
        {{"timerplus", "+2W", "--uhr", "25:00"}, "Ungültige Uhrzeit für --uhr: 25:00"},
        {{"wochenrhythmus", "--wochen", "4", "--an", "1"}, "Aufruf: zindor wochenrhythmus"},
        {{"wochenrhythmus", "--wochentag", "Xy", "--wochen", "4", "--an", "1"}, "Unbekannter Wochentag: Xy"},
        {{"wochenrhythmus", "--wochentag", "Mo", "--wochen", "0", "--an", "1"}, "Ungültige Anzahl Wochen: 0"},
        {{"wochenrhythmus", "--wochentag", "Mo", "--wochen", "4", "--an", "1,5"}, "Ungültige Woche für --an: 5"},
        {{"wochenrhythmus", "--wochentag", "Mo", "--wochen", "4", "--an", "1,,2"}, "Ungültige Woche für --an: "},
    };
    for (const auto& c : cases) {
        const auto run = runZindor(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.message;
        // Only containment is checked, so a prefix such as "zindor: " before the message does not
        // matter.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(ZindorWochenrhythmus, PrintsTheLinesOfTheSwitchedOnWeeks) {
    // With a four-week rota and weeks 1 and 3 switched on, lines fall two weeks apart. The first
    // lies on the Monday of the week holding "--von", before that day, and the last lies after
    // "--bis". Without "--notiz" each note is "Notizen" followed by the rota week.
    const auto run = runZindor({"wochenrhythmus", "--wochentag", "Montag", "--wochen", "4", "--an", "1,3", "--von",
                                "2010-01-06", "--bis", "2010-01-31"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "2010-01-04\t00:00\tMo\t1Q\t02KW\t+Notizen1\n"
              "2010-01-18\t00:00\tMo\t1Q\t04KW\t+Notizen3\n"
              "2010-02-01\t00:00\tMo\t1Q\t06KW\t+Notizen1\n");
    // Here the start week comes from "--jetzt", so the first Friday printed lies before the given
    // now.
    const auto noted = runZindor({"--jetzt", "2010-12-20T08:00", "wochenrhythmus", "--wochentag", "fr", "--wochen", "1",
                                  "--an", "1", "--notiz", "Sport", "--uhr", "18:00"});
    EXPECT_EQ(noted.exitCode, 0) << noted.err;
    EXPECT_EQ(noted.out,
              "2010-12-17\t18:00\tFr\t4Q\t51KW\t+Sport\n"
              "2010-12-24\t18:00\tFr\t4Q\t52KW\t+Sport\n"
              "2010-12-31\t18:00\tFr\t4Q\t53KW\t+Sport\n"
              "2011-01-07\t18:00\tFr\t1Q\t02KW\t+Sport\n");  // 1 January 2011 is a Saturday
}

}  // namespace
