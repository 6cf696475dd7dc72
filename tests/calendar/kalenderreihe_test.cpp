/*
 * Tests the yearly calendar series. Kalenderreihe writes the frame pages, which are compared with
 * golden files. Kalenderreiheberechnen writes one page per year around the selected date and
 * reports how many pages it wrote, whether it stopped early, and the last date reached. The
 * fixture gives each test its own data folder and settings folder, a fixed selected day (10 May
 * 2024) and a fixed today (2 May 2024). It also puts a scripted event pump into the environment,
 * so a test can make input seem to be waiting in the middle of a run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/settings_store.h"
#include "platform/fake/scripted_event_pump.h"
#include "tests/support/golden.h"
#include "tests/support/temp_dir.h"
#include "zudevav/calendar/kalenderreihe.h"

namespace {

using common::makeDate;
using testing_support::readBytes;
using testing_support::TempDir;
using namespace zudevav;

class Reihe : public ::testing::Test {
  protected:
    // settings opens its store on einstellungen.path(), which works because members are built in
    // declaration order and einstellungen is declared above settings.
    Reihe() : settings(einstellungen.path()) {
        eingaben.datenordner = ordner.path();
        eingaben.auswahl = makeDate(2024, 5, 10);
        eingaben.heute = makeDate(2024, 5, 2);
        eingaben.version = "1.0.0";
        // umgebung only keeps a pointer to pump; both belong to the fixture, so the pump lives as
        // long as the test.
        umgebung.ereignisse = &pump;
    }
    TempDir ordner;
    TempDir einstellungen;
    common::SettingsStore settings;
    KalenderEingaben eingaben;
    platform::fake::ScriptedEventPump pump;
    KalenderUmgebung umgebung;
};

TEST_F(Reihe, FramePagesMatchTheGoldenFiles) {
    ASSERT_TRUE(Kalenderreihe(ordner.path()));
    testing_support::ExpectGolden("calendar/kalenderreihe.htm", readBytes(ordner / "kalenderreihe.htm"));
    testing_support::ExpectGolden("calendar/kalendermenu.htm", readBytes(ordner / "kalendermenu.htm"));
}

TEST_F(Reihe, ThreeYearsAroundTheEntryBarsDateEachWithItsSelectedDay) {
    const auto result = Kalenderreiheberechnen(eingaben, settings, umgebung);
    ASSERT_TRUE(result.status) << result.status.error();
    EXPECT_FALSE(result.abgebrochen);
    // One year before and one after the 2024 selection give three pages, numbered 1 to 3 for 2023
    // to 2025; no single kalender.htm page is written.
    EXPECT_EQ(result.seiten, 3);
    EXPECT_FALSE(std::filesystem::exists(ordner / "kalender.htm"));
    const char* jahre[] = {"2023", "2024", "2025"};
    for (int i = 1; i <= 3; ++i) {
        const std::string page = readBytes(ordner / ("kalenderreihe" + std::to_string(i) + ".htm"));
        EXPECT_NE(page.find(std::string("<font size=5> 01.") + jahre[i - 1] + " </font>"), std::string::npos) << i;
        // 10 May is day 130 (131 in the leap year 2024) and carries the selection mark.
        const std::string tag = i == 2 ? "<a name=131 >" : "<a name=130 >";
        const auto row = page.find(tag);
        ASSERT_NE(row, std::string::npos);
        EXPECT_NE(page.find("10 ", row), std::string::npos);
        // The "&#187;&#187;" mark must appear within 200 bytes after the selected day's anchor, in
        // that day's row.
        EXPECT_NE(page.substr(row, 200).find("&#187;&#187;"), std::string::npos) << i;
    }
    // The stored date ends at 10 May of the last year written, 2025.
    EXPECT_EQ(settings.get("Almarek", "Optionen", "Geändert"), "2025-05-10");
}

TEST_F(Reihe, WaitingInputStopsBeforeTheNextYear) {
    testing_support::writeBytes(ordner / "kalenderreihe3.htm", "alt");
    // With input scripted as pending, the run is expected to stop after the first year: page 1
    // exists, page 2 does not, and the stale page 3 keeps its "alt" text.
    pump.pendingOnCalls({2});
    const auto result = Kalenderreiheberechnen(eingaben, settings, umgebung);
    EXPECT_TRUE(result.abgebrochen);
    EXPECT_EQ(result.seiten, 1);
    EXPECT_EQ(result.letztesDatum, makeDate(2023, 5, 10));
    EXPECT_TRUE(std::filesystem::exists(ordner / "kalenderreihe1.htm"));
    EXPECT_FALSE(std::filesystem::exists(ordner / "kalenderreihe2.htm"));
    EXPECT_EQ(readBytes(ordner / "kalenderreihe3.htm"), "alt");
}

TEST_F(Reihe, AYearThatFailsKeepsTheColumnsOldPage) {
    testing_support::writeBytes(ordner / "kalender.htm", "vom letzten Mal");
    testing_support::writeBytes(ordner / "kalenderreihe1.htm", "alt");
    int aufrufe = 0;
    // The injected per-year calculation always fails, yet it is called once for each of the three
    // years, so one failure does not end the loop; no pages count and the old page 1 stays.
    const auto result = Kalenderreiheberechnen(eingaben, settings, umgebung, [&](const KalenderEingaben&) {
        ++aufrufe;
        KalenderErgebnis fehler;
        fehler.status = common::Status::failure("voll");
        return fehler;
    });
    EXPECT_EQ(aufrufe, 3);
    EXPECT_FALSE(result.status);
    EXPECT_EQ(result.seiten, 0);
    EXPECT_EQ(readBytes(ordner / "kalenderreihe1.htm"), "alt");
}

}  // namespace
