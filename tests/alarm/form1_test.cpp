// The alarm window driven through its presentation model with fake platform services.
#include "alarm/window/form1.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_message_window.h"
#include "platform/fake/fake_notifier.h"
#include "platform/fake/fake_services.h"
#include "platform/fake/fake_sound_out.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wave.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;
using testing_support::TempDir;

// Fixture that builds a Form1 on fake services rooted in a temporary folder, with the fake clock
// at 08:00 on Friday 2 May 2025 and with fake sound, notifier and reminder window.
class Form1Test : public ::testing::Test {
  protected:
    // The empty program file under tmp/bin is what the tests compare autostart targets with and
    // where the calendar program is looked for beside it; the data folder is made so book can
    // write into it.
    Form1Test() {
        fake_.services.programFile = tmp_ / "bin" / "pendix";
        fake_.services.sound = &sound_;
        fs::create_directories(fake_.dataFolder());
        fs::create_directories(tmp_ / "bin");
        testing_support::writeBytes(fake_.services.programFile, "");
    }

    // Writes text as zindor.txt in the data folder, the file whose lines the window lists.
    void book(std::string_view text) { testing_support::writeBytes(fake_.dataFolder() / "zindor.txt", text); }

    // Loads the window and runs its timer once at now.
    pendix::Form1& start(pendix::Form1::SymbolCheck drawsSymbol = {}) {
        // Each call replaces the previous window, so a test can start several times, as repeated
        // program starts do. The notifier and reminder window are set before Load, and the timer
        // ticks only when Load did not ask to end, as the real program returns then.
        form_ = std::make_unique<pendix::Form1>(fake_.services, std::move(drawsSymbol));
        form_->notifier = &notifier_;
        form_->reminderWindow = &reminders_;
        form_->Load();
        if (!form_->endRequested()) {
            form_->Timer1.tick();
        }
        return *form_;
    }

    // Moves the fake clock to now (YYYY-MM-DDTHH:MM:SS) and runs one tick; start must have run
    // first.
    void at(std::string_view now) {
        fake_.clock = common::FixedClock(now);
        form_->Timer1.tick();
    }

    // With the entry present, ending no longer asks about autostart first; compare
    // EndingWithoutNearAppointmentAsksOnlyAboutAutostart.
    void makeAutostart() { form_->SymbolAutostart(); }

    // Declared before fake_, which is built on its path: members are built in declaration order.
    TempDir tmp_;
    platform::fake::FakeServices fake_{tmp_.path(), "2025-05-02T08:00:00"};
    platform::FakeSoundOut sound_;
    platform::FakeNotifier notifier_;
    platform::FakeMessageWindow reminders_;
    // Destroyed first, since members are destroyed in reverse order, so the window never outlives
    // the fakes it points to.
    std::unique_ptr<pendix::Form1> form_;
};

// At 08:00 with one Friday appointment, the caption gets the month name and is both saved and
// published to other instances, and the start time is saved as "Fr 02.05.2025 08:00". The headers
// of the two lists name today's and tomorrow's weekdays.
TEST_F(Form1Test, StartsWithTrayIconCaptionAndPublishedTitle) {
    book("2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n");
    auto& w = start();
    EXPECT_TRUE(w.visible);
    EXPECT_TRUE(w.Timer1.enabled);
    EXPECT_TRUE(fake_.tray.shown());
    EXPECT_EQ(fake_.tray.toolTip, "AlmarekWECKER");
    EXPECT_EQ(w.caption, "AlmarekWECKER - Mai");
    EXPECT_EQ(fake_.settings.get("Almarek", "Zindor", "Fenstertitel"), "AlmarekWECKER - Mai");
    EXPECT_EQ(fake_.instances.publishedCaption, "AlmarekWECKER - Mai");
    EXPECT_EQ(fake_.settings.get("Almarek", "Zindor", "Programm_gestartet"), "Fr 02.05.2025 08:00");
    EXPECT_EQ(w.Label1.caption, "Fr 08:00:00");
    EXPECT_EQ(w.Label2.caption, "02 Mai");
    // Without the symbol fonts the controls keep plain captions.
    EXPECT_EQ(w.Label5.caption, "?");
    EXPECT_EQ(w.Label7.caption, "x");
    EXPECT_EQ(w.MMusik.caption, "Al");
    ASSERT_EQ(w.ListView1.rowCount(), 1u);
    EXPECT_EQ(w.ListView1.row(0).cell(5), "Zahnarzt");
    EXPECT_EQ(w.ListView1.columns()[1].text, "Fr");
    EXPECT_EQ(w.ListView2.columns()[1].text, "Sa");
}

