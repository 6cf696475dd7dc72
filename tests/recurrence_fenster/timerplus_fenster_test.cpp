// The Timerplus window opened from the calendar: taking over the entry bar, computing into the
// review list, cutting and restoring rows, and handing them to the calendar's save.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/date_parse.h"
#include "tests/mainwindow_lists/fenster.h"
#include "zudevav/recurrence/fenster/beispiele.h"
#include "zudevav/store/sicherungskopie.h"

namespace {

namespace fs = std::filesystem;
using listen_test::datei;
using listen_test::Fenster;
using platform::Answer;
using zudevav::recurrence::Form2_Timerplus;

// The calendar file's content before every test: saves must add their rows after it, and both the
// undo copy and the dated backup must hold exactly this text.
const std::string kAlt = datei({"2010-01-01\t00:00\tFr\t1Q\t1KW\t#Neujahr"});

struct Timerplus : ::testing::Test {
    // The clock is fixed at 2025-05-02 09:05. That gives the "today" a pattern-only entry bar
    // starts from, the icon of rows before today, and the date and time in the backup's file name.
    Timerplus() : f("2025-05-02T09:05", kAlt) {}
    Fenster f;
    zudevav::Zudevav& w = *f.w;
    fs::path termindatei() const { return common::appointmentFile(f.fake.dataFolder()); }
    std::string inhalt() const { return testing_support::readBytes(termindatei()); }
    // Texts of all message dialogs shown so far, oldest first; tests check the last one with
    // back().
    std::vector<std::string> fragen() const { return f.fake.dialogs.messageTexts(); }
    // Ctrl+2 with the entry bar's date, time and note.
    Form2_Timerplus& oeffnen(std::string_view datum, std::string_view uhr = "10:30",
                             std::string_view notiz = "Treffen") {
        f.tippen(w.Text1, datum);
        f.tippen(w.Text2, uhr);
        f.tippen(w.Text3, notiz);
        // The returned reference dereferences timerplusFenster(), so a test fails hard if Ctrl+2
        // did not open the window.
        f.taste('2', ui::kCtrlMask);
        return *w.timerplusFenster();
    }
    void enter(ui::TextBox& t) {
        int key = ui::key::Return;
        t.keyUp(key, 0);
    }
    // Typing the pattern and pressing Return computes the series into ListView2, from the start
    // field to the end field.
    void muster(Form2_Timerplus& t, std::string_view m) {
        f.tippen(t.Eingabefeld, m);
        enter(t.Eingabefeld);
    }
    // A sound counts as played if it was played at any time since the fixture began, unless a test
    // clears gespielteKlaenge first.
    bool gespielt(int klang) const { return std::ranges::find(w.gespielteKlaenge, klang) != w.gespielteKlaenge.end(); }
};

TEST_F(Timerplus, CtrlTwoOpensTheWindowWithTheEntryBar) {
    Form2_Timerplus& t = oeffnen("2010-03-15", "7:05", "Treffen");
    EXPECT_TRUE(t.visible);
    EXPECT_EQ(t.caption, "Timerplus - Almarek");
    EXPECT_EQ(w.BuchTimer, termindatei().string());
    EXPECT_EQ(t.StatusBar1.panels()[0].text, termindatei().string());
    // The entry bar's ISO date is shown as day.month.year, and "7:05" gains a leading zero.
    EXPECT_EQ(t.TextE2(0).text(), "15.03.2010");
    EXPECT_EQ(t.TextE2(1).text(), "07:05");
    // Without an end, the end field takes the last day of the start date's year.
    EXPECT_EQ(t.TextE2(2).text(), "31.12.2010");
    EXPECT_EQ(t.TextE2(4).text(), "Treffen");
    EXPECT_EQ(t.Label2.caption, "Mo");
    EXPECT_EQ(t.Eingabefeld.text(), "Datum + Timer =Beispiele");
    EXPECT_TRUE(t.TextE2(4).visible);  // the note page
    EXPECT_FALSE(t.ListView2.visible);
    EXPECT_EQ(t.Command1(0).backColor, ui::kButtonFace);
}

TEST_F(Timerplus, APatternInTheEntryBarOpensWithTodayAndTheYearsEnd) {
    // "+2W" is no date, so the start falls back to today from the fixed clock and the end to that
    // year's end; "abc" is no time and gives 00:00.
    Form2_Timerplus& t = oeffnen("+2W", "abc");
    EXPECT_EQ(t.TextE2(0).text(), "02.05.2025");
    EXPECT_EQ(t.TextE2(1).text(), "00:00");
    EXPECT_EQ(t.TextE2(2).text(), "31.12.2025");
}

TEST_F(Timerplus, TheExampleRowWithFensterOpensTheWindowAndWritesItsDate) {
    // An example row naming "Fensterputzer" both opens the window and writes its date into the
    // entry bar.
    w.Combo1.setText("2010-03-15   Fensterputzer");
    w.Combo1_Click();
    ASSERT_NE(w.timerplusFenster(), nullptr);
    EXPECT_EQ(w.Text1.text(), "2010-03-15");
    EXPECT_EQ(w.timerplusFenster()->TextE2(0).text(), "15.03.2010");
}

// The whole way: computed, three rows cut and restored, handed to the save.
TEST_F(Timerplus, ASeriesIsReviewedCutRestoredAndAppendedWithBackupAndUndoCopy) {
    Form2_Timerplus& t = oeffnen("01.01.2010", "10:30", "Treffen");
    muster(t, "+2W");
    const ui::ListView& l = t.ListView2;
    // Rows start one step after the start date: 2010-01-15 plus 25 steps of 14 days is 2010-12-31,
    // so 26 rows fit before the year's end.
    ASSERT_EQ(l.rowCount(), 26u);
    EXPECT_TRUE(l.visible);
    EXPECT_EQ(l.columns().size(), 13u);
    EXPECT_EQ(l.columns()[0].text, "Datum +14Tage");
    EXPECT_EQ(l.columns()[1].text, "Uhr");
    EXPECT_EQ(l.columns()[5].text, "Notiz");
    EXPECT_EQ(l.columns()[6].text, "Rang");
    // Column 7 has width 0. It keeps each row's date hidden and stays filled when a row is cut, so
    // the row can be restored.
    EXPECT_EQ(l.columns()[7].width, 0);
    EXPECT_EQ(l.row(0).cell(0), "2010-01-15");
    EXPECT_EQ(l.row(0).cell(4), "3KW");
    EXPECT_EQ(l.row(0).cell(5), "+Treffen");
    EXPECT_EQ(l.row(0).cell(7), "2010-01-15");  // the hidden copy
    EXPECT_EQ(l.row(25).cell(0), "2010-12-31");
    EXPECT_EQ(l.row(0).icon, zudevav::recurrence::kIconLeer);  // before today (2025)
    EXPECT_EQ(t.Label4.caption, "26 x Termine (Zeilen)");
    EXPECT_EQ(t.Label4.foreColor, ui::kBlack);
    // The computed rows also reach the main window's Neueingabe, with date and note joined.
    EXPECT_NE(w.Neueingabe.find("2010-01-15+Treffen"), std::string::npos);

    // Rows 1, 2 and 5 are 2010-01-29, 2010-02-12 and 2010-03-26, the dates the cut question lists.
    for (std::size_t i : {1u, 2u, 5u}) {
        t.ListView2.setSelected(i, true);
    }
    f.fake.dialogs.answer(Answer::OK);
    t.Command1(2).click();
    const auto& frage = f.fake.dialogs.shown.back();
    EXPECT_EQ(frage.title, "Almarek - ausschneiden");
    EXPECT_EQ(frage.defaultButton, 2);
    EXPECT_EQ(frage.text,
              "1. 2010-01-29\t10:30\t+Treffen\t\r\n2. 2010-02-12\t10:30\t+Treffen\t\r\n3. 2010-03-26\t10:30\t+Treffen\t"
              "\r\n\r\nDie 3 markierte(n) Zeile(n) ausschneiden?\r\n\r\n"
              "Tipp: Feststelltaste + Mausklick für die Block-Auswahl (Anfang und Ende).\r\n"
              "Tipp: Strg-Taste + Mausklick für die Einzelauswahl (Ein/Aus).\r\n");
    // A cut row keeps its place but loses its visible cells; only the hidden copy in column 7
    // remains, and the count drops from 26 to 23.
    EXPECT_EQ(l.row(1).text(), "");
    EXPECT_EQ(l.row(1).cell(5), "");
    EXPECT_EQ(l.row(1).cell(7), "2010-01-29");
    // The pink cut button and sound 4 mark that rows are cut.
    EXPECT_EQ(t.Command1(2).backColor, zudevav::recurrence::kRosa);
    EXPECT_EQ(t.Label4.caption, "23 x Termine (Zeilen)");
    EXPECT_TRUE(gespielt(4));

    f.fake.dialogs.answer(Answer::No);  // all rows back
    t.Command1(1).click();
    EXPECT_EQ(l.row(1).text(), "2010-01-29");
    EXPECT_EQ(l.row(5).cell(5), "+Treffen");
    EXPECT_EQ(t.Label4.caption, "26 x Termine (Zeilen)");
    // Restoring plays sound 8, and the count is back at 26.
    EXPECT_TRUE(gespielt(8));

    f.fake.dialogs.answer(Answer::OK);  // read again
    // Saving appends all 26 rows after the old line, with weekday, quarter and week computed per
    // row: 1 old line plus 26 new ones give 27 line ends. OK answers the reload question asked
    // after the save.
    t.Command1(0).click();
    const std::string jetzt = inhalt();
    EXPECT_TRUE(jetzt.starts_with(kAlt + "2010-01-15\t10:30\tFr\t1Q\t3KW\t+Treffen\r\n"));
    EXPECT_EQ(std::ranges::count(jetzt, '\n'), 27);
    // The undo copy and the backup, named from the fixed clock, both keep the file as it was
    // before the append.
    EXPECT_EQ(testing_support::readBytes(zudevav::store::undoKopie(termindatei())), kAlt);
    EXPECT_EQ(
        testing_support::readBytes(f.fake.dataFolder() / "Sicherungskopie" / "zindor2025-05-02 Fr  09.05 Uhr.txt"),
        kAlt);
    EXPECT_EQ(fragen().back(), "Gespeicherte Daten neu einlesen? (Aktu, F4)");
    EXPECT_EQ(t.Label4.caption, "26 x Termine (Zeilen)");
    EXPECT_EQ(t.Command1(0).backColor, ui::kButtonFace);
    // The entry bar takes the window's fields back.
    EXPECT_EQ(common::parseDate(w.Text1.text()), common::makeDate(2010, 1, 1));
}

TEST_F(Timerplus, RestoringSelectedRowsWhenNoneIsSelectedOnlyPlaysTheSound) {
    Form2_Timerplus& t = oeffnen("01.01.2010");
    // An end of 12.03.2010 leaves five rows: 01-15, 01-29, 02-12, 02-26 and 03-12.
    f.tippen(t.TextE2(2), "12.03.2010");
    muster(t, "+2W");
    ASSERT_EQ(t.ListView2.rowCount(), 5u);
    for (std::size_t i : {0u, 2u, 4u}) {
        t.ListView2.setSelected(i, true);
    }
    f.fake.dialogs.answer(Answer::OK);
    t.Ausschneiden();
    t.ListView2.selectNone();
    // With no row selected, Yes restores nothing: row 0 stays empty, only sound 8 plays, and the
    // count stays at 2.
    f.fake.dialogs.answer(Answer::Yes);
    t.Rueckgaengig();
    EXPECT_EQ(t.ListView2.row(0).text(), "");
    EXPECT_TRUE(gespielt(8));
    EXPECT_EQ(t.Label4.caption, "2 x Termine (Zeilen)");
    // No brings every cut row back.
    f.fake.dialogs.answer(Answer::No);
    t.Rueckgaengig();
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(t.ListView2.row(i).text().empty()) << i;
    }
    // Nothing cut: the note instead of the sound.
    w.gespielteKlaenge.clear();
    f.fake.dialogs.answer(Answer::No);
    t.Rueckgaengig();
    EXPECT_EQ(fragen().back(), "Keine Termin-Veränderung");
    EXPECT_FALSE(gespielt(8));
}

