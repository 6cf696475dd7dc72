#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/settings_store.h"
#include "tests/support/temp_dir.h"

namespace {

using common::SettingsStore;
using testing_support::TempDir;

TEST(SettingsStore, SavesReadsAndDeletes) {
    TempDir dir;
    SettingsStore store(dir.path());
    EXPECT_EQ(store.get("Almarek", "Optionen", "KalenderJahr1_Monat2", "1"), "1");
    ASSERT_TRUE(store.save("Almarek", "Optionen", "Geändert", "2025-05-02"));
    ASSERT_TRUE(store.save("Almarek", "Zindor", "Fenstertitel", "Pendix 10:00"));
    EXPECT_EQ(store.get("Almarek", "optionen", "GEÄNDERT"), "2025-05-02");
    ASSERT_TRUE(store.deleteKey("Almarek", "Optionen", "Geändert"));
    EXPECT_EQ(store.get("Almarek", "Optionen", "Geändert", "0"), "0");
    ASSERT_TRUE(store.deleteSection("Almarek", "Zindor"));
    EXPECT_EQ(store.get("Almarek", "Zindor", "Fenstertitel"), "");
    ASSERT_TRUE(store.save("Almarek", "Optionen", "Design", "x"));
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
    EXPECT_EQ(store.getInt("Almarek", "Zindor", "Text", 7), 0);
    EXPECT_EQ(store.getInt("Almarek", "Zindor", "Gemischt"), 12);
    EXPECT_EQ(store.getInt("Almarek", "Zindor", "Fehlt", 7), 7);
}

TEST(SettingsStore, AnyTextSurvivesTheFile) {
    TempDir dir;
    const std::string value = "Zeile 1\r\nZeile 2 = [x] \\ ; # ÄÖÜß";
    {
        SettingsStore store(dir.path());
        store.save("App=[1]", "Sek]tion", "Schlüssel=1", value);
    }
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
    EXPECT_EQ(calendar.get("Almarek", "Zindor", "Fenstertitel"), "Pendix");
    alarm.save("Almarek", "Zindor", "Fenstertitel", "");
    EXPECT_EQ(calendar.get("Almarek", "Zindor", "Fenstertitel", "x"), "");
}

TEST(SettingsStore, TwoProcessesWritingAtOnceLoseNothing) {
    TempDir dir;
    constexpr int kKeys = 100;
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

}  // namespace
