// Saving from the main window: a new entry from the entry bar in the calendar and the lists, the
// questions before a save, the backup and undo copies, undo and redo, a "+" pattern and lines
// handed over, and the saves that must not write (a changed, unreadable or incompletely read file,
// a failed write), and closing with unsaved work.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/mainwindow_lists/fenster.h"
#include "zudevav/calendar/einstellungen.h"
#include "zudevav/lists/row_marking.h"
#include "zudevav/store/sicherungskopie.h"

namespace {

namespace fs = std::filesystem;
using listen_test::datei;
using listen_test::Fenster;
using platform::Answer;

// Five holiday lines of 2025, so that the load inserts no computed holidays.
const std::string kFeiertage =
    datei({"2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr", "2025-04-18\t00:00\tFr\t2Q\t16KW\t#Karfreitag",
           "2025-04-21\t00:00\tMo\t2Q\t17KW\t#Ostermontag", "2025-05-01\t00:00\tDo\t2Q\t18KW\t#Tag der Arbeit",
           "2025-12-25\t00:00\tDo\t4Q\t52KW\t#1. Weihnachtstag"});
// The holiday lines plus one entry ahead of today; most tests start from this file.
const std::string kAlt = kFeiertage + datei({"2025-05-06\t08:00\tDi\t2Q\t19KW\tFrühstück"});

// The question asked before the list of all entries is saved in the order it shows.
const char* const kReihenfolge =
    "Liste mit dieser Reihenfolge speichern. \r\nTipp: Klick auf ein Spaltenkopf "
    "verändert die Reihenfolge (Siehe im Editor).\r\n\r\nSpeichern?\r\n";

// Opens a window at 2025-05-02 09:05 over the given file contents, where nullptr means no file.
// The helpers read the file back, fill the three entry-bar fields and return the dialog texts
// shown.
struct Speichern : ::testing::Test {
    explicit Speichern(const std::string* inhalt = &kAlt) : f("2025-05-02T09:05", inhalt) {}
    Fenster f;
    zudevav::Zudevav& w = *f.w;
    fs::path ordner() const { return f.fake.dataFolder(); }
    fs::path termindatei() const { return common::appointmentFile(ordner()); }
    std::string inhalt() const { return testing_support::readBytes(termindatei()); }
    void eintragen(std::string_view datum, std::string_view zeit, std::string_view notiz) {
        f.tippen(w.Text1, datum);
        f.tippen(w.Text2, zeit);
        f.tippen(w.Text3, notiz);
    }
    std::vector<std::string> fragen() const { return f.fake.dialogs.messageTexts(); }
    // The notes of ListView1 apart from the computed holidays ("#").
    std::vector<std::string> notizen() const {
        std::vector<std::string> n;
        for (const ui::ListItem& z : w.ListView1.rows()) {
            if (!z.cell(5).starts_with("#")) {
                n.emplace_back(z.cell(5));
            }
        }
        return n;
    }
    // Tells whether the given sound number was played at any point since start-up.
    bool gespielt(int klang) const { return std::ranges::find(w.gespielteKlaenge, klang) != w.gespielteKlaenge.end(); }
};

struct NeuerNutzer : Speichern {
    NeuerNutzer() : Speichern(nullptr) {}
};

TEST_F(NeuerNutzer, AnEntryTypedIntoTheCalendarIsSavedShownAndCanBeUndone) {
    const int gebaut = f.seiten.calendarsBuilt;
    eintragen("2025-05-06", "10:30", "Zahnarzt");
    w.speichern1b.click();
    // In the calendar view, an entry that has a note is saved without any question.
    EXPECT_TRUE(fragen().empty());
    EXPECT_EQ(inhalt(), datei({"2025-05-06\t10:30\tDi\t2Q\t19KW\tZahnarzt"}));
    EXPECT_EQ(w.Pfad.caption, "gespeichert");
    EXPECT_EQ(w.Speicherpfad.caption, "gespeichert ...");
    EXPECT_EQ(w.Speicherpfad.toolTipText, "gespeichert in " + termindatei().string() + " (um 09:05:00 Uhr)");
    EXPECT_EQ(w.speichern1b.toolTipText, termindatei().string());
    EXPECT_TRUE(gespielt(2));
    EXPECT_TRUE(w.UndoE.visible);
    EXPECT_FALSE(w.RedoE.visible);
    // The calendar is built again and shown near the entry's day (day 126 - 3).
    EXPECT_EQ(f.seiten.calendarsBuilt, gebaut + 1);
    EXPECT_NE(w.brwWebZudevav.LocationURL().find("kalender.htm#123"), std::string::npos);
    EXPECT_NE(w.Neueingabe.find("2025-05-06Zahnarzt"), std::string::npos);
    // The second save keeps the first state as undo copy and backup.
    const std::string erster = inhalt();
    // Twenty seconds later it is still minute 09:05, so the backup is named after the minute.
    f.fake.clock.advance(std::chrono::seconds(20));
    eintragen("2025-05-07", "07:00", "Bäcker");
    w.speichern1b.click();
    EXPECT_EQ(inhalt(), erster + datei({"2025-05-07\t07:00\tMi\t2Q\t19KW\tBäcker"}));
    EXPECT_EQ(testing_support::readBytes(zudevav::store::undoKopie(termindatei())), erster);
    const fs::path minute = ordner() / "Sicherungskopie" / "zindor2025-05-02 Fr  09.05 Uhr.txt";
    EXPECT_EQ(testing_support::readBytes(minute), erster);
    // Undo shows the first state, built from the undo copy; redo the file again.
    w.UndoE.click();
    EXPECT_EQ(w.Pfad.caption, "Rückgängig gemacht");
    EXPECT_TRUE(gespielt(8));
    // Undo builds the calendar from the undo copy instead of the appointment file. Redo sets
    // lastEntriesFile back to an empty path.
    EXPECT_EQ(f.seiten.lastEntriesFile, zudevav::store::undoKopie(termindatei()));
    EXPECT_EQ(notizen(), (std::vector<std::string>{"Zahnarzt"}));
    EXPECT_FALSE(w.UndoE.visible);
    EXPECT_TRUE(w.RedoE.visible);
    EXPECT_EQ(w.speichern1b.toolTipText, termindatei().string());
    w.RedoE.click();
    EXPECT_EQ(w.Pfad.caption, "Wiederhergestellt");
    EXPECT_EQ(f.seiten.lastEntriesFile, fs::path());
    EXPECT_EQ(notizen(), (std::vector<std::string>{"Zahnarzt", "Bäcker"}));
    EXPECT_TRUE(w.UndoE.visible);
    EXPECT_FALSE(w.RedoE.visible);
}

TEST_F(Speichern, TwoSavesInOneMinuteMakeAMinuteAndASecondsBackup) {
    // The saves run at 09:05:00 and 09:05:07. The minute backup keeps kAlt from the first save.
    // The second save, in the same minute, gets a name with seconds and holds the state after
    // "Eins". letztes_Backup still names the minute file after both saves.
    for (const char* notiz : {"Eins", "Zwei"}) {
        eintragen("2025-05-06", "10:30", notiz);
        w.speichern1b.click();
        EXPECT_EQ(f.fake.settings.get(zudevav::kAnwendung, zudevav::kOptionen, "letztes_Backup"),
                  (ordner() / "Sicherungskopie" / "zindor2025-05-02 Fr  09.05 Uhr.txt").string());
        f.fake.clock.advance(std::chrono::seconds(7));
    }
    EXPECT_EQ(testing_support::readBytes(ordner() / "Sicherungskopie" / "zindor2025-05-02 Fr  09.05 Uhr.txt"), kAlt);
    EXPECT_EQ(testing_support::readBytes(ordner() / "Sicherungskopie" / "zindor2025-05-02 Fr  09.05.07 Uhr.txt"),
              kAlt + datei({"2025-05-06\t10:30\tDi\t2Q\t19KW\tEins"}));
}

TEST_F(Speichern, InTheListsTheNewEntryIsShownInItsPeriodWithTheNewIcon) {
    // F9 brings the order question, answered OK; F10 asks nothing, so only one question is shown
    // in all. In both cases the save switches to the period list around 2025-05-06.
    for (int taste : {ui::key::F9, ui::key::F10}) {
        f.taste(taste);
        if (taste == ui::key::F9) {
            f.fake.dialogs.answer(Answer::OK);  // the order question of the list of all entries
        }
        eintragen("2025-05-06", "10:30", taste == ui::key::F9 ? "Aus Alle" : "Aus Heute");
        w.speichern1b.click();
        EXPECT_EQ(w.Pfad.caption, "gespeichert");
        EXPECT_TRUE(w.ListView2.visible);
        EXPECT_FALSE(w.ListView1.visible);
        EXPECT_NE(f.spalte(w.ListView2, 0).find("2025-05-06"), std::string::npos);
        const auto& l = w.ListView2;
        const auto neu = std::ranges::find_if(l.rows(), [&](const ui::ListItem& z) {
            return z.cell(5) == (taste == ui::key::F9 ? "Aus Alle" : "Aus Heute");
        });
        ASSERT_NE(neu, l.rows().end());
        EXPECT_EQ(neu->icon, zudevav::kIconNew);
    }
    EXPECT_EQ(fragen(), std::vector<std::string>{kReihenfolge});
    EXPECT_EQ(inhalt(), kAlt + datei({"2025-05-06\t10:30\tDi\t2Q\t19KW\tAus Alle",
                                      "2025-05-06\t10:30\tDi\t2Q\t19KW\tAus Heute"}));
}

TEST_F(Speichern, TheListIsWrittenInItsOrderWithoutCutRowsAndRepeatedLines) {
    // In file order ListView1 holds the five holidays at rows 0–4, Arzt at 5, B at 6, arzt at 7
    // and the birthday at 8, so the emptied row 6 is B.
    const std::string text =
        kFeiertage +
        datei({"2025-05-06\t08:00\tDi\t2Q\t19KW\tArzt", "2025-05-03\t08:00\tSa\t2Q\t18KW\tB",
               "2025-05-06\t08:00\tDi\t2Q\t19KW\tarzt", "1970-03-15\t00:00\tSo\t1Q\t12KW\t*Geburtstag Anna"});
    testing_support::writeBytes(termindatei(), text);
    f.taste(ui::key::F9);
    w.ListView1.editRow(6).setJoined("\t\t\t\t\t\t\t\t\t");  // a cut row keeps its place, emptied
    w.ListView1.sortKey = 5;
    w.ListView1.sortOrder = ui::SortOrder::Descending;
    w.ListView1.sorted = true;
    // Descending byte order puts 'A' before '*' before '#', and among the holidays "#Tag" comes
    // before "#Ostermontag", "#Neujahr", "#Karfreitag" and "#1.".
    w.ListView1.Sort();
    f.fake.dialogs.answer(Answer::OK);
    w.Speichern();
    // Sorted by the note, descending, case ignored: "arzt" repeats "Arzt"; the yearly row keeps
    // its stored year; the cut row is no line.
    EXPECT_EQ(
        inhalt(),
        datei({"2025-05-06\t08:00\tDi\t2Q\t19KW\tArzt", "1970-03-15\t00:00\tSo\t1Q\t12KW\t*Geburtstag Anna",
               "2025-05-01\t00:00\tDo\t2Q\t18KW\t#Tag der Arbeit", "2025-04-21\t00:00\tMo\t2Q\t17KW\t#Ostermontag",
               "2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr", "2025-04-18\t00:00\tFr\t2Q\t16KW\t#Karfreitag",
               "2025-12-25\t00:00\tDo\t4Q\t52KW\t#1. Weihnachtstag"}));
    // Seven lines are written from nine rows: the cut row and the repeated "arzt" are dropped.
    EXPECT_EQ(f.spalte(w.ListView1, 5), "Notizen 7 von 9");
    EXPECT_TRUE(w.ListView1.visible);  // no new entry: the list stays in view
}

TEST_F(Speichern, TheQuestionsBeforeASaveAndTheirCancel) {
    struct Fall {
        int taste;  // 0: the calendar
        const char* notiz;
        std::string frage;
    };
    // In the calendar only a missing note brings a question; in the list of all entries the order
    // question comes whether or not there is a note.
    const Fall faelle[] = {{0, "", "Noch ohne Notiz. \r\n\r\n\r\nSpeichern?\r\n"},
                           {ui::key::F9, "", kReihenfolge},
                           {ui::key::F9, "Mit Notiz", kReihenfolge}};
    for (const Fall& fall : faelle) {
        Fenster g("2025-05-02T09:05", kAlt);
        if (fall.taste != 0) {
            g.taste(fall.taste);
        }
        g.tippen(g.w->Text3, fall.notiz);
        g.w->speichern1b.click();  // the preselected Cancel
        ASSERT_EQ(g.fake.dialogs.shown.size(), 1u);
        EXPECT_EQ(g.fake.dialogs.shown[0].text, fall.frage);
        EXPECT_EQ(g.fake.dialogs.shown[0].buttons, platform::Buttons::OKCancel);
        // With no answer queued, the default button 2 of OK/Cancel is taken, so nothing is written
        // and undo stays hidden.
        EXPECT_EQ(g.fake.dialogs.shown[0].defaultButton, 2);
        EXPECT_EQ(testing_support::readBytes(common::appointmentFile(g.fake.dataFolder())), kAlt);
        EXPECT_FALSE(g.w->UndoE.visible);
    }
}

TEST_F(Speichern, AfterCutsTheSaveAsksAndCancelForgetsTheCuts) {
    f.taste(ui::key::F10);
    // Two cuts are counted and the question shows them as "(2x)". Cancel resets the counter to 0,
    // so the next save asks nothing and writes.
    w.Ausschneidezaehler = 2;
    w.Speichern();
    EXPECT_EQ(fragen(), std::vector<std::string>{"Termine ausgeschnitten (2x)\r\nSpeichern?"});
    EXPECT_EQ(inhalt(), kAlt);
    EXPECT_EQ(w.Ausschneidezaehler, 0);
    w.Speichern();
    EXPECT_EQ(fragen().size(), 1u);
    EXPECT_EQ(w.Pfad.caption, "gespeichert");
}

TEST_F(Speichern, AYearlyEntryAlsoGoesToTheBirthdayFile) {
    // A note starting with '*' is written with the same line both to the appointment file and to
    // geburtstage.txt.
    eintragen("2025-06-01", "", "*Hochzeitstag");
    w.speichern1b.click();
    const std::string zeile = "2025-06-01\t\tSo\t2Q\t23KW\t*Hochzeitstag";
    EXPECT_EQ(inhalt(), kAlt + datei({zeile}));
    EXPECT_EQ(testing_support::readBytes(ordner() / "geburtstage.txt"), datei({zeile}));
    EXPECT_EQ(w.jedesJahr.foreColor, ui::kYellow);
}

TEST_F(Speichern, APatternInTheDateFieldAppendsItsSeriesAfterThePreview) {
    // "+2W" from Friday 2025-05-02 steps two weeks at a time: 05-16, then 05-30, and so on up to
    // 12-26. The preview shows the pattern, Yes appends the series with "+" before each note, and
    // the undo copy keeps kAlt.
    eintragen("+2W", "19:00", "Chor");
    f.fake.dialogs.answer(Answer::Yes);
    w.speichern1b.click();
    ASSERT_EQ(fragen().size(), 1u);
    EXPECT_NE(fragen()[0].find("TIMERPLUS = +2025+2W"), std::string::npos);
    EXPECT_TRUE(inhalt().starts_with(
        kAlt + datei({"2025-05-16\t19:00\tFr\t2Q\t20KW\t+Chor", "2025-05-30\t19:00\tFr\t2Q\t22KW\t+Chor"})));
    EXPECT_TRUE(inhalt().ends_with(datei({"2025-12-26\t19:00\tFr\t4Q\t52KW\t+Chor"})));
    EXPECT_EQ(w.Pfad.caption, "gespeichert");
    EXPECT_TRUE(w.UndoE.visible);
    EXPECT_EQ(testing_support::readBytes(zudevav::store::undoKopie(termindatei())), kAlt);
    EXPECT_NE(w.Neueingabe.find("2025-05-16+Chor"), std::string::npos);
    // Cancel in the preview writes nothing.
    f.fake.dialogs.answer(Answer::Cancel);
    const std::string vorher = inhalt();
    w.speichern1b.click();
    EXPECT_EQ(inhalt(), vorher);
}

TEST_F(Speichern, LinesHandedOverAreAppendedAndTheListReadAgainOnRequest) {
    f.taste(ui::key::F9);
    f.fake.dialogs.answer(Answer::OK);
    // The handed-over lines start with "\r\n" and are appended after kAlt. Only the reread
    // question is asked, and the OK answers it; the list then holds the file's 8 rows.
    w.Speichern("\r\n2025-07-01\t10:00\tDi\t3Q\t27KW\t+Sommerfest\r\n2025-07-08\t10:00\tDi\t3Q\t28KW\t+Sommerfest");
    EXPECT_EQ(fragen(), std::vector<std::string>{"Gespeicherte Daten neu einlesen? (Aktu, F4)"});
    EXPECT_TRUE(f.fake.dialogs.shown[0].foreground);
    EXPECT_EQ(inhalt(), kAlt + datei({"2025-07-01\t10:00\tDi\t3Q\t27KW\t+Sommerfest",
                                      "2025-07-08\t10:00\tDi\t3Q\t28KW\t+Sommerfest"}));
    EXPECT_EQ(w.ListView1.rowCount(), 8u);  // read again
    EXPECT_EQ(w.Pfad.caption, "gespeichert");
}

// Faults mended: a file changed since it was read is not overwritten unasked.
TEST_F(Speichern, AFileChangedSinceItWasReadIsNotOverwrittenUnasked) {
    const std::string fremd = kAlt + datei({"2025-05-09\t12:00\tFr\t2Q\t19KW\tVon außen"});
    struct Fall {
        Answer antwort;
        std::string danach;
    };
    const std::string neu = datei({"2025-05-06\t10:30\tDi\t2Q\t19KW\tNeu"});
    // Cancel leaves the changed file as it is. Yes appends the new line to the changed file. No
    // writes over it from the state as read, which drops "Von außen".
    const Fall faelle[] = {{Answer::Cancel, fremd}, {Answer::Yes, fremd + neu}, {Answer::No, kAlt + neu}};
    for (const Fall& fall : faelle) {
        Fenster g("2025-05-02T09:05", kAlt);
        g.taste(ui::key::F10);
        testing_support::writeBytes(common::appointmentFile(g.fake.dataFolder()), fremd);
        g.tippen(g.w->Text3, "Neu");
        g.tippen(g.w->Text1, "2025-05-06");
        g.tippen(g.w->Text2, "10:30");
        g.fake.dialogs.answer(fall.antwort);
        g.w->speichern1b.click();
        ASSERT_EQ(g.fake.dialogs.shown.size(), 1u);
        EXPECT_TRUE(g.fake.dialogs.shown[0].text.starts_with("Die Datei wurde seit dem Einlesen verändert:"));
        EXPECT_EQ(g.fake.dialogs.shown[0].buttons, platform::Buttons::YesNoCancel);
        // Button 3 of Yes/No/Cancel is the default.
        EXPECT_EQ(g.fake.dialogs.shown[0].defaultButton, 3);
        EXPECT_EQ(testing_support::readBytes(common::appointmentFile(g.fake.dataFolder())), fall.danach);
        EXPECT_EQ(g.w->Pfad.caption == "gespeichert", fall.antwort != Answer::Cancel);
    }
}

// Faults mended: a file that could not be read is never overwritten, and a failed write is
// reported, leaves file and list as they were and does not say "gespeichert".
TEST_F(Speichern, AnUnreadableFileOrAFailedWriteLeavesFileAndListAsTheyWere) {
    // Three faults are tried. A note one byte over 2^20 makes the read fail. A plain file named
    // Sicherungskopie stands where the backup folder belongs. A folder named zindor.txt.lock keeps
    // the lock from being taken.
    enum class Fehler { ZeileZuLang, SicherungIstDatei, SperreGeht };
    for (Fehler fehler : {Fehler::ZeileZuLang, Fehler::SicherungIstDatei, Fehler::SperreGeht}) {
        std::string text = kAlt;
        if (fehler == Fehler::ZeileZuLang) {
            text += "2025-05-06\t08:00\tDi\t2Q\t19KW\t" + std::string((std::size_t{1} << 20) + 1, 'x') + "\r\n";
        }
        Fenster g("2025-05-02T09:05", text);
        g.taste(ui::key::F10);
        if (fehler == Fehler::SicherungIstDatei) {
            testing_support::writeBytes(g.fake.dataFolder() / "Sicherungskopie", "keine Mappe");
        }
        if (fehler == Fehler::SperreGeht) {
            fs::create_directories(g.fake.dataFolder() / "zindor.txt.lock");  // the lock cannot be taken
        }
        const std::string neueingabe = g.w->Neueingabe;
        g.tippen(g.w->Text3, "Neu");
        g.w->speichern1b.click();
        ASSERT_EQ(g.fake.dialogs.shown.size(), 1u) << static_cast<int>(fehler);
        EXPECT_TRUE(g.fake.dialogs.shown[0].text.starts_with("Speichern fehlgeschlagen: "))
            << g.fake.dialogs.shown[0].text;
        EXPECT_EQ(g.fake.dialogs.shown[0].icon, platform::Icon::Critical);
        // Each fault shows one critical message that Pfad repeats. The file bytes, the list and
        // Neueingabe stay unchanged, undo stays hidden and sound 2 is not played.
        EXPECT_EQ(g.w->Pfad.caption, g.fake.dialogs.shown[0].text);
        EXPECT_EQ(testing_support::readBytes(common::appointmentFile(g.fake.dataFolder())), text);
        EXPECT_TRUE(
            std::ranges::none_of(g.w->ListView1.rows(), [](const ui::ListItem& z) { return z.cell(5) == "Neu"; }));
        EXPECT_EQ(g.w->Neueingabe, neueingabe);
        EXPECT_FALSE(g.w->UndoE.visible);
        EXPECT_EQ(std::ranges::count(g.w->gespielteKlaenge, 2), 0);
    }
}

TEST_F(Speichern, AListWhoseLoadEscStoppedIsReadAgainBeforeItIsWritten) {
    std::string text = kFeiertage;
    for (int i = 0; i < 250; ++i) {
        text += datei({"2025-06-01\t10:00\tSo\t2Q\t23KW\tTermin " + std::to_string(i)});
    }
    testing_support::writeBytes(termindatei(), text);
    // Every event pump sets Abgebrochen, so the load stops before all 255 rows of the file are
    // read.
    f.fake.events.onProcessEvents = [&] { w.Abgebrochen = true; };
    f.taste(ui::key::F9);
    ASSERT_LT(w.ListView1.rowCount(), 255u);
    f.fake.events.onProcessEvents = nullptr;
    f.fake.dialogs.answer(Answer::OK);
    // The save reads the whole file again before writing, so the file comes out byte for byte as
    // it was, all 250 entries kept.
    w.Speichern();
    EXPECT_EQ(inhalt(), text);
    EXPECT_EQ(w.Pfad.caption, "gespeichert");
}

TEST_F(Speichern, ClosingWithUnsavedWorkAsks) {
    f.tippen(w.Text3, "Noch nicht gespeichert");
    int cancel = 0;
    // Setting cancel to 1 keeps the window open.
    w.Form_QueryUnload(cancel, 0);  // the preselected Cancel keeps the window open
    EXPECT_EQ(cancel, 1);
    ASSERT_EQ(fragen().size(), 1u);
    EXPECT_TRUE(fragen()[0].starts_with("Der Termin in der Eingabeleiste ist noch nicht gespeichert:"));
    // Yes saves, then the closing goes on.
    f.fake.dialogs.answer(Answer::Yes);
    cancel = 0;
    w.Form_QueryUnload(cancel, 0);
    EXPECT_NE(inhalt().find("Noch nicht gespeichert"), std::string::npos);
    EXPECT_TRUE(w.unsavedWork().empty());
    // The change lamp (a cut, an edit in the editor) asks too.
    w.showChangeLamp();
    // After showChangeLamp, unsavedWork returns this text; a save then hides ImageLED.
    EXPECT_EQ(w.unsavedWork(), "Der Inhalt wurde nach dem letzten Speichern geändert.");
    w.Speichern();
    EXPECT_FALSE(w.ImageLED.visible);
}

}  // namespace