TEST_F(Timerplus, APatternWithoutResultTurnsThePatternFieldPinkAndTheCountRed) {
    Form2_Timerplus& t = oeffnen("01.01.2010");
    // A step of 14 months from 01.01.2010 lands past the year's end, so no row is made.
    muster(t, "+14M");
    EXPECT_EQ(t.ListView2.rowCount(), 0u);
    EXPECT_EQ(t.Eingabefeld.backColor, zudevav::recurrence::kRosa);
    EXPECT_EQ(t.Label4.foreColor, ui::kRed);
    EXPECT_EQ(t.Label4.caption, "0 x Termine (Zeilen)   [Zwischenraum vergrößern/Wochen aktivieren]");
    // With no rows, the date header gets no step added.
    EXPECT_EQ(t.ListView2.columns()[0].text, "Datum");
    // A key in the pattern field takes the pink away.
    int taste = 'A';
    t.Eingabefeld.keyUp(taste, 0);
    EXPECT_NE(t.Eingabefeld.backColor, zudevav::recurrence::kRosa);
}

TEST_F(Timerplus, SavingOnlyEmptiedRowsSaysThereIsNothing) {
    Form2_Timerplus& t = oeffnen("01.01.2010");
    // The end 31.01.2010 leaves two rows, 2010-01-15 and 2010-01-29; cutting both leaves nothing
    // to save.
    f.tippen(t.TextE2(2), "31.01.2010");
    muster(t, "+2W");
    ASSERT_EQ(t.ListView2.rowCount(), 2u);
    t.ListView2.setSelected(0, true);
    t.ListView2.setSelected(1, true);
    f.fake.dialogs.answer(Answer::OK);
    t.Ausschneiden();
    t.Command1(0).click();
    EXPECT_EQ(fragen().back(),
              "Keine Zeilen-Einträge vorhanden\r\n\r\nTipp: Wechseln zur Textseite oder Auswahl und Datum ändern");
    EXPECT_EQ(inhalt(), kAlt);
}

