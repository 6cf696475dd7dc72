#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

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

std::vector<std::string> sortedLines(const std::string& cp1252) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < cp1252.size();) {
        const std::size_t end = cp1252.find("\r\n", at);
        lines.push_back(cp1252.substr(at, end - at));
        at = end == std::string::npos ? cp1252.size() : end + 2;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(IcsCli, ExportedThenImportedIntoAnEmptyFolderGivesTheSameLines) {
    TempDir from;
    TempDir into;
    const std::string example = testing_support::readBytes(testing_support::dataFile("icalendar/termine.txt"));
    testing_support::writeBytes(from / "zindor.txt", example);
    const std::string ics = (from / "termine.ics").string();
    ASSERT_EQ(runZindor({"--ordner", from.path().string(), "--jetzt", "2025-05-02T09:05", "ics", "--feiertage", ics})
                  .exitCode,
              0);
    const std::vector<std::string> import{"--ordner",         into.path().string(), "--jetzt",
                                          "2025-05-02T09:05", "ics-import",         ics};
    auto run = runZindor(import);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "9 Termine eingetragen.\n");
    auto expected = sortedLines(example);
    std::erase_if(expected, [](const std::string& l) { return l.starts_with("Urlaub"); });
    EXPECT_EQ(sortedLines(testing_support::readBytes(into / "zindor.txt")), expected);

    // Again: nothing new, nothing written.
    run = runZindor(import);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "0 Termine eingetragen, 9 schon vorhanden.\n");
    EXPECT_FALSE(std::filesystem::exists(into / "zindor.txt_UNDO.txt"));
}

TEST(IcsCli, AnImportAppendsAfterUndoCopyAndBackup) {
    TempDir folder;
    const std::string before = "2025-05-01\t10:00\tDo\t2Q\t18KW\tAlt\r\n";
    testing_support::writeBytes(folder / "zindor.txt", before);
    testing_support::writeBytes(folder / "neu.ics",
                                "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20250502T080000Z\r\nSUMMARY:Neu\r\n"
                                "END:VEVENT\r\nEND:VCALENDAR\r\n");
    const auto run = runZindor({"--ordner", folder.path().string(), "--jetzt", "2025-05-02T09:05", "ics-import",
                                (folder / "neu.ics").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "1 Termin eingetragen.\n");
    EXPECT_EQ(testing_support::readBytes(folder / "zindor.txt"), before + "2025-05-02\t10:00\tFr\t2Q\t18KW\tNeu\r\n");
    EXPECT_EQ(testing_support::readBytes(folder / "zindor.txt_UNDO.txt"), before);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Sicherungskopie"));
    EXPECT_FALSE(std::filesystem::is_empty(folder / "Sicherungskopie"));
}

TEST(IcsCli, ABrokenFileChangesNothing) {
    TempDir folder;
    const std::string before = "2025-05-01\t10:00\tDo\t2Q\t18KW\tAlt\r\n";
    testing_support::writeBytes(folder / "zindor.txt", before);
    testing_support::writeBytes(
        folder / "kaputt.ics",
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20250502T100000\r\nSUMMARY:gut\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nDTSTART:20250532\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    const auto run = runZindor({"--ordner", folder.path().string(), "ics-import", (folder / "kaputt.ics").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "zindor: " + (folder / "kaputt.ics").string() +
                           ", Zeile 7: DTSTART ist kein gültiges Datum: 20250532 Nichts eingetragen.\n");
    EXPECT_EQ(testing_support::readBytes(folder / "zindor.txt"), before);
    EXPECT_FALSE(std::filesystem::exists(folder / "zindor.txt_UNDO.txt"));
    const auto missing = runZindor({"--ordner", folder.path().string(), "ics-import", (folder / "fehlt.ics").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("Datei nicht gefunden"), std::string::npos);
}

// zindor hands the iCalendar commands to its iCalendar program; an installation without it says
// where it is missing (nothing is written) instead of failing with a loader error.
TEST(IcsCli, AMissingICalendarProgramIsNamed) {
    TempDir folder;
    TempDir bin;
    std::filesystem::copy_file(ZINDOR_CLI, bin / "zindor");
    testing_support::CliOptions options;
    options.program = (bin / "zindor").string();
    const auto r = runZindor({"--ordner", folder.path().string(), "ics", (folder / "k.ics").string()}, options);
    EXPECT_EQ(r.exitCode, 1);
    const auto expected = bin.path().parent_path() / "libexec" / "zindor" / "zindor-ical";
    EXPECT_NE(r.err.find("Das iCalendar-Programm fehlt: " + expected.string()), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "k.ics"));
}

}  // namespace
