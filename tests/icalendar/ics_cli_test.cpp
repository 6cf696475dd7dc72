#include <gtest/gtest.h>

#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::runZindor;
using testing_support::TempDir;

TEST(IcsCli, TheCalendarGoesToAFileOrToStandardOutput) {
    TempDir folder;
    testing_support::writeBytes(folder / "zindor.txt",
                                testing_support::readBytes(testing_support::dataFile("icalendar/termine.txt")));
    const std::vector<std::string> common{"--ordner", folder.path().string(), "--jetzt", "2025-05-02T09:05", "ics"};
    auto args = common;
    args.push_back("--feiertage");
    const auto toStdout = runZindor(args);
    ASSERT_EQ(toStdout.exitCode, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out, testing_support::readBytes(testing_support::dataFile("icalendar/termine.ics")));
    EXPECT_EQ(toStdout.err, "zindor: Ohne Datum oder Wochentag, nicht exportiert: Urlaub\t00:00\tirgendwann\n");

    args = common;
    args.push_back((folder / "termine.ics").string());
    const auto toFile = runZindor(args);
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "7 Termine nach " + (folder / "termine.ics").string() + " geschrieben.\n");
    EXPECT_NE(toFile.err.find("1 Feiertagszeilen nicht exportiert (mit --feiertage"), std::string::npos) << toFile.err;
    EXPECT_EQ(testing_support::readBytes(folder / "termine.ics").find("Karfreitag"), std::string::npos);
}

TEST(IcsCli, AWrongWindowIsAGermanError) {
    TempDir folder;
    const auto run = runZindor({"--ordner", folder.path().string(), "ics", "--von", "2025-06-01", "--bis", "1.5.2025"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "zindor: --bis liegt vor --von.\n");
    const auto bad = runZindor({"--ordner", folder.path().string(), "ics", "--von", "gestern"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("Ungültiges Datum: gestern"), std::string::npos);
}

}  // namespace