TEST_F(Timerplus, ANoteWithALineBreakIsTransferredWithAPilcrow) {
    Form2_Timerplus& t = oeffnen("01.01.2010");
    // A single appointment from the note page.
    t.TextE2(4).setText("Zeile eins\nZeile\tzwei");
    f.fake.dialogs.answer(Answer::Cancel);  // no reload
    t.Command1(0).click();
    EXPECT_EQ(inhalt(), kAlt + datei({"2010-01-01\t10:30\tFr\t1Q\t01KW\tZeile eins¶Zeile zwei"}));
    // A series.
    t.TextE2(4).setText("Erst\r\ndann");
    // The end 20.01.2010 leaves the single row 2010-01-15.
    f.tippen(t.TextE2(2), "20.01.2010");
    muster(t, "+2W");
    // Computing a series already rewrites the note field, with CR LF becoming ¶.
    EXPECT_EQ(t.TextE2(4).text(), "Erst¶dann");
    f.fake.dialogs.answer(Answer::Cancel);
    t.Command1(0).click();
    EXPECT_TRUE(inhalt().ends_with(datei({"2010-01-15\t10:30\tFr\t1Q\t3KW\t+Erst¶dann"})));
}

TEST_F(Timerplus, AnAppointmentWithoutNoteIsCountedButNotTransferred) {
    Form2_Timerplus& t = oeffnen("01.01.2010", "10:30", "");
    // With no note the appointment is counted as one row, but no line is written and no reload
    // question is asked.
    t.Command1(0).click();
    EXPECT_EQ(t.Label4.caption, "1 x Termine (Zeilen)");
    EXPECT_EQ(inhalt(), kAlt);
    EXPECT_TRUE(fragen().empty());
}

