// The main window after start-up: clock tick, navigation guard, menu on/off, the side-menu rule,
// hover twins and the questions at closing.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/fake/fake_services.h"
#include "tests/mainwindow/counting_page_builder.h"
#include "tests/support/temp_dir.h"
#include "zudevav/mainwindow/kalender_ersatz.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

using platform::Answer;

// This fixture matches the dialog tests. taste sends a key-up with no source control, optionally
// with shift.
struct Fenster : ::testing::Test {
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2025-05-02T09:05:07"};
    fenster_test::CountingPageBuilder seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};

    void SetUp() override { w.Show(); }
    std::string seite(const std::string& name) const { return "file://" + fake.dataFolder().string() + "/" + name; }
    void taste(int key, int shift = 0) { w.keyUpFrom(nullptr, key, shift); }
};

// With the viewer hidden, the tick writes the caption as the title line: date, time, weekday,
// quarter "2Q", week "18KW" and "Heute". The time label shows only the clock.
TEST_F(Fenster, WithTheViewerHiddenTheCaptionBecomesTheTitleLine) {
    w.brwWebZudevav.visible = false;
    fake.clock.set(common::DateTime{common::makeDate(2025, 5, 2), {9, 5, 8}});
    w.Timer1.tick();
    EXPECT_EQ(w.caption, "2025-05-02     09:05:08      Fr      2Q      18KW      Heute");
    EXPECT_EQ(w.DatumZudevav.caption, "09:05:08");
    EXPECT_EQ(w.ZeitVergangene, 1);
}

// With the viewer shown, the caption keeps the page's title. The tick fills Pfad with the long
// date and both Datum labels with the lock notice.
TEST_F(Fenster, WithTheViewerShownTheTickShowsTheLongDateAndTheLockedConnection) {
    const std::string seitentitel = w.caption;
    fake.clock.advance(std::chrono::seconds(1));
    w.Timer1.tick();
    EXPECT_EQ(w.caption, seitentitel);
    EXPECT_EQ(w.Pfad.caption, "Freitag, 2. Mai 2025");
    EXPECT_EQ(w.Datum.caption, "Internet-Verbindung ungenutzt. Gesperrt!");
    EXPECT_EQ(w.DatumB.caption, w.Datum.caption);
    EXPECT_EQ(w.LogoDatum.picture, w.Image9b.picture);
}

// At 14:30 the minute hand's end lies below the centre (y2 > cy), since y grows downward.
TEST_F(Fenster, TheClockHandsStandAtHalfPastTwo) {
    fake.clock.set(common::DateTime{common::makeDate(2025, 5, 2), {14, 30, 0}});
    w.Timer1.tick();
    const auto g = zudevav::uhrGeometrie(w.U0.scaleWidth(), w.U0.scaleHeight());
    const auto z = zudevav::zeigerStellung(g, {14, 30, 0});
    EXPECT_DOUBLE_EQ(w.Line2.x2, z.minute.x);
    EXPECT_DOUBLE_EQ(w.Line2.y2, z.minute.y);
    EXPECT_DOUBLE_EQ(w.Line3.x2, z.stunde.x);
    EXPECT_DOUBLE_EQ(w.Line1.x1, g.cx);
    EXPECT_GT(w.Line2.y2, g.cy);  // the minute hand points down
    // Within the same second the clock is not drawn again.
    w.Line2.x2 = -1;
    w.Timer1.tick();
    EXPECT_EQ(w.Line2.x2, -1);
}

