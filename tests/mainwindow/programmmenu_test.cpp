// The program menu and its tools: the 25 entries with the shortcut submenu, the file manager, the
// desktop's programs, the companion programs, the shortcut dialogs and the information box.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/fake/fake_services.h"
#include "tests/mainwindow/counting_page_builder.h"
#include "tests/support/temp_dir.h"
#include "zudevav/mainwindow/programm_info.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/web/desktop_programme.h"

namespace {

using platform::Answer;
namespace fs = std::filesystem;

// Members are initialised in declaration order, so the temp dir must come before the fake services
// and both the fake and the page builder before the window that takes them. Every test gets a
// fresh folder and a clock fixed at 2025-05-02T09:05:07.
struct Programmmenu : ::testing::Test {
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2025-05-02T09:05:07"};
    fenster_test::CountingPageBuilder seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};
    // Each test starts with the main window already shown, so its menus and controls are ready to
    // be clicked.
    void SetUp() override { w.Show(); }
    // The fake's home folder lies in the temp dir; the autostart and Desktop shortcuts of these
    // tests are placed under it.
    fs::path home() const { return tmp.path() / "home"; }
};

// The autostart shortcut is made before the click, so the shortcut submenu is expected to show it
// as its one checked child.
TEST_F(Programmmenu, TheLeftButtonOnTheFolderPictureOpensAll25EntriesWithTheLastPreselected) {
    platform::Shortcut s;
    s.target = tmp.path() / "bin" / "pendix";
    ASSERT_TRUE(fake.shortcuts.create(fake.shortcuts.pathOf(home() / "autostart", "AlmarekWECKER"), s));
    w.FBild.onMouseUp(ui::MouseArgs{ui::kLeftButton});
    ASSERT_EQ(w.lastPopupMenu(), &w.mnuMenuProgramm);
    auto& menu = w.mnuMenuProgramm;
    // The menu also holds items of other names, such as the shortcut submenu, so only the entries
    // of the "mnuMenuProgramm" array are counted toward the 25.
    int eintraege = 0;
    for (const auto& it : menu.items) {
        eintraege += it.name == "mnuMenuProgramm" ? 1 : 0;
    }
    EXPECT_EQ(eintraege, 25);
    // The default is the last item, index items.size() - 1, which is the Timerplus entry checked
    // on the next line.
    EXPECT_EQ(menu.defaultItem, static_cast<int>(menu.items.size()) - 1);
    EXPECT_EQ(menu.items.back().caption, "Timerplus     (extra Fenster)      Strg+2");
    // The lookup takes the array name and an index, so this is entry 10 of the array, not the
    // eleventh item of the whole menu.
    EXPECT_EQ(menu.item("mnuMenuProgramm", 10)->caption, "Zindor-Kalender...                  Neue Versionen");
    const ui::MenuItem* sub = menu.item("mnuDateiverknüpfungerstellen");
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->children.size(), 6u);
    // Of the six submenu children only index 3 may be checked; the streamed e names the failing
    // child.
    for (int e = 0; e < 6; ++e) {
        EXPECT_EQ(sub->children[static_cast<std::size_t>(e)].checked, e == 3) << e;
    }

    // The right button shows the appointment file in the file manager.
    w.FBild.onMouseUp(ui::MouseArgs{ui::kRightButton});
    // The right button adds exactly one file-manager call, for the appointment file in the data
    // folder, and plays sound 3.
    ASSERT_EQ(fake.shell.shownInFileManager.size(), 1u);
    EXPECT_EQ(fake.shell.shownInFileManager[0].first, fake.dataFolder() / "zindor.txt");
    EXPECT_EQ(w.gespielteKlaenge.back(), 3);
}