// A running instance is faked by its window caption and program name, and the saved start time
// marks an earlier start. Each of the first three starts ends at once, counts Startversuche up to
// 3, clears the saved caption and activates the running window without any dialog.
TEST_F(Form1Test, ThirdAndFourthStartWhileAnInstanceRuns) {
    fake_.instances.windows = {"AlmarekWECKER - Mai"};
    fake_.instances.runningPrograms = {"pendix"};
    ASSERT_TRUE(fake_.settings.save("Almarek", "Zindor", "Programm_gestartet", "Fr 02.05.2025 07:00"));
    // The caption is saved again each round because every ended start clears it.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(fake_.settings.save("Almarek", "Zindor", "Fenstertitel", "AlmarekWECKER - Mai"));
        EXPECT_TRUE(start().endRequested()) << attempt;
        EXPECT_EQ(fake_.settings.getInt("Almarek", "Zindor", "Startversuche"), attempt);
        EXPECT_EQ(fake_.settings.get("Almarek", "Zindor", "Fenstertitel"), "");
    }
    EXPECT_TRUE(fake_.dialogs.shown.empty());
    EXPECT_EQ(fake_.instances.activated.size(), 3u);

    // The fourth resets the count and asks at the second guard; OK runs beside it without tray icon.
    ASSERT_TRUE(fake_.settings.save("Almarek", "Zindor", "Fenstertitel", "AlmarekWECKER - Mai"));
    // OK answers the restart question that the fourth start asks.
    fake_.dialogs.answer(Answer::OK);
    auto& w = start();
    EXPECT_FALSE(w.endRequested());
    EXPECT_EQ(fake_.settings.getInt("Almarek", "Zindor", "Startversuche"), 0);
    ASSERT_EQ(fake_.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake_.dialogs.shown[0].title, "AlmarekWECKER - neu starten");
    EXPECT_EQ(fake_.dialogs.shown[0].text,
              "Hinweis:\n\nDas Programm läuft schon oder war vor dem Beenden abgestürzt? \n"
              "Fr 02.05.2025 07:00  letzte Laufzeit\n\n\nTipp: ABBRECHEN. Das Programm nur einmal starten.\n\nWeiter?");
    EXPECT_EQ(fake_.dialogs.shown[0].defaultButton, 2);
    EXPECT_TRUE(w.visible);
    EXPECT_FALSE(fake_.tray.shown());
}

