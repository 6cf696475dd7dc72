/*
 * Runs the zindor command-line program through runZindor and checks its standard output, exit
 * code, error text and written files for the feiertage, sonne, kalender and kalenderreihe
 * commands. Each test gets a fresh data folder, which is passed with --ordner, and a second
 * temporary folder for settings, which is set as XDG_CONFIG_HOME before every test. Runs that pass
 * --jetzt fix the current time, so pages and times don't depend on the clock. Bad input ends with
 * exit code 1 and a German message on stderr that names the rejected text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::runZindor;
using testing_support::TempDir;

// The settings of the runs go to a temporary folder, never to the user's.
class KalenderCli : public ::testing::Test {
  protected:
    // The overwrite flag 1 replaces any XDG_CONFIG_HOME the caller's environment already has, so
    // settings written by the runs land in the fixture's folder.
    void SetUp() override { ::setenv("XDG_CONFIG_HOME", einstellungen.path().c_str(), 1); }
    // ordner is the data folder handed to the program with --ordner; einstellungen only receives
    // settings.
    TempDir ordner;
    TempDir einstellungen;
};

TEST_F(KalenderCli, FeiertagePrintsTheYearsLinesAndWritesBothFiles) {
    const auto run = runZindor({"--ordner", ordner.path().string(), "feiertage", "2024"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Each line holds date, time, weekday, quarter, week and note, separated by tabs; 31 March
    // 2024 is both Easter Sunday and the start of summer time.
    EXPECT_TRUE(run.out.starts_with("2024-03-31\t00:00\tSo\t1Q\t14KW\t#(Sommerzeit Anfang +1h)\n"));
    EXPECT_TRUE(run.out.ends_with("2024-12-31\t00:00\tDi\t4Q\t53KW\t#Silvester\n"));
    // Exactly 38 lines, the same count FeiertageBerechnen(2024) gives, each ending in a newline.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 38);
    EXPECT_TRUE(std::filesystem::exists(ordner / "feiertage.txt"));
    EXPECT_TRUE(std::filesystem::exists(ordner / "feiertage.htm"));
    // A year with a non-digit is rejected with exit code 1 and the input quoted in the message.
    const auto bad = runZindor({"--ordner", ordner.path().string(), "feiertage", "20x4"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("Ungültiges Jahr: 20x4"), std::string::npos);
}

TEST_F(KalenderCli, SonnePrintsFourTimesAndTheZone) {
    struct Fall {
        const char* datum;
        const char* ausgabe;
    };
    // Both date forms are accepted, dashed and dotted; the June date reports Sommerzeit and the
    // December date MEZ.
    for (const Fall f : {Fall{"2024-06-21", "04:26 05:11 21:33 22:18 Sommerzeit\n"},
                         Fall{"21.12.2024", "07:38 08:16 16:20 16:59 MEZ\n"}}) {
        const auto run = runZindor({"sonne", f.datum});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, f.ausgabe);
    }
    // Without a date argument sonne takes the --jetzt date, so it prints the same line as the
    // explicit 21 June.
    const auto heute = runZindor({"--jetzt", "2024-06-21T12:00", "sonne"});
    EXPECT_EQ(heute.out, "04:26 05:11 21:33 22:18 Sommerzeit\n");
    // A word in place of a date is rejected with exit code 1.
    EXPECT_EQ(runZindor({"sonne", "gestern"}).exitCode, 1);
}

TEST_F(KalenderCli, KalenderWritesThePageAndPrintsItsPath) {
    // The sample appointments become the data folder's zindor.txt, which kalender reads.
    std::filesystem::copy_file(testing_support::dataFile("calendar/termine.txt"), ordner / "zindor.txt");
    const auto run = runZindor(
        {"--ordner", ordner.path().string(), "--jetzt", "2024-05-02T09:00", "kalender", "--datum", "2024-05-01"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The command prints only the path of the written page and a newline.
    EXPECT_EQ(run.out, (ordner / "kalender.htm").string() + "\n");
    const std::string page = testing_support::readBytes(ordner / "kalender.htm");
    // Angle brackets in a note are HTML-escaped on the page.
    EXPECT_NE(page.find("Termin &lt;Zahnarzt&gt;"), std::string::npos);
    EXPECT_NE(page.find("#Maifeiertag"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(ordner / "feiertage.htm"));

    // --ohne-termine rebuilds kalender.htm for 2030 from a dotted date, and the page then holds no
    // note from the file.
    const auto ohne = runZindor({"--ordner", ordner.path().string(), "--jetzt", "2024-05-02T09:00", "kalender",
                                 "--ohne-termine", "--datum", "1.1.2030"});
    ASSERT_EQ(ohne.exitCode, 0) << ohne.err;
    EXPECT_EQ(testing_support::readBytes(ordner / "kalender.htm").find("Zahnarzt"), std::string::npos);
    // An unreadable --datum exits with 1 and quotes the input in the error.
    const auto falsch = runZindor({"--ordner", ordner.path().string(), "kalender", "--datum", "morgen"});
    EXPECT_EQ(falsch.exitCode, 1);
    EXPECT_NE(falsch.err.find("Ungültiges Datum: morgen"), std::string::npos);
}

TEST_F(KalenderCli, KalenderreiheWritesTheRowPages) {
    const auto run = runZindor(
        {"--ordner", ordner.path().string(), "--jetzt", "2024-05-02T09:00", "kalenderreihe", "--datum", "2024-05-10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, (ordner / "kalenderreihe.htm").string() + "\n");
    // Next to the printed kalenderreihe.htm, a menu page and three numbered row pages must exist.
    for (const char* name : {"kalendermenu.htm", "kalenderreihe1.htm", "kalenderreihe2.htm", "kalenderreihe3.htm"}) {
        EXPECT_TRUE(std::filesystem::exists(ordner / name)) << name;
    }
}

}  // namespace