// An own page passes and resets the address bar from red to white. An outside address while locked
// keeps the old location, colours the bar 0x8080FF, issues a Stop and toggles the address bar's
// visibility.
TEST_F(Fenster, TheGuardLetsOwnPagesThroughAndRefusesOthersWhileLocked) {
    w.cboAddress.backColor = ui::kRed;
    w.brwWebZudevav.Navigate(seite("hilfe.htm#Musik"));
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("hilfe.htm#Musik"));
    EXPECT_EQ(w.cboAddress.backColor, ui::kWhite);

    const bool adressleisteVorher = w.cboAddress.visible;
    w.brwWebZudevav.Navigate("http://www.example.org/");
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("hilfe.htm#Musik"));
    EXPECT_EQ(w.cboAddress.backColor, 0x8080FFu);
    EXPECT_EQ(w.brwWebZudevav.operations().back(), "Stop");
    EXPECT_NE(w.cboAddress.visible, adressleisteVorher);  // as a click on Image8

    // A web address that only contains the folder's path is no page of the program.
    w.brwWebZudevav.Navigate("http://www.example.org" + fake.dataFolder().string() + "/kalender.htm");
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("hilfe.htm#Musik"));

    // Answering Yes to the lock question opens the lock, and after that the outside address goes
    // through.
    fake.dialogs.answer(Answer::Yes);
    w.ImageSchloss.click();
    EXPECT_TRUE(w.InternetsperreOffen);
    EXPECT_EQ(fake.dialogs.shown.back().text,
              "Internetzugang sperren? (nur in diesem Programm)\r\n\r\nJa = öffnen\r\n\r\nNein = sperren [x]\r\n");
    EXPECT_TRUE(w.ImageSchlossB.visible);
    w.brwWebZudevav.Navigate("http://www.example.org/");
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), "http://www.example.org/");
    EXPECT_EQ(w.cboAddress.backColor, ui::kWhite);
}

// A year page too large for the viewer is not handed to it: the month of the entry bar's date is
// written in its place and shown at the same anchor. A page of the size limit is still shown.
TEST_F(Fenster, AYearPageTooLargeToShowGivesWayToTheMonthPage) {
    // A file of exactly kGroessteKalenderseite bytes is still shown, and the builder writes
    // nothing. One MiB more makes the guard build the month page for June 2025, taken from the
    // entry bar's date 2025-06-20, and keep the anchor #168.
    const auto kalender = fake.dataFolder() / "kalender.htm";
    testing_support::writeBytes(kalender, std::string(zudevav::kGroessteKalenderseite, 'x'));
    w.brwWebZudevav.Navigate(seite("kalender.htm#120"));
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("kalender.htm#120"));
    EXPECT_EQ(seiten.lastPage, "");

    testing_support::writeBytes(kalender, std::string(zudevav::kGroessteKalenderseite + (1 << 20), 'x'));
    const int gebaut = seiten.calendarsBuilt;
    w.Text1.setText("2025-06-20");
    w.brwWebZudevav.Navigate(seite("kalender.htm#168"));
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("kalendermonat.htm#168"));
    EXPECT_EQ(seiten.calendarsBuilt, gebaut + 1);
    EXPECT_EQ(seiten.lastPage, "kalendermonat.htm");
    EXPECT_EQ(seiten.lastNotice,
              "Der Jahreskalender ist mit 5 MB zu groß, um ihn zügig anzuzeigen (viele Wochen-Timer stehen an jedem "
              "passenden Tag). Gezeigt wird Juni 2025; die Pfeile blättern weiter. Monatsseiten auf Dauer: Kalender » "
              "Monat.");
    // The same file under another spelling of its address.
    w.brwWebZudevav.Navigate("file://" + (fake.dataFolder() / "." / "kalender.htm").string());
    // The address had no anchor, so the month page is shown without one.
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("kalendermonat.htm"));
}

// When the viewer's renderer dies on the year page, the month page takes its place; on any other
// page the status line says what happened.
TEST_F(Fenster, WhenTheRendererDiesTheCalendarIsNotLeftBlank) {
    // rfind at position 0 checks only that the notice begins with this text. The month chosen is
    // May 2025, from the entry bar's date.
    w.Text1.setText("2025-05-02");
    w.brwWebZudevav.Navigate(seite("kalender.htm#119"));
    w.brwWebZudevav.engineRendererGone();
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("kalendermonat.htm#119"));
    EXPECT_EQ(seiten.lastNotice.rfind("Die Anzeige des Jahreskalenders ist abgebrochen (zu wenig Speicher?). "
                                      "Gezeigt wird Mai 2025",
                                      0),
              0U);

    // On a page other than the calendar nothing is rebuilt and the location stays. Only Pfad
    // reports the failure and points to F4.
    w.brwWebZudevav.Navigate(seite("hilfe.htm"));
    const int gebaut = seiten.calendarsBuilt;
    w.brwWebZudevav.engineRendererGone();
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("hilfe.htm"));
    EXPECT_EQ(seiten.calendarsBuilt, gebaut);
    EXPECT_EQ(w.Pfad.caption, "Die Anzeige der Seite ist abgebrochen (zu wenig Speicher?). Neu laden mit F4.");
}