// Started at 09:20, the 09:30 tick lies 30 minutes before the 10:00 appointment, one of the -60,
// -30 and -15 minute warnings. The hidden window comes back on top, and the message lists both of
// the day's appointments.
TEST_F(Form1Test, AlarmRingsShowsTheMessageAndANotification) {
    book("2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n2025-05-02\t11:00\tFr\t2Q\t18KW\tBank\r\n");
    fake_.clock = common::FixedClock("2025-05-02T09:20:00");
    auto& w = start();
    w.visible = false;
    at("2025-05-02T09:30:00");
    EXPECT_EQ(sound_.names(), std::vector<std::string>{"wecken"});
    EXPECT_TRUE(w.visible);
    EXPECT_TRUE(w.topMost);
    const std::string text =
        "In 30 Minunten...\n\nFr\t10:00\tZahnarzt\nFr\t11:00\tBank\n\n\nVorweckzeiten: -60,-30,-15 Minuten";
    // The reminder does not wait for its answer: no message box holds up the timer.
    EXPECT_TRUE(fake_.dialogs.shown.empty());
    ASSERT_EQ(reminders_.shown.size(), 1u);
    EXPECT_EQ(reminders_.shown[0].title, "AlmarekWECKER - Erinnerung");
    EXPECT_EQ(reminders_.shown[0].text, text);
    EXPECT_EQ(reminders_.shown[0].icon, platform::Icon::Information);
    EXPECT_TRUE(reminders_.shown[0].foreground);
    EXPECT_TRUE(w.reminderOpen());
    ASSERT_EQ(notifier_.shown.size(), 1u);
    EXPECT_EQ(notifier_.shown[0], (std::pair<std::string, std::string>{"AlmarekWECKER - Erinnerung", text}));
    // Closing the fake reminder window is what reminderOpen then reports.
    reminders_.close();
    EXPECT_FALSE(w.reminderOpen());

    // Once 10:00 has passed, the first appointment's row is checked and the 11:00 row is not yet.
    at("2025-05-02T10:01:00");
    EXPECT_TRUE(w.ListView1.row(0).checked);
    EXPECT_FALSE(w.ListView1.row(1).checked);
}

// Ticks once a minute from 08:59 to 10:03 with appointments at 10:00 and 10:02 while the reminder
// box stays open.
TEST_F(Form1Test, AReminderLeftOpenHoldsUpNoLaterWarning) {
    book("2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n2025-05-02\t10:02\tFr\t2Q\t18KW\tBank\r\n");
    auto& w = start();
    // The minute count is formatted as HH:MM with leading zeros: 539 gives 08:59, 603 gives 10:03.
    for (int minute = 8 * 60 + 59; minute <= 10 * 60 + 3; ++minute) {
        at("2025-05-02T" + std::string(minute / 60 < 10 ? "0" : "") + std::to_string(minute / 60) + ":" +
           std::string(minute % 60 < 10 ? "0" : "") + std::to_string(minute % 60) + ":00");
    }
    // Every warning of both rang once: sound, notification and the box brought up to date.
    EXPECT_EQ(sound_.names(), std::vector<std::string>(8, "wecken"));
    // Eight warnings, at 60, 30, 15 and 0 minutes before each of the two appointments: 09:00,
    // 09:02, 09:30, 09:32, 09:45, 09:47, 10:00 and 10:02.
    EXPECT_EQ(notifier_.shown.size(), 8u);
    ASSERT_EQ(reminders_.shown.size(), 8u);
    EXPECT_EQ(w.reminderWarnings().size(), 8u);
    // Each update shows the newest warning on top and lists the earlier ones below it in time
    // order: the second text lists the 09:00 warning, and the last lists all seven before 10:02.
    EXPECT_EQ(reminders_.shown[1].text,
              "In 60 Minunten...\n\nFr\t10:00\tZahnarzt\nFr\t10:02\tBank\n\n\nVorweckzeiten: -60,-30,-15 Minuten"
              "\n\nWeitere Erinnerungen:\n09:00  In 60 Minuten: Fr 10:00 Zahnarzt");
    EXPECT_EQ(w.reminderText(),
              "In 0 Minunten...\n\nFr\t10:02\tBank\n\n\nVorweckzeiten: -60,-30,-15 Minuten\n\nWeitere Erinnerungen:"
              "\n09:00  In 60 Minuten: Fr 10:00 Zahnarzt\n09:02  In 60 Minuten: Fr 10:02 Bank"
              "\n09:30  In 30 Minuten: Fr 10:00 Zahnarzt\n09:32  In 30 Minuten: Fr 10:02 Bank"
              "\n09:45  In 15 Minuten: Fr 10:00 Zahnarzt\n09:47  In 15 Minuten: Fr 10:02 Bank"
              "\n10:00  Jetzt: Fr 10:00 Zahnarzt");
    EXPECT_EQ(w.Label1.caption, "Fr 10:03:00");  // the clock ran on
    // Closed, the box starts afresh with the next warning.
    reminders_.close();
    EXPECT_FALSE(w.reminderOpen());
    EXPECT_TRUE(w.reminderWarnings().empty());
    // The 10:02 appointment's row is checked by the last tick.
    EXPECT_TRUE(w.ListView1.row(1).checked);
}

