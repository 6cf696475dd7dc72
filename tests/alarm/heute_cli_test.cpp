/*
 * Runs the zindor command line tool's heute command against a temporary folder and checks its
 * exact stdout, stderr and exit code. Each test gets a fresh fixture whose SetUp writes a
 * three-row appointment file, which a test may then overwrite or delete before running. Passing
 * --jetzt pins the current time. That fixes which rows count as past, which appointment comes next
 * and which alarm times remain.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::runZindor;
using testing_support::TempDir;

class HeuteCommand : public ::testing::Test {
  protected:
    // Points XDG_CONFIG_HOME into the temporary folder before any run, so every run in a test gets
    // a config directory inside that folder.
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
        // Rows are written out of time order and end in CR LF. The second note holds one raw
        // non-UTF-8 byte, which the first test expects printed as UTF-8 Bäcker. The literal is
        // split after that escape because a hex escape would otherwise swallow the following c,
        // which is a hex digit.
        testing_support::writeBytes(dir_ / "zindor.txt",
                                    "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n"
                                    "2025-05-02\t08:00\tFr\t2Q\t18KW\tB\xE4"
                                    "cker\r\n"
                                    "2025-05-03\t00:30\tSa\t2Q\t18KW\tNachtzug\r\n");
    }
    TempDir dir_;
};

// At 08:30 the 08:00 row is marked [x] as past and the rows come out sorted by time. The next
// appointment is 10:00, whose alarms fall 60, 30, 15 and 0 minutes before it.
TEST_F(HeuteCommand, ListsBothDaysTheNextAppointmentAndItsAlarms) {
    const auto run = runZindor({"--ordner", dir_.path().string(), "--jetzt", "2025-05-02T08:30", "heute"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "Heute: Fr 2025-05-02\n"
              "[x]\t2025-05-02\t08:00\tFr\t2Q\t18KW\tBäcker\n"
              "[ ]\t2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\n"
              "Morgen: Sa 2025-05-03\n"
              "[ ]\t2025-05-03\t00:30\tSa\t2Q\t18KW\tNachtzug\n"
              "Nächster Termin: 2025-05-02 10:00  Fr 10:00 Zahnarzt\n"
              "Alarm: 2025-05-02 09:00 (60), 09:30 (30), 09:45 (15), 10:00 (0)\n");
}

// At 22:00 today has nothing left, so Saturday's 00:30 is next. Its 60-minute alarm lands on
// Friday at 23:30, and the date is printed again only where the day changes.
TEST_F(HeuteCommand, TomorrowsFirstAppointmentAlarmsBeforeMidnight) {
    const auto run = runZindor({"--ordner", dir_.path().string(), "--jetzt", "2025-05-02T22:00", "heute"});
    EXPECT_NE(run.out.find("Nächster Termin: 2025-05-03 00:30  Sa 00:30 Nachtzug\n"
                           "Alarm: 2025-05-02 23:30 (60), 2025-05-03 00:00 (30), 00:15 (15), 00:30 (0)\n"),
              std::string::npos)
        << run.out;
}

// At 09:40 the 09:00 and 09:30 alarms are gone, leaving only 09:45 and 10:00.
TEST_F(HeuteCommand, AlarmTimesAlreadyPastAreLeftOut) {
    const auto run = runZindor({"--ordner", dir_.path().string(), "--jetzt", "2025-05-02T09:40", "heute"});
    EXPECT_NE(run.out.find("Nächster Termin: 2025-05-02 10:00  Fr 10:00 Zahnarzt\nAlarm: 2025-05-02 09:45 (15), "
                           "10:00 (0)\n"),
              std::string::npos)
        << run.out;
    // In the appointment's own minute its last alarm is still to ring.
    const auto atTen = runZindor({"--ordner", dir_.path().string(), "--jetzt", "2025-05-02T10:00", "heute"});
    EXPECT_NE(atTen.out.find("\nAlarm: 2025-05-02 10:00 (0)\n"), std::string::npos) << atTen.out;
}

// The note's inner LF is shown as ¶. A day without rows prints one unchecked placeholder row with
// six empty columns.
TEST_F(HeuteCommand, ALineBreakInANoteKeepsTheRowOnOneLine) {
    // A lone LF stays inside a line of the appointment file.
    testing_support::writeBytes(dir_ / "zindor.txt", "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\nZimmer 3\r\n");
    const auto run = runZindor({"--ordner", dir_.path().string(), "--jetzt", "2025-05-02T08:30", "heute"});
    EXPECT_EQ(run.out,
              "Heute: Fr 2025-05-02\n"
              "[ ]\t2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt¶Zimmer 3\n"
              "Morgen: Sa 2025-05-03\n"
              "[ ]\t\t\t\t\t\tkeine Einträge\n"
              "Nächster Termin: 2025-05-02 10:00  Fr 10:00 Zahnarzt¶Zimmer 3\n"
              "Alarm: 2025-05-02 09:00 (60), 09:30 (30), 09:45 (15), 10:00 (0)\n");
}

// A missing file is no failure: the exit code is 0, both days get the placeholder row, and the
// hint goes to stderr.
TEST_F(HeuteCommand, MissingFileListsNothingAndSaysSo) {
    std::filesystem::remove(dir_ / "zindor.txt");
    const auto run = runZindor({"--ordner", dir_.path().string(), "--jetzt", "2025-05-02T08:30", "heute"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "Heute: Fr 2025-05-02\n[ ]\t\t\t\t\t\tkeine Einträge\nMorgen: Sa 2025-05-03\n"
              "[ ]\t\t\t\t\t\tkeine Einträge\nNächster Termin: keiner\n");
    EXPECT_EQ(run.err, "Hinweis: Datei fehlt. " + (dir_ / "zindor.txt").string() + "\n");
}

// A second positional argument after heute makes the run fail with exit code 1 and a message.
TEST_F(HeuteCommand, RejectsExtraArguments) {
    const auto run = runZindor({"--ordner", dir_.path().string(), "heute", "morgen"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.err.empty());
}

}  // namespace