// Four entries give two file-manager calls (the running program first, then the appointment file),
// one open of "mailto:" and one properties view of the data folder.
TEST_F(Programmmenu, FolderMailAndPropertiesEntriesGoToTheDesktop) {
    w.mnuMenuProgramm_Click(2);
    w.mnuMenuProgramm_Click(3);
    w.mnuMenuProgramm_Click(4);
    w.mnuMenuProgramm_Click(5);
    ASSERT_EQ(fake.shell.shownInFileManager.size(), 2u);
    EXPECT_EQ(fake.shell.shownInFileManager[0].first, tmp.path() / "bin" / "zudevav");
    EXPECT_EQ(fake.shell.shownInFileManager[1].first, fake.dataFolder() / "zindor.txt");
    EXPECT_EQ(fake.shell.opened, std::vector<std::string>{"mailto:"});
    EXPECT_EQ(fake.shell.propertiesShown, std::vector<fs::path>{fake.dataFolder()});
}

// With nothing installed in the fake shell, entry 9 only shows the German message that the desktop
// programs module writes.
TEST_F(Programmmenu, TheDesktopsCalculatorStartsOrAGermanMessageSaysThereIsNone) {
    w.mnuMenuProgramm_Click(9);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].text,
              zudevav::web::keinProgrammText(zudevav::web::DesktopProgramm::Taschenrechner));
    // 29 is the length of "Kein Taschenrechner gefunden.", so only the first sentence of the
    // message is compared.
    EXPECT_EQ(fake.dialogs.shown[0].text.substr(0, 29), "Kein Taschenrechner gefunden.");
    // Installed names resolve under /usr/bin, and with two calculators present the first one
    // listed, kcalc, is the one started.
    fake.shell.installed = {"kcalc", "xcalc"};
    w.mnuMenuProgramm_Click(9);
    ASSERT_EQ(fake.shell.starts.size(), 1u);
    EXPECT_EQ(fake.shell.starts[0].program, fs::path("/usr/bin/kcalc"));
    fake.shell.installed = {"xfce4-taskmanager"};
    // Entry 8 looks for the task manager in the same way and starts the one found.
    w.mnuMenuProgramm_Click(8);
    EXPECT_EQ(fake.shell.starts.back().program, fs::path("/usr/bin/xfce4-taskmanager"));
}

TEST_F(Programmmenu, AMissingNotepadAsksAndCancelLeavesTheMissingTextInTheStatusLine) {
    // Answers are queued before the action and taken by the dialogs in the order they appear.
    fake.dialogs.answer(Answer::Cancel);
    w.keyUpFrom(nullptr, 'N', ui::kAltMask);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    // The question names the full path where the notepad was expected, and the default button is
    // 2.
    EXPECT_EQ(fake.dialogs.shown[0].text, (tmp.path() / "bin" / "skribora").string() +
                                              "\r\n\r\nSkribora (noch) nicht gefunden.\r\nVerschoben, umbenannt, "
                                              "gelöscht?\r\n\r\nNeu entpacken?\r\n");
    EXPECT_EQ(fake.dialogs.shown[0].defaultButton, 2);
    EXPECT_EQ(w.Pfad.caption.get(), "Skribora fehlt, verschoben? (skribora)");
    EXPECT_TRUE(fake.shell.starts.empty());

    // Present, it starts with F12 (the alarm program) and Alt+N (the notepad).
    fs::create_directories(tmp.path() / "bin");
    // The files stay empty, so the test expects their existence alone to let both programs start.
    testing_support::writeBytes(tmp.path() / "bin" / "skribora", "");
    testing_support::writeBytes(tmp.path() / "bin" / "pendix", "");
    w.keyUpFrom(nullptr, 'N', ui::kAltMask);
    w.keyUpFrom(nullptr, ui::key::F12, 0);
    ASSERT_EQ(fake.shell.starts.size(), 2u);
    EXPECT_EQ(fake.shell.starts[0].program, tmp.path() / "bin" / "skribora");
    EXPECT_EQ(fake.shell.starts[1].program, tmp.path() / "bin" / "pendix");
    // The alarm program is started with no arguments.
    EXPECT_TRUE(fake.shell.starts[1].arguments.empty());
}