// For each file, the Weckmusik setting names it and a fresh window is started. A complete wave
// turns the switch green, anything else orange with a warning tooltip, and the 09:00 warning plays
// either that file or the built-in "wecken" clip.
TEST_F(Form1Test, AMelodyFileThatCannotBePlayedGivesWayToTheBuiltInOne) {
    book("2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n");
    const std::string wave = testing_support::shortWave();
    const struct {
        const char* name;
        std::string bytes;
        bool plays;
    } cases[] = {
        {"hahn.wav", wave, true},
        {"text.wav", "das ist keine Wave-Datei", false},
        {"leer.wav", "", false},
        {"kopf.wav", wave.substr(0, 30), false},    // cut off in its header
        {"halb.wav", wave.substr(0, 1000), false},  // cut off in its sound data
        {"lied.mp3", "ID3\x03\x00" + wave, false},  // another format
    };
    for (const auto& c : cases) {
        const fs::path melody = tmp_ / c.name;
        testing_support::writeBytes(melody, c.bytes);
        ASSERT_TRUE(fake_.settings.save("Almarek", "Optionen", "Weckmusik", melody.string()));
        sound_.played.clear();
        auto& w = start();
        EXPECT_EQ(w.MMusik.foreColor, c.plays ? pendix::kStateGreen : pendix::kStateOrange) << c.name;
        EXPECT_EQ(w.MMusik.toolTipText->find("Die Weckmusik kann nicht abgespielt werden") != std::string::npos,
                  !c.plays)
            << c.name;
        at("2025-05-02T09:00:00");
        ASSERT_EQ(sound_.played.size(), 1u) << c.name;
        EXPECT_EQ(sound_.names()[0], c.plays ? melody.string() : "wecken") << c.name;
        // The clock goes back to 08:00 so that the next case's start again reaches the 09:00
        // warning with one tick.
        fake_.clock = common::FixedClock("2025-05-02T08:00:00");
    }
}

// The right click first asks a question, answered No, then the file dialog returns the unplayable
// file. The setting still takes it, the sample plays the built-in clip, and a third dialog
// explains why.
TEST_F(Form1Test, ChoosingAMelodyThatCannotBePlayedSaysSo) {
    auto& w = start();
    const fs::path melody = tmp_ / "lied.mp3";
    testing_support::writeBytes(melody, "ID3 keine Wave-Datei");
    fake_.dialogs.answer(Answer::No);
    fake_.dialogs.answerFile(melody.string());
    w.MMusik.mouseUp(ui::MouseArgs{ui::kRightButton});
    EXPECT_EQ(fake_.settings.get("Almarek", "Optionen", "Weckmusik"), melody.string());
    EXPECT_EQ(sound_.names(), std::vector<std::string>{"wecken"});  // the sample: the built-in melody
    ASSERT_EQ(fake_.dialogs.shown.size(), 3u);                      // question, file dialog, notice
    EXPECT_EQ(fake_.dialogs.shown[2].text,
              "Die Weckmusik kann nicht abgespielt werden (keine vollständige "
              "Wave-Datei):\n" +
                  melody.string() + "\nEs klingt der eingebaute Weckton.");
    EXPECT_EQ(w.MMusik.foreColor, pendix::kStateOrange);
}

