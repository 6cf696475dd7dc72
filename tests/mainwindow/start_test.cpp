// The start-up of the main window and the splash window, driven without a display.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "common/cp1252.h"
#include "common/data_folder.h"
#include "platform/fake/fake_services.h"
#include "tests/mainwindow/counting_page_builder.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "zudevav/calendar/feiertage.h"
#include "zudevav/calendar/feiertage_seite.h"
#include "zudevav/mainwindow/frm_splash.h"
#include "zudevav/mainwindow/start_regel.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// This window gets no page builder of its own, so its start writes real help and calendar pages
// into the data folder, as the first test checks.
struct Start : ::testing::Test {
    TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2025-05-02T09:05:07"};
    zudevav::Zudevav w{fake.services};
    // The splash window that shows the main window (only its name matters here).
    ui::Form splash{"frmSplash"};

    // The splash form is shown first; showing the main window is expected to unload it.
    void SetUp() override { splash.Show(); }
    // The address the viewer is expected to hold for the calendar page at a day's anchor.
    std::string kalender(int anchor) const {
        return "file://" + fake.dataFolder().string() + "/kalender.htm#" + std::to_string(anchor);
    }
};

// Counting the days, 31 + 28 + 31 + 30 + 2 = 122 in 2025, which is not a leap year.
TEST_F(Start, AnEmptyDataFolderGetsHelpCalendarAndTheWindowShowsTheCalendarNearToday) {
    w.Show();
    // 2 May is day 122: the viewer went to #121, then after the build to #120.
    const auto& ops = w.brwWebZudevav.operations();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0], "Navigate " + kalender(121));
    EXPECT_EQ(ops[1], "Navigate " + kalender(120));
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), kalender(120));
    EXPECT_TRUE(w.brwWebZudevav.visible);
    EXPECT_TRUE(fs::exists(fake.dataFolder() / "hilfe.htm"));
    EXPECT_TRUE(fs::exists(fake.dataFolder() / "kalender.htm"));
    EXPECT_TRUE(w.kalenderBeimStartErstellt);
    EXPECT_EQ(fake.settings.get("Almarek", "Optionen", "Geändert"), "2025-05-02");
    // With an empty data folder the start counts as the first run and turns the button sounds on.
    EXPECT_EQ(fake.settings.get("Almarek", "Optionen", "Schaltertöne"), "1");  // first run
    EXPECT_EQ(fake.settings.get("Almarek", "Optionen", "PfadProgramm"), (tmp.path() / "bin" / "zudevav").string());
    EXPECT_FALSE(splash.loaded());  // the load unloads the splash window
    EXPECT_TRUE(w.visible);
    EXPECT_FALSE(w.InternetsperreOffen);
    EXPECT_EQ(w.Text1.text(), "2025-05-02");
    EXPECT_EQ(w.Text2.text(), "09:05");
    EXPECT_EQ(w.Text3.text(), "");
    // The day period is chosen.
    EXPECT_EQ(w.PTag.foreColor, ui::kYellow);
    EXPECT_EQ(w.Datum2.foreColor, ui::kYellow);
    EXPECT_EQ(w.PMonat.foreColor, ui::kBlue);
    // 10 is the length of "2025-05-02", so the cursor stands after the date.
    EXPECT_EQ(w.Text1.selStart, 10);
    // The start time is taken from the clock and later gives the running time.
    EXPECT_EQ(w.Laufzeitprogramm, fake.clock.now());
    // The dialogs' start folder is the data folder with a trailing slash.
    EXPECT_EQ(w.dialogStartordner, fake.dataFolder().string() + "/");
    // The clock hands start at the centre of the clock picture.
    EXPECT_DOUBLE_EQ(w.Line1.x2, w.U0.scaleWidth() / 2.0);
    EXPECT_DOUBLE_EQ(w.Line3.y2, w.U0.scaleHeight() / 2.0);
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