// The existing shortcut points elsewhere; the first answer (Yes) rewrites it to the program beside
// the calendar, the second (Cancel) declines to show its folder.
TEST_F(Programmmenu, TheAutostartDialogShowsTheCurrentTargetAndCreatesOrRemovesTheShortcut) {
    platform::Shortcut alt;
    alt.target = "/opt/alt/pendix";
    const fs::path datei = fake.shortcuts.pathOf(home() / "autostart", "AlmarekWECKER");
    ASSERT_TRUE(fake.shortcuts.create(datei, alt));
    fake.dialogs.answer(Answer::Yes);
    fake.dialogs.answer(Answer::Cancel);
    w.VerknuepfungDialog(4);
    // The text names the program's own path and then the current target of the shortcut found.
    const std::string text = fake.dialogs.shown[0].text;
    EXPECT_NE(text.find("Vorhanden\r\nDie Verknüpfungdatei mit Symbol (Icon) wurde unter Start > Programme > "
                        "Autostart gefunden."),
              std::string::npos);
    EXPECT_NE(
        text.find("\r\n" + (tmp.path() / "bin" / "pendix").string() + "\r\n/opt/alt/pendix (Aktuelle Verknüpfung)"),
        std::string::npos);
    EXPECT_EQ(fake.shortcuts.read(datei)->target, tmp.path() / "bin" / "pendix");
    EXPECT_EQ(fake.dialogs.shown[1].text, "Verknüpfungsdatei im Ordner einsehen?");

    // A No to the same first question removes the shortcut instead.
    fake.dialogs.answer(Answer::No);
    w.VerknuepfungDialog(4);
    EXPECT_FALSE(fake.shortcuts.exists(datei));
}

// A Yes makes an "Almarek" shortcut both on the Desktop and in the data folder, and the viewer
// jumps to the #Symbol anchor of the help page.
TEST_F(Programmmenu, TheDesktopSymbolIsMadeOnTheDesktopAndInTheDataFolder) {
    fake.dialogs.answer(Answer::Yes);
    w.MenuLabel_Click(8);
    EXPECT_TRUE(fake.shortcuts.exists(fake.shortcuts.pathOf(home() / "Desktop", "Almarek")));
    EXPECT_TRUE(fake.shortcuts.exists(fake.shortcuts.pathOf(fake.dataFolder(), "Almarek")));
    EXPECT_EQ(w.Pfad.caption.get(), "Symbol siehe Bildschirm (Desktop)");
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), "file://" + fake.dataFolder().string() + "/hilfe.htm#Symbol");
}

// The calls of the version reader ("--version") among the shell's starts.
std::size_t versionsfragen(const platform::fake::RecordingShell& shell) {
    // Only starts whose arguments are exactly {"--version"} are counted, so the argumentless start
    // of the program itself is left out.
    return static_cast<std::size_t>(std::count_if(shell.starts.begin(), shell.starts.end(), [](const auto& s) {
        return s.arguments == std::vector<std::string>{"--version"};
    }));
}

// The fake shell returns "Pendix 0.9.1\n" as the program's output, from which the dialog reads
// 0.9.1 as the found version and shows it beside the bundled 1.0.0.
TEST_F(Programmmenu, UnpackingFindsTheCompanionBesideTheCalendarComparesItsVersionAndStartsIt) {
    const fs::path pendix = tmp.path() / "bin" / "pendix";
    fs::create_directories(pendix.parent_path());
    testing_support::writeBytes(pendix, "");
    fake.shell.outputs[pendix.string()] = "Pendix 0.9.1\n";

    // Cancel: nothing is started or stored.
    fake.dialogs.answer(Answer::Cancel);
    w.mnuMenuProgramm_Click(12);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].text,
              "1. Mitgeliefertes Programm (mit Almarek installiert):\r\nProduktversion: 1.0.0\r\n\r\n"
              "2. Vorhandes Programm:\r\nProduktversion: 0.9.1\r\n\r\n"
              "pendix ist ein kleines, eigenständiges Programm.\r\n\r\nNach: " +
                  pendix.string() + "\r\n\r\nProgramm starten?...");
    EXPECT_EQ(fake.dialogs.shown[0].defaultButton, 2);
    EXPECT_EQ(versionsfragen(fake.shell), 1u);
    // The one start is the version query from the line above; Cancel adds no program start and
    // stores no version.
    EXPECT_EQ(fake.shell.starts.size(), 1u);  // only the version was asked
    EXPECT_EQ(fake.settings.get("Almarek", "Optionen", "Pendix_exe"), "");

    // OK: the version found is stored and the program started with the sound.
    fake.dialogs.answer(Answer::OK);
    w.mnuMenuProgramm_Click(12);
    EXPECT_EQ(fake.settings.get("Almarek", "Optionen", "Pendix_exe"), "0.9.1");
    // The three starts are the version query of the cancelled run, the version query of this run
    // and the program start itself.
    ASSERT_EQ(fake.shell.starts.size(), 3u);
    EXPECT_EQ(fake.shell.starts.back().program, pendix);
    EXPECT_TRUE(fake.shell.starts.back().arguments.empty());
    EXPECT_EQ(w.gespielteKlaenge.back(), 3);
}