TEST_F(Form1Test, SymbolsTheFontsDoNotDrawTakeThePlainCaptions) {
    // The replacement fonts: Marlett has the close cross "r" but not the help symbol "s", Wingdings
    // no bell "%".
    auto& w = start(
        [](const std::string& family, const std::string& symbol) { return family == "Marlett" && symbol == "r"; });
    EXPECT_EQ(w.Label5.caption, "?");
    EXPECT_EQ(w.Label5.font.name, "Arial");
    EXPECT_EQ(w.Label7.caption, "r");
    EXPECT_EQ(w.Label7.font.name, "Marlett");
    EXPECT_EQ(w.MMusik.caption, "Al");
}

// A left press hides and then shows the window, which comes back on top. The right release opens
// the tray menu, whose first four items carry check marks; with Feiertagemelden at 0 only the
// first is checked.
TEST_F(Form1Test, TrayClickHidesAndShowsAgainOnTop) {
    auto& w = start();
    fake_.tray.raise(platform::kTrayLeftDown);
    EXPECT_FALSE(w.visible);
    fake_.tray.raise(platform::kTrayLeftDown);
    EXPECT_TRUE(w.visible);
    EXPECT_TRUE(w.topMost);
    ASSERT_TRUE(fake_.settings.save("Almarek", "Zindor", "Feiertagemelden", "0"));
    fake_.tray.raise(platform::kTrayRightUp);
    ASSERT_EQ(w.lastPopupMenu(), &w.mnuTaskicon);
    const auto& items = w.mnuTaskicon.items;
    EXPECT_EQ((std::vector<bool>{items[0].checked, items[1].checked, items[2].checked, items[3].checked}),
              (std::vector<bool>{true, false, false, false}));
    // Item 3 switches Feiertagemelden to 1; item 2 makes the window half transparent (opacity
    // 128).
    w.mnuTaskicon.choose(3);
    EXPECT_EQ(fake_.settings.get("Almarek", "Zindor", "Feiertagemelden"), "1");
    w.mnuTaskicon.choose(2);
    EXPECT_EQ(w.opacity, 128);
}

// Closing from the control menu is refused (false) and the window hides to the tray after a
// countdown of two 1000 ms sleeps, playing "ausblenden".
TEST_F(Form1Test, ClosingTheVisibleWindowHidesItToTheTrayAfterTheCountdown) {
    auto& w = start();
    EXPECT_FALSE(w.Unload(ui::kUnloadFromControlMenu));
    EXPECT_FALSE(w.visible);
    EXPECT_TRUE(fake_.tray.shown());
    EXPECT_EQ(fake_.events.sleeps, (std::vector<int>{1000, 1000}));
    // Text3 keeps the last countdown text, 1 second, but is hidden once the countdown is over.
    EXPECT_EQ(w.Text3.text(), "X = Achtung!\n\nAlmarekWECKER wird nur ausgeblendet... in 1 Sek.");
    EXPECT_FALSE(w.Text3.visible);
    EXPECT_EQ(sound_.names(), std::vector<std::string>{"ausblenden"});
}

// Image4_Click rolls the window up to RolladenMin; the countdown text then covers the whole window
// and drops the warning heading.
TEST_F(Form1Test, HidingARolledUpWindowCoversItWithoutHeading) {
    auto& w = start();
    w.Image4_Click();
    EXPECT_FALSE(w.Image4.visible);
    EXPECT_EQ(w.height, w.RolladenMin);
    std::string shown;
    // Captures Text3 at the first event processing, which still shows the first countdown value, 2
    // seconds.
    fake_.events.onProcessEvents = [&] {
        if (shown.empty()) {
            shown = w.Text3.text();
            EXPECT_EQ(w.Text3.width, w.width);
            EXPECT_EQ(w.Text3.height, w.height);
        }
    };
    w.Unload(ui::kUnloadFromControlMenu);
    EXPECT_EQ(shown, "AlmarekWECKER wird nur ausgeblendet... in 2 Sek.");
}