TEST_F(Start, AFilledDataFolderShowsItsAppointmentsInTheCalendar) {
    fs::create_directories(fake.dataFolder());
    // The stored appointment file is copied to the path that appointmentFile gives for the data
    // folder.
    fs::copy_file(testing_support::dataFile("mainwindow/zindor.txt"), common::appointmentFile(fake.dataFolder()));
    w.Show();
    const std::string page = testing_support::readBytes(fake.dataFolder() / "kalender.htm");
    EXPECT_NE(page.find("Zahnarzt Dr. Kr\xFCger"), std::string::npos);        // Windows-1252 on disk
    EXPECT_EQ(fake.settings.get("Almarek", "Optionen", "Schaltertöne"), "");  // not the first run
    // The caption is the page title once it has loaded.
    EXPECT_EQ(w.caption, w.brwWebZudevav.LocationName());
    EXPECT_FALSE(w.caption.empty());
}

// kalenderNeuErstellen decides from the two file times, the stored change date and today whether
// the calendar page must be rebuilt.
TEST(StartRegel, TheCalendarIsRebuiltWhenTheFileIsMoreThanTenSecondsNewer) {
    TempDir tmp;
    const auto termine = tmp / "zindor.txt";
    const auto seite = tmp / "kalender.htm";
    testing_support::writeBytes(termine, "x");
    testing_support::writeBytes(seite, "y");
    const auto heute = common::makeDate(2025, 5, 2);
    const auto zeit = fs::last_write_time(seite);
    struct Case {
        int newerBySeconds;
        const char* geaendert;
        bool rebuild;
    };
    // 10 seconds newer is not enough and 11 are; an older file does not count; a change date other
    // than today, or "0", asks for a rebuild even at equal times.
    for (const Case& c : {Case{10, "2025-05-02", false}, Case{11, "2025-05-02", true}, Case{-5, "2025-05-02", false},
                          Case{0, "2025-05-01", true}, Case{0, "0", true}}) {
        // The appointment file's time is set relative to the page's, so only the difference
        // matters.
        fs::last_write_time(termine, zeit + std::chrono::seconds(c.newerBySeconds));
        EXPECT_EQ(zudevav::kalenderNeuErstellen(termine, seite, c.geaendert, heute), c.rebuild)
            << c.newerBySeconds << " " << c.geaendert;
    }
    fs::remove(seite);
    // Without a page the answer is always a rebuild.
    EXPECT_TRUE(zudevav::kalenderNeuErstellen(termine, seite, "2025-05-02", heute));
}

TEST_F(Start, TheWindowFollowsTheRebuildRuleAtStartUp) {
    fs::create_directories(fake.dataFolder());
    const auto termine = common::appointmentFile(fake.dataFolder());
    const auto seite = fake.dataFolder() / "kalender.htm";
    testing_support::writeBytes(termine, "2025-05-02\t09:00\t\t\t\tTermin\r\n");
    testing_support::writeBytes(seite, "<html><title>Kalender</title></html>");
    fake.settings.save("Almarek", "Optionen", "Geändert", "2025-05-02");
    fs::last_write_time(termine, fs::last_write_time(seite) + std::chrono::seconds(10));
    // Both windows share this builder, so its count adds up over the two starts: 0 after the
    // first, 1 after the second.
    fenster_test::CountingPageBuilder seiten;
    zudevav::Zudevav first{fake.services, nullptr, &seiten};
    first.Show();
    EXPECT_EQ(seiten.calendarsBuilt, 0);

    zudevav::Zudevav again{fake.services, nullptr, &seiten};
    fs::last_write_time(termine, fs::last_write_time(seite) + std::chrono::seconds(11));
    again.Show();
    EXPECT_EQ(seiten.calendarsBuilt, 1);
}

TEST_F(Start, ClosingTheWindowUnloadsTheProgramsOtherWindows) {
    w.Show();
    ui::Form uhr{"DialogUhr"};
    uhr.Show(ui::kModeless, &w);
    // Two No answers are queued for the dialogs that closing may show.
    fake.dialogs.answer(platform::Answer::No);
    fake.dialogs.answer(platform::Answer::No);
    // Unloading from the control menu is expected to succeed and take the modeless "DialogUhr"
    // owned by the window with it, leaving no loaded form.
    EXPECT_TRUE(w.Unload(ui::kUnloadFromControlMenu));
    EXPECT_FALSE(uhr.loaded());
    EXPECT_TRUE(ui::Form::loadedForms().empty());
}