TEST_F(Timerplus, PendingInputAsksAndCancelKeepsTheRowsFilledSoFar) {
    Form2_Timerplus& t = oeffnen("01.01.2010");
    std::string zeilen;
    // Each piece begins with CR LF, so splitting on CR LF gives an empty piece 0 before the 250
    // rows.
    for (int i = 1; i <= 250; ++i) {
        zeilen += "\r\n2010-01-15\t10:30\tFr\t1Q\t3KW\t+" + std::to_string(i);
    }
    // The fill lets go of the input that started it, then looks at every hundredth piece: its
    // first look (before piece 100) finds some.
    f.fake.events.pendingOnCalls({f.fake.events.inputPendingCalls + 1, f.fake.events.inputPendingCalls + 2});
    // Cancel answers "Weiter?", so the fill stops and keeps the rows it had added.
    f.fake.dialogs.answer(Answer::Cancel);
    t.ListeFuellen(zeilen);
    EXPECT_EQ(fragen().back(), "Der Vorgang wurde durch eine Eingabe unterbrochen.\r\n\r\nWeiter?\r\n");
    EXPECT_EQ(t.ListView2.rowCount(), 98u);  // pieces 1..98 (piece 0 is the empty one before the first CR LF)
}

TEST_F(Timerplus, TheListTabComputesAPatternAndTheCancelButtonClosesTheWindow) {
    Form2_Timerplus& t = oeffnen("01.01.2010");
    // "+1M+3So" means the third Sunday of each month: in January 2010 the Sundays are the 3rd,
    // 10th and 17th, so the list runs from 2010-01-17 to December, 12 rows.
    f.tippen(t.Eingabefeld, "+1M+3So");
    // Label5(2) is the list tab: clicking it computes the pattern without Return and marks itself
    // opaque.
    t.Label5(2).click();
    EXPECT_EQ(t.ListView2.rowCount(), 12u);
    EXPECT_EQ(t.ListView2.row(0).cell(0), "2010-01-17");
    EXPECT_EQ(t.Label5(2).backStyle, ui::BackStyle::Opaque);
    EXPECT_EQ(t.Label5(0).backStyle, ui::BackStyle::Transparent);
    t.Label5(0).click();
    EXPECT_TRUE(t.TextE2(4).visible);
    EXPECT_FALSE(t.ListView2.visible);
    // A saved recent-notes entry shows that closing clears that settings section.
    f.fake.settings.save("Almarek", "Recent_WochenNotizen", "Recent0000001", "x");
    // Command1(4) closes and unloads the window.
    t.Command1(4).click();
    EXPECT_FALSE(t.loaded());
    EXPECT_TRUE(f.fake.settings.getAll("Almarek", "Recent_WochenNotizen").empty());
    // Opened again, it starts afresh from the entry bar.
    Form2_Timerplus& neu = oeffnen("2011-02-03");
    EXPECT_TRUE(neu.visible);
    EXPECT_EQ(neu.TextE2(0).text(), "03.02.2011");
    EXPECT_FALSE(neu.ListView2.visible);
}

}  // namespace