TEST_F(Fenster, TheStartPageAddressGoesOnThroughTheLockAndTheUpdateStops) {
    // Naming the registration does not open the lock: an outside address stays refused.
    w.brwWebZudevav.Navigate("http://x/RegistriereAlsStartseite");
    EXPECT_NE(w.brwWebZudevav.LocationURL(), "http://x/RegistriereAlsStartseite");
    EXPECT_EQ(w.cboAddress.backColor, zudevav::kAdresseGesperrt);
    // The registration passes only as an anchor of an own page. update_starten.htm is then refused
    // with a Stop, and the location stays.
    w.brwWebZudevav.Navigate(seite("meinehomepage.htm") + "#registrierealsstartseite");
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("meinehomepage.htm") + "#registrierealsstartseite");
    w.brwWebZudevav.Navigate(seite("update_starten.htm"));
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("meinehomepage.htm") + "#registrierealsstartseite");
    EXPECT_EQ(w.brwWebZudevav.operations().back(), "Stop");
}

// F11 hides the menu, swaps U4 for U4b, moves Listenfenster to the left and shows Frame3. Escape
// restores all of it and sets Abgebrochen. Each of the two keys plays sound 4.
TEST_F(Fenster, F11AndEscSwitchTheMenuOffAndOn) {
    ASSERT_TRUE(w.FrameMenu.visible);
    const int links = w.Listenfenster.left;
    taste(ui::key::F11);
    EXPECT_FALSE(w.FrameMenu.visible);
    EXPECT_TRUE(w.U4b.visible);
    EXPECT_FALSE(w.U4.visible);
    EXPECT_LT(w.Listenfenster.left, links);
    EXPECT_TRUE(w.Frame3.visible);
    taste(ui::key::Escape);
    EXPECT_TRUE(w.FrameMenu.visible);
    EXPECT_TRUE(w.U4.visible);
    EXPECT_FALSE(w.U4b.visible);
    EXPECT_TRUE(w.Abgebrochen);
    EXPECT_EQ(w.Listenfenster.left, links);
    EXPECT_EQ(w.gespielteKlaenge, (std::vector<int>{4, 4}));
}

// F8 shows the viewer on the year calendar at #119, hides Pfad and Datum, and points the dialog
// file name at zindor.txt in the data folder.
TEST_F(Fenster, F8ShowsTheCalendarThreeDaysBeforeToday) {
    w.brwWebZudevav.visible = false;
    taste(ui::key::F8);
    EXPECT_TRUE(w.brwWebZudevav.visible);
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("kalender.htm#119"));
    EXPECT_FALSE(w.Pfad.visible);
    EXPECT_FALSE(w.Datum.visible);
    EXPECT_EQ(w.dialogDateiname, fake.dataFolder().string() + "/zindor.txt");
}

// A white label opens its function, turning yellow and showing its symbol in the logo. A second
// click turns it white and opens its help anchor.
TEST_F(Fenster, AMenuLabelOpensWhenWhiteAndShowsItsHelpWhenOpen) {
    w.MExportieren.click();
    EXPECT_EQ(w.MExportieren.foreColor, ui::kYellow);
    EXPECT_EQ(w.LogoDatum.picture, w.MSymbol1(5).picture);
    w.MExportieren.click();
    EXPECT_EQ(w.MExportieren.foreColor, ui::kWhite);
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("hilfe.htm#Exportieren"));
}

// The twin stays visible while the pointer moves between buttons and disappears only over
// Frame1Hintergrund. The same move returns Label26 to the button-face colour. After PWoche is
// clicked it stays blue even when the pointer moves over ListView1.
TEST_F(Fenster, APictureButtonShowsItsTwinUntilThePointerLeavesForTheBar) {
    w.Image1.mouseMove({});
    EXPECT_TRUE(w.Image1b.visible);
    EXPECT_EQ(w.BText(1).foreColor, ui::kYellow);
    w.Image2.mouseMove({});
    EXPECT_FALSE(w.Image1b.visible);
    EXPECT_TRUE(w.Image2b.visible);
    w.Label26.mouseMove({});
    EXPECT_EQ(w.Label26.foreColor, ui::kYellow);
    w.Frame1Hintergrund.mouseMove({});
    EXPECT_FALSE(w.Image2b.visible);
    EXPECT_EQ(w.Label26.foreColor, ui::kButtonFace);
    w.PWoche.click();
    w.ListView1.mouseMove({});
    EXPECT_EQ(w.PWoche.foreColor, ui::kBlue);
}

