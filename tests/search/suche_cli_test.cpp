/*
 * Runs the zindor program through runZindor and checks the suche command's printed rows, its count
 * line, exit codes and error messages, and the hilfe command's page. Options come before the
 * command: --ordner picks the data folder, --jetzt fixes the current time and --datei names one
 * data file. Rows are printed tab-separated with LF endings, latest date and time first, followed
 * by "N gefunden". Exit code 0 means hits were found; 1 means no hits, no search word, or a
 * failure of the temporary file or of the output.
 */
#include <gtest/gtest.h>

#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::runZindor;

TEST(ZindorSuche, PrintsTheHitsLatestFirstAndTheCount) {
    // Any of the two words is enough for a match, and matching ignores case: "arzt" finds both
    // "Arzt" and "Zahnarzt Müller".
    const auto run = runZindor({"--jetzt", "2025-05-02T09:05", "suche", "--datei",
                                testing_support::dataFile("common/beispiel.txt").string(), "arzt", "Notiz"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "2024-05-01\t10:00\tMi\t2Q\t18KW\tArzt\n"
              "2000-01-02\t09:05\tSo\t1Q\t02KW\tZahnarzt Müller\n"
              "2000-01-02\t00:00\tSo\t1Q\t02KW\tMeine Notiz\n"
              "3 gefunden\n");
}

TEST(ZindorSuche, NothingFoundIsExitCode1AndTheDataFolderIsTheDefault) {
    testing_support::TempDir dir;
    // The file's record ends in CRLF, but the printed row ends in LF.
    testing_support::writeBytes(dir / "zindor.txt", "2024-05-01\t10:00\tMi\t2Q\t18KW\tArzt\r\n");
    const auto none = runZindor({"--ordner", dir.path().string(), "suche", "Urlaub"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "0 gefunden\n");
    const auto hit = runZindor({"--ordner", dir.path().string(), "suche", "ARZT"});
    EXPECT_EQ(hit.exitCode, 0);
    EXPECT_EQ(hit.out, "2024-05-01\t10:00\tMi\t2Q\t18KW\tArzt\n1 gefunden\n");
    // Without a search word, the message goes to stderr and the exit code is 1.
    const auto noWord = runZindor({"--ordner", dir.path().string(), "suche"});
    EXPECT_EQ(noWord.exitCode, 1);
    EXPECT_NE(noWord.err.find("Kein Suchwort"), std::string::npos);
}

// More hits than the search keeps in memory go through a temporary file in TMPDIR: when it
// cannot be made the search fails with the reason and prints no count; output that cannot be
// written is no success either.
TEST(ZindorSuche, AFailedTemporaryFileOrOutputIsAnError) {
    testing_support::TempDir dir;
    std::string text;
    // The weekday, quarter and week cells are left empty, and the printed rows fill them in from
    // the date.
    for (int i = 0; i < 20000; ++i) {
        // i % 20 spreads the days over 10 to 29, so the last date, 2024-05-29, holds i = 19, 39
        // and so on.
        text +=
            "2024-05-" + std::to_string(10 + i % 20) + "\t10:00\t\t\t\tFriseur Termin " + std::to_string(i) + "\r\n";
    }
    testing_support::writeBytes(dir / "zindor.txt", text);
    const std::vector<std::string> args = {"--ordner", dir.path().string(), "--jetzt", "2025-05-02T09:05", "suche",
                                           "friseur"};
    const auto ok = runZindor(args, {{"TMPDIR", dir.path().string()}});
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
    // The first row is "Friseur Termin 19": it has the latest date, and among rows with the same
    // date and time it comes first in the file.
    EXPECT_EQ(ok.out.rfind("2024-05-29\t10:00\tMi\t2Q\t22KW\tFriseur Termin 19\n", 0), 0u) << ok.out.substr(0, 100);
    EXPECT_NE(ok.out.find("\n20000 gefunden\n"), std::string::npos);

    // A TMPDIR folder that does not exist makes the search fail before any output, so not even a
    // count is printed.
    const auto ohneOrdner = runZindor(args, {{"TMPDIR", (dir / "fehlt").string()}});
    EXPECT_EQ(ohneOrdner.exitCode, 1);
    EXPECT_EQ(ohneOrdner.out, "");
    EXPECT_NE(ohneOrdner.err.find("Zwischendatei kann nicht angelegt werden: " + (dir / "fehlt").string()),
              std::string::npos)
        << ohneOrdner.err;

    testing_support::CliOptions voll;
    // Writing to /dev/full always fails for lack of space, which the run must report as an error.
    voll.outputTo = "/dev/full";
    const auto volleAusgabe = runZindor(args, voll);
    EXPECT_EQ(volleAusgabe.exitCode, 1);
    EXPECT_NE(volleAusgabe.err.find("Ausgabe kann nicht geschrieben werden"), std::string::npos) << volleAusgabe.err;
}

TEST(ZindorHilfe, WritesTheHelpPageAndPrintsItsPath) {
    testing_support::TempDir dir;
    // The folder "neu" does not exist yet; hilfe creates it along with hilfe.htm.
    const auto run = runZindor({"--ordner", (dir / "neu").string(), "--jetzt", "2025-05-02T09:05", "hilfe"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, (dir / "neu" / "hilfe.htm").string() + "\n");
    EXPECT_EQ(testing_support::readBytes(dir / "neu" / "hilfe.htm").rfind("<!-- MORVANE -->\r\n<html>", 0), 0u);
}

}  // namespace
