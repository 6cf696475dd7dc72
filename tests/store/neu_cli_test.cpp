/*
 * Runs the "neu" command through runZindor. Each test has a temporary data folder, a separate
 * config home passed as XDG_CONFIG_HOME, and a fixed --jetzt time of Friday 2025-05-02 14:30:05,
 * so dates, backup names and settings repeat exactly. The tests compare the line printed on
 * stdout, in UTF-8 and ended by \n, with the bytes stored in zindor.txt, which end in CRLF and
 * hold umlauts as single bytes (ü as \xFC, Ö as \xD6). Failing input must leave all files
 * untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::readBytes;
using testing_support::TempDir;

class ZindorNeu : public testing::Test {
  protected:
    testing_support::CliRun neu(std::vector<std::string> args) {
        // The global options come before the command name "neu", and the test's own arguments
        // follow it.
        args.insert(args.begin(), {"--ordner", dir.path().string(), "--jetzt", "2025-05-02T14:30:05", "neu"});
        return testing_support::runZindor(args, {{"XDG_CONFIG_HOME", config.path().string()}});
    }
    // Raw bytes, so line ends and umlaut encoding are compared exactly.
    std::string datei() const { return readBytes(dir / "zindor.txt"); }

    TempDir dir;
    TempDir config;
};

TEST_F(ZindorNeu, AppendsOneEntryAsTheWindowWouldAndPrintsIt) {
    testing_support::writeBytes(dir / "zindor.txt", "2025-05-01\t10:00\tDo\t2Q\t18KW\tArzt\r\n");
    // The D.M.Y date and the time 9:30 become 2025-05-06 and 09:30. The tool derives the weekday
    // Di, the quarter 2Q and the week 19KW, and joins the note words with a space.
    const auto run = neu({"--datum", "06.05.2025", "--uhr", "9:30", "Zahnarzt", "Müller"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "2025-05-06\t09:30\tDi\t2Q\t19KW\tZahnarzt Müller\n");
    EXPECT_EQ(datei(),
              "2025-05-01\t10:00\tDo\t2Q\t18KW\tArzt\r\n2025-05-06\t09:30\tDi\t2Q\t19KW\tZahnarzt M\xFCller\r\n");
    // The undo copy holds the file as it was before the append.
    EXPECT_EQ(readBytes(dir / "zindor.txt_UNDO.txt"), "2025-05-01\t10:00\tDo\t2Q\t18KW\tArzt\r\n");
    // The backup is named by --jetzt, and letztes_Backup names it.
    EXPECT_EQ(readBytes(dir / "Sicherungskopie" / "zindor2025-05-02 Fr  14.30 Uhr.txt"),
              "2025-05-01\t10:00\tDo\t2Q\t18KW\tArzt\r\n");
    // The settings file in the config home mentions the backup path.
    EXPECT_NE(readBytes(config / "zindor" / "Almarek.ini").find("Sicherungskopie/zindor2025-05-02 Fr  14.30 Uhr.txt"),
              std::string::npos);
}

TEST_F(ZindorNeu, TodayWithoutTimeATimerAndABirthday) {
    // Without --datum the date is the day given by --jetzt, and the time cell stays empty.
    EXPECT_EQ(neu({"Einkaufen"}).out, "2025-05-02\t\tFr\t2Q\t18KW\tEinkaufen\n");
    // A weekday timer keeps its text in both the date and weekday cells and gets -Q and -KW.
    EXPECT_EQ(neu({"--datum", "MoDiMiDoFr", "--uhr", "07:00", "Aufstehen"}).out,
              "MoDiMiDoFr\t07:00\tMoDiMiDoFr\t-Q\t-KW\tAufstehen\n");
    // This birthday entry is written to geburtstage.txt as well as to zindor.txt.
    EXPECT_EQ(neu({"--datum", "1970-03-15", "*Geburtstag Anna"}).exitCode, 0);
    EXPECT_EQ(readBytes(dir / "geburtstage.txt"), "1970-03-15\t\tSo\t1Q\t12KW\t*Geburtstag Anna\r\n");
    EXPECT_EQ(datei(),
              "2025-05-02\t\tFr\t2Q\t18KW\tEinkaufen\r\n"
              "MoDiMiDoFr\t07:00\tMoDiMiDoFr\t-Q\t-KW\tAufstehen\r\n"
              "1970-03-15\t\tSo\t1Q\t12KW\t*Geburtstag Anna\r\n");
}

TEST_F(ZindorNeu, APatternAppendsItsSeries) {
    // The pattern from 2025-01-01 yields two dates, both Sundays, and each note gets a leading
    // "+".
    const auto run = neu({"--muster", "+6M+So", "--von", "2025-01-01", "--uhr", "18:00", "Ölwechsel"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "2025-06-01\t18:00\tSo\t2Q\t23KW\t+Ölwechsel\n"
              "2025-12-07\t18:00\tSo\t4Q\t50KW\t+Ölwechsel\n");
    EXPECT_EQ(datei(),
              "2025-06-01\t18:00\tSo\t2Q\t23KW\t+\xD6lwechsel\r\n"
              "2025-12-07\t18:00\tSo\t4Q\t50KW\t+\xD6lwechsel\r\n");
}

// Each bad argument list exits with 1, prints the German message to stderr and nothing to stdout.
// Afterwards the file is unchanged, and neither an undo copy nor a backup folder exists.
TEST_F(ZindorNeu, BadInputIsAGermanErrorAndLeavesTheFileUntouched) {
    const std::string alt = "2025-05-01\t10:00\tDo\t2Q\t18KW\tArzt\r\n";
    testing_support::writeBytes(dir / "zindor.txt", alt);
    struct Fall {
        std::vector<std::string> args;
        const char* meldung;
    };
    // 31.02.2025 fails because February has no 31st. --von without --muster, a missing note and
    // --datum without a value are all rejected before any file is touched.
    const Fall faelle[] = {
        {{"--datum", "31.02.2025", "X"}, "Ungültiges Datum: 31.02.2025"},
        {{"--datum", "morgen", "X"}, "Ungültiges Datum: morgen"},
        {{"--uhr", "25:00", "X"}, "Ungültige Uhrzeit: 25:00"},
        {{"--muster", "+1X", "X"}, "Das Muster ergibt keine Termine: +1X"},
        {{"--muster", "+2W", "--von", "gestern", "X"}, "Ungültiges Datum für --von: gestern"},
        {{"--von", "2025-01-01", "X"}, "--von und --bis gelten nur mit --muster"},
        {{}, "Keine Notiz angegeben"},
        {{"--datum"}, "Option --datum braucht einen Wert"},
    };
    for (const auto& f : faelle) {
        const auto run = neu(f.args);
        EXPECT_EQ(run.exitCode, 1) << f.meldung;
        EXPECT_NE(run.err.find(f.meldung), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(datei(), alt);
    EXPECT_FALSE(std::filesystem::exists(dir / "zindor.txt_UNDO.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Sicherungskopie"));
}

}  // namespace
