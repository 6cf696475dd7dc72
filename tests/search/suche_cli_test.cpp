#include <gtest/gtest.h>

#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::runZindor;

TEST(ZindorSuche, PrintsTheHitsLatestFirstAndTheCount) {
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
    testing_support::writeBytes(dir / "zindor.txt", "2024-05-01\t10:00\tMi\t2Q\t18KW\tArzt\r\n");
    const auto none = runZindor({"--ordner", dir.path().string(), "suche", "Urlaub"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "0 gefunden\n");
    const auto hit = runZindor({"--ordner", dir.path().string(), "suche", "ARZT"});
    EXPECT_EQ(hit.exitCode, 0);
    EXPECT_EQ(hit.out, "2024-05-01\t10:00\tMi\t2Q\t18KW\tArzt\n1 gefunden\n");
    const auto noWord = runZindor({"--ordner", dir.path().string(), "suche"});
    EXPECT_EQ(noWord.exitCode, 1);
    EXPECT_NE(noWord.err.find("Kein Suchwort"), std::string::npos);
}

TEST(ZindorHilfe, WritesTheHelpPageAndPrintsItsPath) {
    testing_support::TempDir dir;
    const auto run = runZindor({"--ordner", (dir / "neu").string(), "--jetzt", "2025-05-02T09:05", "hilfe"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, (dir / "neu" / "hilfe.htm").string() + "\n");
    EXPECT_EQ(testing_support::readBytes(dir / "neu" / "hilfe.htm").rfind("<!-- MORVANE -->\r\n<html>", 0), 0u);
}

}  // namespace