// The queued answers are No to the first question and Yes to the second. Both questions use
// YesNoCancel with a question icon, default button 3, in the foreground. The Yes starts pendix
// without arguments, followed by sound 5, "beenden" and one sleep of 1000.
TEST_F(Fenster, ClosingAsksAboutTheAlarmProgramTwiceWhenItIsNeitherInAutostartNorRunning) {
    fake.dialogs.answer(Answer::No);
    fake.dialogs.answer(Answer::Yes);
    EXPECT_TRUE(w.Unload(ui::kUnloadFromControlMenu));
    ASSERT_EQ(fake.dialogs.shown.size(), 2u);
    EXPECT_EQ(fake.dialogs.shown[0].text,
              "Die Zindor-Verknüpfungsdatei wurde nicht in Autostart gefunden. Beim nächsten Computerstart können "
              "die Termine ohne laufendes Programm nicht gelesen und angezeigt werden. Der Zindor ist ein eigenes "
              "kleines Programm.\r\nTipp: Im Zindor AS (=Autostart) aktivieren.\r\n\r\nZindor starten?\r\n");
    EXPECT_EQ(fake.dialogs.shown[1].text,
              "Zindor starten?\r\n\r\nOhne das laufende Programm Zindor können Termine nicht angezeigt werden.");
    for (const auto& d : fake.dialogs.shown) {
        EXPECT_EQ(d.buttons, platform::Buttons::YesNoCancel);
        EXPECT_EQ(d.icon, platform::Icon::Question);
        EXPECT_EQ(d.defaultButton, 3);
        EXPECT_TRUE(d.foreground);
    }
    ASSERT_EQ(fake.shell.starts.size(), 1u);
    EXPECT_EQ(fake.shell.starts[0].program, tmp.path() / "bin" / "pendix");
    EXPECT_TRUE(fake.shell.starts[0].arguments.empty());
    EXPECT_EQ(w.gespielteKlaenge.back(), 5);
    EXPECT_EQ(fake.sound.names().back(), "beenden");
    EXPECT_EQ(fake.events.sleeps, std::vector<int>{1000});
    // The start-menu shortcut was missing and is made.
    EXPECT_TRUE(fake.shortcuts.exists(tmp.path() / "home" / "applications" / "Almarek.desktop"));
    EXPECT_FALSE(w.loaded());
}

// Cancel makes Unload return false, keeps the window loaded and starts nothing.
TEST_F(Fenster, CancelKeepsTheWindowOpen) {
    fake.dialogs.answer(Answer::Cancel);
    EXPECT_FALSE(w.Unload(ui::kUnloadFromControlMenu));
    EXPECT_TRUE(w.loaded());
    EXPECT_TRUE(fake.shell.starts.empty());
}

// When the autostart shortcut targets pendix and a window with the stored title exists, closing
// asks nothing.
TEST_F(Fenster, NoQuestionWhenTheAlarmProgramRunsAndStartsWithTheComputer) {
    platform::Shortcut s;
    s.target = tmp.path() / "bin" / "pendix";
    fake.shortcuts.create(tmp.path() / "home" / "autostart" / "AlmarekWECKER.desktop", s);
    fake.settings.save("Almarek", "Zindor", "Fenstertitel", "Pendix 09:05");
    fake.instances.windows.insert("Pendix 09:05");
    EXPECT_TRUE(w.Unload());
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

// A stored title with no matching window counts as not running, so one question is asked.
// Answering No starts nothing.
TEST_F(Fenster, ACaptionLeftByACrashedAlarmProgramDoesNotCountAsRunning) {
    platform::Shortcut s;
    s.target = tmp.path() / "bin" / "pendix";
    fake.shortcuts.create(tmp.path() / "home" / "autostart" / "AlmarekWECKER.desktop", s);
    fake.settings.save("Almarek", "Zindor", "Fenstertitel", "Pendix 09:05");
    fake.dialogs.answer(Answer::No);
    EXPECT_TRUE(w.Unload());
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].text.substr(0, 15), "Zindor starten?");
    EXPECT_TRUE(fake.shell.starts.empty());
}

}  // namespace
