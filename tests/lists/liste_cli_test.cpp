/*
 * Runs the liste command as its own process against a temporary folder and a clock fixed by
 * --jetzt, and compares the whole output. Each row has six columns and a trailing tab. Below the
 * rows come an offset line, a caption of the period and, for a non-empty list, a count line.
 */
#include <gtest/gtest.h>

#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::runZindor;
using testing_support::TempDir;

TEST(ZindorListe, WeekOfADateWithTimerAndCaptions) {
    TempDir dir;
    testing_support::writeBytes(dir / "zindor.txt",
                                "2025-04-30\t10:00\tMi\t2Q\t18KW\tBespr\xe4"
                                "chung\r\n"
                                "2025-05-04\t10:00\tSo\t2Q\t19KW\tN\xe4"
                                "chste Woche\r\n"
                                "Fr\t14:00\tFr\t-Q\t-KW\tFreitags\r\n");
    // This is the week of 2 May 2025, and it runs from Sunday 27 April. The 30 April line and the
    // Friday timer are listed. Sunday 4 May belongs to the next week and is left out. The week's
    // holidays follow the file lines.
    const auto run = runZindor({"--ordner", dir.path().string(), "--jetzt", "2025-04-29T09:00", "liste", "--datum",
                                "02.05.2025", "--zeitraum", "W"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "2025-04-30\t10:00\tMi\t2Q\t18KW\tBesprächung\t\n"
              "Fr\t14:00\tFr\t-Q\t-KW\tFreitags\t\n"
              "2025-04-27\t00:00\tSo\t2Q\t18KW\t#(Weißer Sonntag)\t\n"
              "2025-05-01\t00:00\tDo\t2Q\t18KW\t#Maifeiertag\t\n"
              "+0 Kalenderwoche\n"
              "diese Woche\n"
              "noch 1 von 4 Einträgen\n");
}

TEST(ZindorListe, EmptyDayShowsThePlaceholderAndBadInputIsRefused) {
    // A missing appointment file is an empty list (only the year's holidays are inserted).
    TempDir dir;
    const auto run = runZindor({"--ordner", dir.path().string(), "--jetzt", "2025-04-29T09:00", "liste"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "keine Einträge\t\t\t\t\t\t\n+0 Tage\nHeute\n\n");
    // An unknown period letter and an impossible date both end with exit code 1.
    EXPECT_EQ(runZindor({"liste", "--zeitraum", "X"}).exitCode, 1);
    EXPECT_EQ(runZindor({"liste", "--datum", "30.02.2025"}).exitCode, 1);
}

// A list of more than a megabyte is held in a temporary file (TMPDIR) until the file is read: the
// same text; without the temporary file the list fails with the reason and prints nothing.
TEST(ZindorListe, ALongListIsHeldInATemporaryFile) {
    TempDir dir;
    std::string text;
    std::string expected;
    // 30000 output lines of about 44 bytes each add up to well over a megabyte.
    for (int i = 0; i < 30'000; ++i) {
        text += "2025-05-02\t10:00\t\t\t\tTermin " + std::to_string(i) + "\r\n";
        expected += "2025-05-02\t10:00\tFr\t2Q\t18KW\tTermin " + std::to_string(i) + "\t\n";
    }
    testing_support::writeBytes(dir / "zindor.txt", text);
    const std::vector<std::string> args = {"--ordner", dir.path().string(), "--jetzt", "2025-05-02T09:00", "liste"};
    const auto held = runZindor(args, {{"TMPDIR", dir.path().string()}});
    EXPECT_EQ(held.exitCode, 0) << held.err;
    EXPECT_EQ(held.out, expected + "+0 Tage\nHeute\nnoch 30000 von 30000 Einträgen\n");

    // With a TMPDIR that does not exist, the command exits with 1 and prints nothing on standard
    // output. The error names the missing folder.
    const auto withoutFolder = runZindor(args, {{"TMPDIR", (dir / "fehlt").string()}});
    EXPECT_EQ(withoutFolder.exitCode, 1);
    EXPECT_EQ(withoutFolder.out, "");
    EXPECT_NE(withoutFolder.err.find("Zwischendatei kann nicht angelegt werden: " + (dir / "fehlt").string()),
              std::string::npos)
        << withoutFolder.err;
}

}  // namespace