TEST_F(Start, AFifoInPlaceOfTheAppointmentFileIsNamedAndNeverWaitedFor) {
    fs::create_directories(fake.dataFolder());
    const auto termine = common::appointmentFile(fake.dataFolder());
    // mkfifo puts a named pipe where the appointment file should be; opening it for reading would
    // block until a writer appears.
    ASSERT_EQ(::mkfifo(termine.c_str(), 0600), 0);
    // The start would wait for a writer of the FIFO: the alarm ends the child then.
    const int code = testing_support::runInChild(
        [&] {
            w.Show();
            w.keyUpFrom(nullptr, ui::key::F9, 0);
            // The child ends with 0 only if F9 left the status line naming the path as no file; a
            // hang is ended after the 20 passed below.
            return w.Pfad.caption == termine.string() + " ist keine Datei" ? 0 : 1;
        },
        20);
    EXPECT_EQ(code, 0);
}

TEST_F(Start, AHolidayPageLeftFromAnEarlierRunIsWrittenAgain) {
    fs::create_directories(fake.dataFolder());
    // A holiday page for 2030 is written, and its time is the reference for the list written next.
    ASSERT_TRUE(zudevav::FeiertageSchreiben(fake.dataFolder(), 2030, zudevav::FeiertageBerechnen(2030)));
    const auto seite = fs::last_write_time(fake.dataFolder() / "feiertage.htm");
    // A later run wrote the list of 2031 and was ended before its page.
    testing_support::writeBytes(fake.dataFolder() / "feiertage.txt",
                                common::cp1252::encode(zudevav::FeiertageText(zudevav::FeiertageBerechnen(2031))));
    // The 2031 list is made one second newer than the page, which marks the page as one still to
    // be written.
    fs::last_write_time(fake.dataFolder() / "feiertage.txt", seite + std::chrono::seconds(1));
    fenster_test::CountingPageBuilder seiten;  // no calendar build, which would write this year's holidays
    zudevav::Zudevav fenster{fake.services, nullptr, &seiten};
    fenster.Show();
    EXPECT_NE(testing_support::readBytes(fake.dataFolder() / "feiertage.htm").find("<title>Feiertage 2031</title>"),
              std::string::npos);
    // After the start nothing is left to catch up.
    EXPECT_EQ(zudevav::FeiertageNachzuholen(fake.dataFolder(), fake.clock.today()), std::nullopt);
}

// The main form only counts its activations and unloads, so the test sees what the splash window
// does with it.
TEST(Splash, ShowsTheDateTheVersionAndThenTheMainWindow) {
    const common::FixedClock clock("2025-05-02T09:05:07");
    ui::Form haupt{"Zudevav"};
    int mainShown = 0;
    int mainUnloaded = 0;
    haupt.onActivate = [&] { ++mainShown; };
    haupt.onUnload = [&](int&) { ++mainUnloaded; };
    zudevav::frmSplash splash(clock, "Almarek", "1.2.3", haupt);
    splash.Show();
    // 2 May 2025 is a Friday, shown as the day number and the weekday.
    EXPECT_EQ(splash.lblDatum.caption, "02 Freitag");
    EXPECT_EQ(splash.lblProdukt.caption, "Almarek V.1.2.3");
    EXPECT_EQ(splash.lblLaden.caption, "wird geladen ...");
    // Showing the splash window activates the main form exactly once.
    EXPECT_EQ(mainShown, 1);
    EXPECT_TRUE(splash.borderless);
    EXPECT_FALSE(splash.showInTaskbar);
    // A click ends the program: the main window and the splash window are unloaded.
    splash.lblDatum.click();
    EXPECT_EQ(mainUnloaded, 1);
    EXPECT_FALSE(splash.loaded());
}

}  // namespace