// From 08:00, the 11:00 appointment is listed in the end question, while the 23:00 one in a later
// test is not. OK ends the program, clears the saved caption and start time and removes the tray
// icon.
TEST_F(Form1Test, EndingAsksWhenAnAppointmentIsNear) {
    book("2025-05-02\t11:00\tFr\t2Q\t18KW\tZahnarzt\r\n");
    auto& w = start();
    makeAutostart();
    fake_.dialogs.answer(Answer::OK);
    // Menu item 5 asks to end the program.
    w.mnuTaskicon.choose(5);
    ASSERT_EQ(fake_.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake_.dialogs.shown[0].title, "AlmarekWECKER -  Beenden");
    EXPECT_EQ(fake_.dialogs.shown[0].text,
              "\nFr\t11:00\tZahnarzt\n\nHinweis: Ohne AlmarekWECKER werden keine Termine angezeigt.\n"
              "Tipp: Abbrechen und nur minimieren _\n\nDas Programm beenden?");
    EXPECT_TRUE(w.endRequested());
    EXPECT_EQ(fake_.settings.get("Almarek", "Zindor", "Fenstertitel"), "");
    EXPECT_EQ(fake_.settings.get("Almarek", "Zindor", "Programm_gestartet"), "");
    EXPECT_FALSE(fake_.tray.shown());
}

// Cancel leaves the window hidden and the tray icon shown.
TEST_F(Form1Test, CancellingTheEndQuestionKeepsItRunningInTheTray) {
    book("2025-05-02\t11:00\tFr\t2Q\t18KW\tZahnarzt\r\n");
    auto& w = start();
    makeAutostart();
    fake_.dialogs.answer(Answer::Cancel);
    w.mnuTaskicon.choose(5);
    EXPECT_FALSE(w.endRequested());
    EXPECT_FALSE(w.visible);
    EXPECT_TRUE(fake_.tray.shown());
}

// Without an autostart entry and with only a late appointment, the single question is about
// autostart, and No ends the program.
TEST_F(Form1Test, EndingWithoutNearAppointmentAsksOnlyAboutAutostart) {
    book("2025-05-02\t23:00\tFr\t2Q\t18KW\tspät\r\n");
    auto& w = start();
    fake_.dialogs.answer(Answer::No);
    w.mnuTaskicon.choose(5);
    ASSERT_EQ(fake_.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake_.dialogs.shown[0].text.substr(0, 23), "AutoStart AUSGESCHALTET");
    EXPECT_TRUE(w.endRequested());
}

// Session end unloads for good (true) with no question, after a countdown that ends on "1 Sek.".
TEST_F(Form1Test, SessionEndEndsAfterTheCountdownWithoutQuestions) {
    auto& w = start();
    EXPECT_TRUE(w.Unload(ui::kUnloadAppWindows));
    EXPECT_TRUE(fake_.dialogs.shown.empty());
    EXPECT_EQ(w.Text3.text(), "Beenden in \n\n1 Sek.");
    EXPECT_EQ(w.Text3.backColor, ui::kRed);  // no autostart entry
    EXPECT_TRUE(w.endRequested());
}

// An old-style autostart entry that starts another program is kept, and the switch shows red and
// struck through. One that starts this program file is removed once the new entry exists, and the
// switch turns green.
TEST_F(Form1Test, SymbolsuchenRemovesOnlyAnOldEntryOfThisProgram) {
    auto& w = start();
    const auto startup = fake_.folders.path(platform::SpecialFolder::Startup, true);
    platform::Shortcut other;
    other.target = tmp_ / "bin" / "anderes";
    ASSERT_TRUE(fake_.shortcuts.create(w.oldAutostartLink(), other));
    w.Symbolsuchen();
    EXPECT_TRUE(fake_.shortcuts.exists(w.oldAutostartLink()));
    EXPECT_EQ(w.Autostart.foreColor, pendix::kStateRed);
    EXPECT_TRUE(w.Autostart.font.strikethrough);

    platform::Shortcut mine;
    mine.target = tmp_ / "bin" / "pendix";
    ASSERT_TRUE(fake_.shortcuts.create(w.oldAutostartLink(), mine));
    ASSERT_TRUE(w.SymbolAutostart());
    ASSERT_TRUE(w.SymbolDesktop());
    w.Symbolsuchen();
    EXPECT_FALSE(fake_.shortcuts.exists(w.oldAutostartLink()));
    EXPECT_EQ(w.autostartLink(), startup / "AlmarekWECKER.desktop");
    EXPECT_EQ(w.Autostart.foreColor, pendix::kStateGreen);
    EXPECT_FALSE(w.Autostart.font.strikethrough);
    // The desktop shortcut made by SymbolDesktop is found and named in the clock symbol's tooltip.
    EXPECT_EQ(w.MSymbolUhr.toolTipText, "Das Weckersymbol wurde auf dem Bildschirm (Desktop) gefunden.");
}

