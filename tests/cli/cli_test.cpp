/*
 * End-to-end tests of the zindor command line, each starting the real binary through runZindor.
 * They cover version output and unknown commands, the "zeilen" listing of the example file, German
 * error messages with exit code 1, refusal of anything but regular files, lines over the size
 * limit, and a settings file the user cannot read. A final test covers the removal of temporary
 * files left by ended writers at start. Where the child needs XDG_CONFIG_HOME, the test sets it in
 * its own process before the fork, so the child inherits it, and resets it afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "common/input_file.h"
#include "common/settings_store.h"

#include "tests/cli/cli_runner.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::runZindor;
using testing_support::TempDir;

TEST(ZindorCli, VersionAndUnknownCommand) {
    const auto version = runZindor({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // rfind with position 0 only matches at the start, so this checks that the output begins with
    // "zindor ".
    EXPECT_EQ(version.out.rfind("zindor ", 0), 0u);
    const auto unknown = runZindor({"gibtsnicht"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("Unbekannter Befehl: gibtsnicht"), std::string::npos);
}

TEST(ZindorCli, ZeilenReadsTheExampleLinesAsTheLoaderDoes) {
    // --jetzt fixes the current time, so the output does not depend on the clock; the last line
    // takes 09:05 from it.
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
    // An empty data folder has no data file; this counts as no lines, not as an error.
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
    EXPECT_NE(folder.err.find(dir.path().string() + " ist keine Datei"), std::string::npos);
}

TEST(ZindorCli, ReadsOnlyRegularFilesAndSaysWhatElseItWasGiven) {
    TempDir dir;
    // A FIFO under the data file's name would block a reader, so the runs use a 20-second timeout
    // to bound a hang.
    ASSERT_EQ(::mkfifo((dir / "zindor.txt").c_str(), 0600), 0);
    // A symbolic link that points at itself cannot be opened; /dev/zero never ends. Both must be
    // named as "keine Datei" like the FIFO.
    std::filesystem::create_symlink(dir / "schleife", dir / "schleife");
    const struct {
        std::vector<std::string> args;
        std::string path;
    } cases[] = {
        {{"--ordner", dir.path().string(), "zeilen"}, (dir / "zindor.txt").string()},
        {{"--ordner", dir.path().string(), "liste"}, (dir / "zindor.txt").string()},
        {{"--ordner", dir.path().string(), "heute"}, (dir / "zindor.txt").string()},
        {{"--ordner", dir.path().string(), "suche", "x"}, (dir / "zindor.txt").string()},
        {{"--ordner", dir.path().string(), "kalender"}, (dir / "zindor.txt").string()},
        {{"--ordner", dir.path().string(), "kalenderreihe"}, (dir / "zindor.txt").string()},
        {{"--ordner", dir.path().string(), "ics"}, (dir / "zindor.txt").string()},
        {{"zeilen", "/dev/zero"}, "/dev/zero"},
        {{"zeilen", (dir / "schleife").string()}, (dir / "schleife").string()},
    };
    for (const auto& c : cases) {
        const auto run = runZindor(c.args, testing_support::CliOptions{.timeoutSeconds = 20});
        EXPECT_EQ(run.exitCode, 1) << c.args.back();
        EXPECT_EQ(run.err, "zindor: " + c.path + " ist keine Datei\n") << c.args.back();
    }
}

TEST(ZindorCli, ALineAboveTheLimitIsAnErrorNotACrash) {
    TempDir dir;
    // The long line comes after good ones (one, or megabytes of them: the file is then read in
    // stretches), with good lines after it: the commands that read as they go write nothing either.
    std::string manyLines;
    for (int i = 0; i < 40'000; ++i) {
        manyLines += "2025-05-02\t10:00\t\t\t\tZahnarzt " + std::to_string(i) + "\r\n";
    }
    // The text alone already has kMaxLineBytes bytes, so the line with its fields goes over the
    // limit.
    const std::string tooLong = "2025-05-02\t10:00\t\t\t\t" + std::string(common::kMaxLineBytes, 'x') + "\r\n";
    const struct {
        std::string text;
        int line;
    } cases[] = {
        {"2025-05-02\t10:00\t\t\t\tZahnarzt\r\n" + tooLong, 2},
        {manyLines + tooLong + manyLines, 40'001},
    };
    for (const auto& c : cases) {
        testing_support::writeBytes(dir / "zindor.txt", c.text);
        for (const char* befehl : {"zeilen", "liste", "heute", "suche"}) {
            std::vector<std::string> args = {"--ordner", dir.path().string(), befehl};
            if (std::string_view(befehl) == "suche") {
                args.emplace_back("x");
            }
            if (std::string_view(befehl) == "liste") {
                args.insert(args.end(), {"--datum", "2025-05-02"});  // the good lines are listed: held first
            }
            const auto run = runZindor(args);
            EXPECT_EQ(run.exitCode, 1) << befehl;
            EXPECT_EQ(run.err, "zindor: Zeile zu lang: " + (dir / "zindor.txt").string() + ", Zeile " +
                                   std::to_string(c.line) + " (mehr als 1 MB)\n")
                << befehl;
            // Even the good lines read before the long one must not reach stdout.
            EXPECT_EQ(run.out, "") << befehl;
        }
    }
}

TEST(ZindorCli, KalenderKeepsASettingsFileItCannotReadAndSaysWhy) {
    // The settings file belongs to someone else (mode 0600); the user runs "zindor kalender".
    if (::geteuid() == 0 && !testing_support::zindorReachableByOthers()) {
        GTEST_SKIP() << "the build lies in a folder other users cannot pass: " << ZINDOR_CLI;
    }
    TempDir daten;
    TempDir einstellungen;
    const auto folder = einstellungen / "zindor";
    common::SettingsStore owner(folder);
    ASSERT_TRUE(owner.save("Almarek", "Optionen", "Geändert", "2025-05-01"));
    ASSERT_TRUE(owner.save("Almarek", "Optionen", "Design", "blau"));
    const auto file = owner.fileOf("Almarek");
    const std::string before = testing_support::readBytes(file);
    // Open folders and lock file let the other user in; the settings file itself stays unreadable
    // to them (0600 under root, 0 otherwise).
    for (const auto& p : {daten.path(), einstellungen.path(), folder}) {
        ::chmod(p.c_str(), 0777);
    }
    ::chmod((file.string() + ".lock").c_str(), 0666);
    ::chmod(file.c_str(), ::geteuid() == 0 ? 0600 : 0);
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old != nullptr ? old : "";
    ::setenv("XDG_CONFIG_HOME", einstellungen.path().c_str(), 1);
    const auto run = runZindor({"--ordner", daten.path().string(), "--jetzt", "2025-05-02T09:05", "kalender"},
                               testing_support::CliOptions{.withoutRootRights = true});
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(run.exitCode, 1);
    // find returning 0 means the error output begins with this message.
    EXPECT_EQ(run.err.find("zindor: Datum des Kalenders (Geändert) nicht gespeichert: Einstellungen können nicht "
                           "gelesen werden: " +
                           file.string()),
              0u)
        << run.err;
    // The settings file keeps its bytes, and the calendar page is still written.
    EXPECT_EQ(testing_support::readBytes(file), before);
    EXPECT_TRUE(std::filesystem::exists(daten / "kalender.htm"));
}

TEST(ZindorCli, EveryStartRemovesTheTemporaryFilesOfEndedWritersAndCreatesPrivateFolders) {
    TempDir dir;
    // The leftover names carry the id of a process that has already ended, so the start treats
    // their writer as gone and removes them.
    const int ended = testing_support::endedProcessId();
    const auto daten = dir / "daten";
    const auto config = dir / "config";
    std::filesystem::create_directories(daten);
    std::filesystem::create_directories(config / "zindor");
    const auto leftover = daten / (".zindor.txt.tmp" + std::to_string(ended) + "-17");
    const auto settingsLeftover = config / "zindor" / (".Almarek.ini.tmp" + std::to_string(ended) + "-18");
    testing_support::writeBytes(leftover, "2025-05-02\t10:");
    testing_support::writeBytes(settingsLeftover, "[Opt");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old != nullptr ? old : "";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const auto run = runZindor({"--ordner", daten.string(), "zeilen"});
    // The data folder "neu" does not exist yet; the calendar run must create it with mode 0700.
    const auto created = runZindor({"--ordner", (dir / "neu").string(), "--jetzt", "2025-05-02T09:05", "kalender"});
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_FALSE(std::filesystem::exists(settingsLeftover));
    EXPECT_EQ(created.exitCode, 0) << created.err;
    struct stat st {};
    ASSERT_EQ(::stat((dir / "neu").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

}  // namespace