// Without the notepad file, OK leads to a second dialog, an error naming the path, instead of a
// start.
TEST_F(Programmmenu, UnpackingAMissingNotepadSaysWhereItWasLookedForAndStartsNothing) {
    const fs::path skribora = tmp.path() / "bin" / "skribora";
    fake.dialogs.answer(Answer::OK);
    w.mnuMenuProgramm_Click(13);
    ASSERT_EQ(fake.dialogs.shown.size(), 2u);
    EXPECT_NE(fake.dialogs.shown[0].text.find("2. Vorhandes Programm:\r\nDatei nicht vorhanden.\r\n"),
              std::string::npos);
    EXPECT_NE(fake.dialogs.shown[0].text.find("Nach: " + skribora.string()), std::string::npos);
    // rfind with position 0 checks that the error text begins with this prefix.
    EXPECT_EQ(fake.dialogs.shown[1].text.rfind("Fehler. Datei nicht gefunden.\r\n\r\n" + skribora.string(), 0), 0u);
    EXPECT_TRUE(fake.shell.starts.empty());  // not even asked for a version
    EXPECT_EQ(fake.settings.get("Almarek", "Optionen", "Skribora_exe"), "");

    // A companion that gives no version is still found and named.
    fs::create_directories(skribora.parent_path());
    // An empty file with no output set in the fake shell gives no version, shown as "?".
    testing_support::writeBytes(skribora, "");
    fake.dialogs.answer(Answer::Cancel);
    w.mnuMenuProgramm_Click(13);
    EXPECT_NE(fake.dialogs.shown.back().text.find("2. Vorhandes Programm:\r\nProduktversion: ?\r\n"),
              std::string::npos);
}

