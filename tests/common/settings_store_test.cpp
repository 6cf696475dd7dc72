/*
 * Tests a settings store that keeps each application's sections and keys in a file inside the
 * directory it is given. The tests check that values come back with fallbacks, that section and
 * key names match regardless of case, and that deletes work at key, section and application level.
 * They also check that numbers are read by their leading digits and that any text survives the
 * file. Further tests cover two stores or processes sharing one file, an unreadable file, a fifo
 * and a symlink in the file's place.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>

#include "common/settings_store.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

using common::SettingsStore;
using testing_support::TempDir;

TEST(SettingsStore, SavesReadsAndDeletes) {
    TempDir dir;
    SettingsStore store(dir.path());
    // Nothing has been saved yet, so get returns the given fallback "1".
    EXPECT_EQ(store.get("Almarek", "Optionen", "KalenderJahr1_Monat2", "1"), "1");
    ASSERT_TRUE(store.save("Almarek", "Optionen", "Geändert", "2025-05-02"));
    ASSERT_TRUE(store.save("Almarek", "Zindor", "Fenstertitel", "Pendix 10:00"));
    // Section and key names match regardless of case, umlaut included, so "optionen" and
    // "GEÄNDERT" find what was saved under "Optionen" and "Geändert".
    EXPECT_EQ(store.get("Almarek", "optionen", "GEÄNDERT"), "2025-05-02");
    ASSERT_TRUE(store.deleteKey("Almarek", "Optionen", "Geändert"));
    EXPECT_EQ(store.get("Almarek", "Optionen", "Geändert", "0"), "0");
    ASSERT_TRUE(store.deleteSection("Almarek", "Zindor"));
    EXPECT_EQ(store.get("Almarek", "Zindor", "Fenstertitel"), "");
    ASSERT_TRUE(store.save("Almarek", "Optionen", "Design", "x"));
    // Deleting the application removes its whole file, so afterwards every section of it reads
    // empty.
    ASSERT_TRUE(store.deleteApplication("Almarek"));
    EXPECT_TRUE(store.getAll("Almarek", "Optionen").empty());
    EXPECT_FALSE(std::filesystem::exists(store.fileOf("Almarek")));
}

TEST(SettingsStore, NumbersUseTheLeadingNumberRule) {
    TempDir dir;
    SettingsStore store(dir.path());
    store.save("Almarek", "Zindor", "Startversuche", "3");
    store.save("Almarek", "Zindor", "Text", "abc");
    store.save("Almarek", "Zindor", "Gemischt", "12Uhr");
    EXPECT_EQ(store.getInt("Almarek", "Zindor", "Startversuche"), 3);
    // "abc" has no leading number, so getInt yields 0 and not the fallback 7; the fallback applies
    // only to a missing key, as in the last check.
    EXPECT_EQ(store.getInt("Almarek", "Zindor", "Text", 7), 0);
    EXPECT_EQ(store.getInt("Almarek", "Zindor", "Gemischt"), 12);
    EXPECT_EQ(store.getInt("Almarek", "Zindor", "Fehlt", 7), 7);
}

TEST(SettingsStore, AnyTextSurvivesTheFile) {
    TempDir dir;
    // The value holds CR LF, '=', brackets, a backslash, ';', '#' and umlauts, and the
    // application, section and key names hold '=' and ']'. All of these would otherwise carry
    // meaning in an ini line.
    const std::string value = "Zeile 1\r\nZeile 2 = [x] \\ ; # ÄÖÜß";
    {
        SettingsStore store(dir.path());
        store.save("App=[1]", "Sek]tion", "Schlüssel=1", value);
    }
    // A fresh store object, so the value must come back from the file written by the first one.
    SettingsStore again(dir.path());
    EXPECT_EQ(again.get("App=[1]", "Sek]tion", "Schlüssel=1"), value);
    const auto all = again.getAll("App=[1]", "Sek]tion");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].first, "Schlüssel=1");
}

TEST(SettingsStore, ReadsALargeSectionWithARepeatedKey) {
    // 50000 keys, the last one repeated: the repeat keeps one entry with the later value. (The
    // time it takes is measured in bench/settings_bench; a reader that hangs meets the test's
    // process timeout.)
    std::string ini = "[Recent_WochenNotizen]\n";
    for (int i = 0; i < 50000; ++i) {
        ini += "Recent" + std::to_string(i) + "=Notiz " + std::to_string(i) + "\n";
    }
    // The section header comes again later in other case and merges into the first section.
    // "RECENT49999" matches "Recent49999" regardless of case, so the count stays 50000 and the one
    // entry takes the later value "neu".
    ini += "[Andere]\nx=1\n[recent_wochennotizen]\nRECENT49999=neu\n";
    const auto sections = common::parseSettingsIni(ini);
    ASSERT_EQ(sections.size(), 2u);
    ASSERT_EQ(sections[0].entries.size(), 50000u);
    EXPECT_EQ(sections[0].entries.back().second, "neu");
    EXPECT_EQ(sections[1].entries.size(), 1u);
}

TEST(SettingsStore, SeesChangesMadeByAnotherProgram) {
    TempDir dir;
    SettingsStore calendar(dir.path());
    SettingsStore alarm(dir.path());
    EXPECT_EQ(calendar.get("Almarek", "Zindor", "Fenstertitel"), "");
    alarm.save("Almarek", "Zindor", "Fenstertitel", "Pendix");
    // The calendar store read "" before, so it does not serve a stale copy; it sees the other
    // store's save.
    EXPECT_EQ(calendar.get("Almarek", "Zindor", "Fenstertitel"), "Pendix");
    alarm.save("Almarek", "Zindor", "Fenstertitel", "");
    // A saved empty value is returned as "" rather than the fallback "x", so stored-empty differs
    // from missing.
    EXPECT_EQ(calendar.get("Almarek", "Zindor", "Fenstertitel", "x"), "");
}

TEST(SettingsStore, TwoProcessesWritingAtOnceLoseNothing) {
    TempDir dir;
    constexpr int kKeys = 100;
    // Parent and child each save 100 keys into different sections of the same application's file.
    // Both sections end with all 100 keys, so neither writer overwrote the other's entries. The
    // child leaves with _exit so no test-framework teardown runs in it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore alarm(dir.path());
        for (int i = 0; i < kKeys; ++i) {
            alarm.save("Almarek", "Zindor", "Wecker" + std::to_string(i), std::to_string(i));
        }
        ::_exit(0);
    }
    SettingsStore calendar(dir.path());
    for (int i = 0; i < kKeys; ++i) {
        calendar.save("Almarek", "Optionen", "Kalender" + std::to_string(i), std::to_string(i));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    SettingsStore check(dir.path());
    EXPECT_EQ(check.getAll("Almarek", "Zindor").size(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(check.getAll("Almarek", "Optionen").size(), static_cast<std::size_t>(kKeys));
}

// The folder and lock file are opened to everyone, so only the unreadable settings file stands in
// the child's way. In the child, get must give its fallback and save must fail with the read error
// naming the file. The file's bytes must afterwards equal those from before, so a failed read
// leads to no rewrite. Return codes 10 to 13 tell which check failed.
TEST(SettingsStore, AFileThatCannotBeReadIsNeverReplaced) {
    // The settings file belongs to someone else (mode 0600); the user may write in the folder.
    TempDir dir;
    SettingsStore owner(dir.path());
    ASSERT_TRUE(owner.save("Almarek", "Optionen", "Geändert", "2025-05-01"));
    ASSERT_TRUE(owner.save("Almarek", "Optionen", "Design", "blau"));
    const auto file = owner.fileOf("Almarek");
    const std::string before = testing_support::readBytes(file);
    ::chmod(dir.path().c_str(), 0777);
    ::chmod((file.string() + ".lock").c_str(), 0666);
    ::chmod(file.c_str(), 0600);
    const int code = testing_support::runInChild([&] {
        if (!testing_support::dropRootRights()) {
            return 10;
        }
        ::chmod(file.c_str(), 0);  // in case the tests do not run as root: the owner cannot read it either
        SettingsStore user(dir.path());
        if (user.get("Almarek", "Optionen", "Geändert", "0") != "0") {
            return 11;  // a reader gets its fallback
        }
        const common::Status saved = user.save("Almarek", "Optionen", "Geändert", "2025-05-02");
        if (saved) {
            return 12;
        }
        return saved.error().find("Einstellungen können nicht gelesen werden: " + file.string()) == 0 ? 0 : 13;
    });
    EXPECT_EQ(code, 0);
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(testing_support::readBytes(file), before);
}

// A fifo sits at the settings file's path. In the child, get must return its fallback "x" and save
// must fail, and afterwards the path is still a fifo.
TEST(SettingsStore, AFifoInPlaceOfTheFileNeitherHangsNorIsReplaced) {
    TempDir dir;
    SettingsStore store(dir.path());
    const auto file = store.fileOf("Almarek");
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    const int code = testing_support::runInChild(
        [&] {
            SettingsStore s(dir.path());
            return s.get("Almarek", "Optionen", "Design", "x") == "x" && !s.save("Almarek", "Optionen", "Design", "y")
                       ? 0
                       : 1;
        },
        20);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

// config/Almarek.ini is a relative link to abgleich/Almarek.ini. After save the link is still a
// link, and the target gains the new key after the existing one in its section.
TEST(SettingsStore, ASymlinkedFileIsWrittenThroughToItsTarget) {
    TempDir dir;
    std::filesystem::create_directories(dir / "abgleich");
    std::filesystem::create_directories(dir / "config");
    testing_support::writeBytes(dir / "abgleich" / "Almarek.ini", "[Optionen]\nDesign=blau\n");
    std::filesystem::create_symlink("../abgleich/Almarek.ini", dir / "config" / "Almarek.ini");
    SettingsStore store(dir / "config");
    ASSERT_TRUE(store.save("Almarek", "Optionen", "Geändert", "2025-05-02"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "config" / "Almarek.ini"));
    EXPECT_EQ(testing_support::readBytes(dir / "abgleich" / "Almarek.ini"),
              "[Optionen]\nDesign=blau\nGeändert=2025-05-02\n");
    EXPECT_EQ(store.get("Almarek", "Optionen", "Design"), "blau");
}

}  // namespace
