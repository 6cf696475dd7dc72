#include <gtest/gtest.h>

#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::runZindor;
using testing_support::TempDir;

TEST(ZindorCli, VersionAndUnknownCommand) {
    const auto version = runZindor({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("zindor ", 0), 0u);
    const auto unknown = runZindor({"gibtsnicht"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("Unbekannter Befehl: gibtsnicht"), std::string::npos);
}

TEST(ZindorCli, ZeilenReadsTheExampleLinesAsTheLoaderDoes) {
    const auto run =
        runZindor({"--jetzt", "2025-05-02T09:05", "zeilen", testing_support::dataFile("common/beispiel.txt").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "2000-01-02\t00:00\tSo\t1Q\t02KW\tMeine Notiz\t\n"
              "2024-05-01\t10:00\tMi\t2Q\t18KW\tArzt\t\n"
              "2025-03-15\t00:00\tSo\t1Q\t12KW\t*Geburtstag Anna\t55\n"
              "MoDiMiDoFr\t07:00\tMoDiMiDoFr\t-Q\t-KW\tAufstehen\t\n"
              "2000-01-02\t09:05\tSo\t1Q\t02KW\tZahnarzt Müller\t\n");
}

TEST(ZindorCli, ZeilenUsesTheDataFolderAndAMissingFileIsEmpty) {
    TempDir dir;
    const auto run = runZindor({"--ordner", dir.path().string(), "zeilen"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(ZindorCli, ErrorsAreGermanWithExitCode1) {
    TempDir dir;
    const auto missing = runZindor({"zeilen", (dir / "fehlt.txt").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("Datei nicht gefunden"), std::string::npos);
    const auto badNow = runZindor({"--jetzt", "morgen", "zeilen"});
    EXPECT_EQ(badNow.exitCode, 1);
    EXPECT_NE(badNow.err.find("Ungültige Zeitangabe"), std::string::npos);
    const auto badOption = runZindor({"zeilen", "--bunt"});
    EXPECT_EQ(badOption.exitCode, 1);
    EXPECT_NE(badOption.err.find("Unbekannte Option: --bunt"), std::string::npos);
    const auto folder = runZindor({"zeilen", dir.path().string()});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_NE(folder.err.find("ist ein Ordner"), std::string::npos);
}

}  // namespace