// Asked without an entry, Yes creates it. Asked again with the entry present, No removes it, and
// the second question's text begins with the switched-on state.
TEST_F(Form1Test, AutostartQuestionCreatesOrRemovesTheEntry) {
    auto& w = start();
    fake_.dialogs.answer(Answer::Yes);
    EXPECT_EQ(w.Autostartpruefen(), Answer::Yes);
    EXPECT_TRUE(fake_.shortcuts.exists(w.autostartLink()));
    EXPECT_NE(fake_.dialogs.shown[0].text.find("\n\nNein = Autostart-Verknüpfung entfernen  [x]\n"), std::string::npos);

    fake_.dialogs.answer(Answer::No);
    EXPECT_EQ(w.Autostartpruefen(), Answer::No);
    EXPECT_FALSE(fake_.shortcuts.exists(w.autostartLink()));
    EXPECT_EQ(fake_.dialogs.shown[1].text.substr(0, 27), "AutoStart EINGESCHALTET [x]");
    // The existing entry was run: the program it names was started with an argument list.
    ASSERT_EQ(fake_.shell.starts.size(), 1u);
    EXPECT_EQ(fake_.shell.starts[0].program, tmp_ / "bin" / "pendix");
    EXPECT_EQ(sound_.names(), std::vector<std::string>{"ausblenden"});
}

// With switch tones off, the extra button is hidden and the switch red. A left click saves 1,
// plays one sample and shows MMusikB; a second click stops the sound and plays nothing new.
TEST_F(Form1Test, SoundSwitchTurnsTheAlarmSoundOnWithOneSample) {
    ASSERT_TRUE(fake_.settings.save("Almarek", "Zindor", "Schaltertöne", "0"));
    auto& w = start();
    EXPECT_FALSE(w.MMusikB.visible);
    EXPECT_EQ(w.MMusik.foreColor, pendix::kStateRed);
    w.MMusik.mouseUp(ui::MouseArgs{ui::kLeftButton});
    EXPECT_EQ(fake_.settings.get("Almarek", "Zindor", "Schaltertöne"), "1");
    EXPECT_EQ(sound_.names(), std::vector<std::string>{"wecken"});
    EXPECT_TRUE(w.MMusikB.visible);
    EXPECT_EQ(w.MMusik.toolTipText->substr(0, 24), "Alarmton eingeschaltet. ");
    w.MMusik.mouseUp(ui::MouseArgs{ui::kLeftButton});
    EXPECT_EQ(sound_.stops, 1);
    EXPECT_EQ(sound_.names().size(), 1u);
}

// Label4_Click shows tomorrow's list and Transparenz lowers the opacity. Escape is handed back as
// the key, brings back today's list, stops the sound and restores opacity 255.
TEST_F(Form1Test, EscapeReturnsToTodayStopsTheSoundAndMakesTheWindowOpaque) {
    auto& w = start();
    w.Label4_Click();
    EXPECT_TRUE(w.ListView2.visible);
    EXPECT_EQ(w.Label4.toolTipText, "Morgen Sa 03-Mai-2025");
    w.Transparenz();
    EXPECT_EQ(w.keyDownFrom(nullptr, ui::key::Escape, 0), ui::key::Escape);
    EXPECT_TRUE(w.ListView1.visible);
    EXPECT_FALSE(w.ListView2.visible);
    EXPECT_EQ(w.Label3.foreColor, pendix::kStateGreen);
    EXPECT_EQ(w.opacity, 255);
    EXPECT_EQ(sound_.stops, 1);
}