// The dialog compares the copy found on the program path with the running program; OK shows the
// files in the file manager and Cancel shows none.
TEST_F(Programmmenu, TheVersionCheckComparesTheInstalledCalendarWithTheRunningOne) {
    const std::string titel = "Almarek - Programm-Version prüfen";
    const fs::path laufend = tmp.path() / "bin" / "zudevav";

    // None on the program path: the running one only, and OK shows it in the file manager.
    fake.dialogs.answer(Answer::OK);
    w.mnuMenuProgramm_Click(14);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].title, titel);
    EXPECT_EQ(fake.dialogs.shown[0].defaultButton, 2);
    // With no installed copy, the text reports it missing, names the running program with version
    // 1.0.0 and ends after a line of 50 dashes with the question.
    EXPECT_EQ(fake.dialogs.shown[0].text,
              "1. Installiertes Programm (Programmpfad):\r\nProgrammdatei nicht gefunden. Umbenannt, verschoben, "
              "gelöscht?\r\n\r\n2. Laufendes Programm:\r\n" +
                  laufend.string() + "\r\nProgrammdatei vorhanden\r\nProduktversion: 1.0.0\r\n" + std::string(50, '-') +
                  "\r\nBeide Ordner öffnen und die neuere Programmdatei selber in den Programm-Ordner (1.) kopieren "
                  "(umbenennen)?");
    ASSERT_EQ(fake.shell.shownInFileManager.size(), 1u);
    EXPECT_EQ(fake.shell.shownInFileManager[0].first, laufend);

    // An older copy on the program path: its version is asked and both files are shown.
    const fs::path installiert = tmp.path() / "usr" / "zudevav";
    fs::create_directories(installiert.parent_path());
    testing_support::writeBytes(installiert, "");
    // Listing "zudevav" as installed and pointing programDir at the usr folder makes the lookup
    // find the older copy, whose version output is 0.9.0.
    fake.shell.programDir = installiert.parent_path();
    fake.shell.installed = {"zudevav"};
    fake.shell.outputs[installiert.string()] = "Almarek 0.9.0\n";
    fake.dialogs.answer(Answer::OK);
    w.mnuMenuProgramm_Click(14);
    // Cutting the text at "\r\n\r\n2." keeps only the section about the installed program.
    EXPECT_EQ(fake.dialogs.shown[1].text.substr(0, fake.dialogs.shown[1].text.find("\r\n\r\n2.")),
              "1. Installiertes Programm (Programmpfad):\r\n" + installiert.string() +
                  "\r\nProgrammdatei vorhanden\r\nProduktversion: 0.9.0");
    // One call from the first run plus two from this one, the installed copy first and the running
    // program second.
    ASSERT_EQ(fake.shell.shownInFileManager.size(), 3u);
    EXPECT_EQ(fake.shell.shownInFileManager[1].first, installiert);
    EXPECT_EQ(fake.shell.shownInFileManager[2].first, laufend);

    // Cancel opens nothing.
    fake.dialogs.answer(Answer::Cancel);
    w.mnuMenuProgramm_Click(14);
    EXPECT_EQ(fake.shell.shownInFileManager.size(), 3u);
}

// programmInfoText builds the text from the inputs alone, so no window is needed.
TEST(ProgrammInfo, TheBoxNamesVersionFilesAndRunningTime) {
    testing_support::TempDir tmp;
    // 3000 bytes give "2 KB" on the line below: 3000 / 1024 is about 2.93, and the shown size is
    // not rounded up to 3.
    testing_support::writeBytes(tmp / "zudevav", std::string(3000, 'x'));
    zudevav::ProgrammInfoEingaben e;
    e.produkt = "Almarek";
    e.version = "1.0.0";
    e.jetzt = common::FixedClock("2025-05-02T09:05:07").now();
    e.programmdatei = tmp / "zudevav";
    e.termindatei = tmp / "zindor.txt";
    // 26 * 3600 = 93600 seconds, more than one day, so the text reads "26:00:00 >1Tag".
    e.laufzeitSekunden = 26 * 3600;
    const std::string t = zudevav::programmInfoText(e);
    // Everything before "AD," is the product header with name, version and licence note.
    EXPECT_EQ(t.substr(0, t.find("AD,")), "Produktname: \r\nAlmarek  V. 1.0.0  Freeware (kostenlos) \r\n");
    EXPECT_NE(t.find("AD, Anno Domini, im Jahre des Herrn 2025 n. Chr.\r\n"), std::string::npos);
    // 2 May 2025 is a Friday in quarter 2 and week 18.
    EXPECT_NE(t.find("2025-05-02  09:05  Fr  2Q  18KW  Meine Notizen\r\n"), std::string::npos);
    EXPECT_NE(t.find((tmp / "zudevav").string() + "   "), std::string::npos);
    EXPECT_NE(t.find("  2 KB\r\n"), std::string::npos);
    // The appointment file in the inputs is never written, so its line reports it missing.
    EXPECT_NE(t.find("Datei nicht gefunden. Noch nicht erstellt? Verschoben, umbenannt, gelöscht?\r\n"),
              std::string::npos);
    EXPECT_NE(t.find("Dieses Programm läuft seit  26:00:00 >1Tag   (vergangene Zeit in hh:mm:ss)"), std::string::npos);
}

}  // namespace