// With an empty file the only row is the placeholder; a double click shows its six cells joined by
// tabs, the first five empty.
TEST_F(Form1Test, DoubleClickOnTheEmptyRowShowsItsFields) {
    book("");
    auto& w = start();
    w.ListView1.selectedItem = 0;
    w.ListView1.dblClick();
    ASSERT_EQ(fake_.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake_.dialogs.shown[0].text, "\t\t\t\t\tkeine Einträge");
}

// Clicks on the first header toggle its arrow and the quarter and week columns: "<" shows them 500
// and 1000 wide, ">" sets the week column's width to 0.
TEST_F(Form1Test, FirstColumnShowsQuarterAndWeek) {
    auto& w = start();
    w.ListView1.columnClick(0);
    EXPECT_EQ(w.ListView1.columns()[0].text, "<");
    EXPECT_EQ(w.ListView1.columns()[3].width, 500);
    EXPECT_EQ(w.ListView1.columns()[4].width, 1000);
    w.ListView1.columnClick(0);
    EXPECT_EQ(w.ListView1.columns()[0].text, ">");
    EXPECT_EQ(w.ListView1.columns()[4].width, 0);
}

// The calendar program zudevav is looked for beside the program file. While it is missing, a
// message names the expected path; once it exists, it is started through the shell, the timer
// keeps running and the caption loses its month.
TEST_F(Form1Test, StartingTheCalendarTakesTheFirstCandidateOrExplains) {
    auto& w = start();
    w.Image5_Click();
    ASSERT_EQ(fake_.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake_.dialogs.shown[0].text, "Kalenderprogramm fehlt im selben Ordner.\nUmbenannt oder verschoben?\n" +
                                               (tmp_ / "bin" / "zudevav").string() +
                                               "\n\nTipp: Siehe Start>Suchen ''zudevav'' ");
    testing_support::writeBytes(tmp_ / "bin" / "zudevav", "");
    w.Image5_Click();
    ASSERT_EQ(fake_.shell.starts.size(), 1u);
    EXPECT_EQ(fake_.shell.starts[0].program, tmp_ / "bin" / "zudevav");
    EXPECT_TRUE(w.Timer1.enabled);
    EXPECT_EQ(w.caption, "AlmarekWECKER");
}

// A tick at 09:01:01 the next day gives a run time of 25:01:01 from the 08:00 start, shown as
// ">1Tag". The box also reports a file that was not found, and the caption then begins with
// "AlmarekWECKERV.".
TEST_F(Form1Test, InfoBoxShowsRunTimeAndFileState) {
    auto& w = start();
    fake_.clock = common::FixedClock("2025-05-03T09:01:01");
    w.Timer1.tick();
    w.InfoBox();
    const auto& info = fake_.dialogs.shown.back();
    EXPECT_EQ(info.title, "Pendix  -  Info");
    EXPECT_NE(info.text.find("2025-05-03  09:01  Sa  2Q  18KW  Meine Notizen\n\n"), std::string::npos);
    EXPECT_NE(info.text.find("Datei nicht gefunden. Noch nicht erstellt? Verschoben, umbenannt, gelöscht?\n"),
              std::string::npos);
    EXPECT_NE(info.text.find("Dieses Programm läuft seit  25:01:01 >1Tag   (vergangene Zeit in hh:mm:ss)\n"),
              std::string::npos);
    EXPECT_EQ(w.caption->substr(0, 15), "AlmarekWECKERV.");
}

}  // namespace
