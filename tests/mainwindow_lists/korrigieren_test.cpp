// The correcting mode of the main window: the question, the file in the text editor with the
// month of the entry bar looked up, the change lamp, saving the text, a load stopped by Esc, the
// window view and text view, the cut-all button, the scissors in the editor and the user's editor.
#include <gtest/gtest.h>

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "tests/mainwindow_lists/fenster.h"

namespace {

using listen_test::datei;
using listen_test::Fenster;
using platform::Answer;

// The lines are not sorted: the first line holding "2025-05" is the second one, "2025-05-02", even
// though the holiday line "2025-05-01" has an earlier date, so the month lookup is shown to search
// the text and not the dates.
const std::string kDatei =
    datei({"2025-04-30\t10:00\tMi\t2Q\t18KW\tApril", "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt",
           "2025-05-20\t08:00\tDi\t2Q\t21KW\tMarkt", "2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr",
           "2025-04-18\t00:00\tFr\t2Q\t16KW\t#Karfreitag", "2025-04-21\t00:00\tMo\t2Q\t17KW\t#Ostermontag",
           "2025-05-01\t00:00\tDo\t2Q\t18KW\t#Tag der Arbeit", "2025-12-25\t00:00\tDo\t4Q\t52KW\t#1. Weihnachtstag"});

// Drops each CR that stands directly before an LF; a lone CR stays, turning file bytes into the
// form the editor shows.
std::string lf(std::string s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            continue;
        }
        out += s[i];
    }
    return out;
}

// The correcting mode opened with OK (the clock has put its line into the caption first).
void korrigieren(Fenster& f) {
    f.w->Timer1.tick();
    f.fake.dialogs.answer(Answer::OK);
    f.w->MKorrigieren.click();
}

// Gives "<fehlt>" unless the read succeeds and finds the file, so a missing file fails the
// comparison with a readable value.
std::string dateiInhalt(Fenster& f, const char* name = "zindor.txt") {
    auto bytes = common::readFileBytes(f.fake.dataFolder() / name);
    return bytes && bytes->has_value() ? **bytes : std::string("<fehlt>");
}

TEST(Korrigieren, OpensTheSavedFileAsTextWithTheMonthLookedUp) {
    Fenster f("2025-05-02T09:05", kDatei);
    korrigieren(f);
    const auto& frage = f.fake.dialogs.shown.back();
    EXPECT_EQ(frage.text, "Der Text wird aus der ''gespeicherten'' Datei neu eingelesen.\r\n");
    EXPECT_EQ(frage.buttons, platform::Buttons::OKCancel);
    EXPECT_EQ(frage.defaultButton, 2);

    auto& ed = f.w->Texteditor;
    EXPECT_TRUE(ed.visible);
    EXPECT_TRUE(f.w->Frame5.visible);
    EXPECT_TRUE(f.w->Schere.visible);
    EXPECT_TRUE(f.w->allesausschneiden.visible);
    EXPECT_FALSE(f.w->brwWebZudevav.visible);
    EXPECT_EQ(f.w->MKorrigieren.foreColor, zudevav::kMenuGelb);
    EXPECT_EQ(ed.text(), lf(common::cp1252::decode(kDatei)));
    EXPECT_EQ(ed.font.size, 12);
    EXPECT_EQ(ed.backColor, 0xC0C0C0u);
    // The first line of the month of Text1 (2025-05) is selected.
    EXPECT_EQ(f.w->MTextSuchen.text(), "2025-05");
    EXPECT_EQ(ed.selText(), "2025-05");
    // The position can be taken from the encoded bytes because every character before "2025-05-02"
    // is ASCII.
    EXPECT_EQ(ed.selStart, static_cast<int>(lf(kDatei).find("2025-05-02")));
    EXPECT_EQ(ed.tag, "");
    EXPECT_FALSE(f.w->ImageLED.visible);
    EXPECT_EQ(f.w->Pfad.caption, "Korrigieren");
    // The path label shows the file that was read.
    EXPECT_EQ(f.w->Datum.caption, (f.fake.dataFolder() / "zindor.txt").string());
    EXPECT_EQ(f.w->speichern1b.toolTipText, f.w->Folder_Zindor() + "zindor.txt");

    // The second click shows the help at its section.
    f.w->MKorrigieren.click();
    EXPECT_FALSE(ed.visible);
    EXPECT_TRUE(f.w->brwWebZudevav.visible);
    EXPECT_EQ(f.w->brwWebZudevav.LocationURL(), f.w->Seitenadresse("hilfe.htm", "Korrigieren"));
}

TEST(Korrigieren, CancelOrAViewBeingBuiltLeavesEverythingAsItWas) {
    Fenster f("2025-05-02T09:05", kDatei);
    f.w->Timer1.tick();
    f.fake.dialogs.answer(Answer::Cancel);
    f.w->MKorrigieren.click();
    EXPECT_FALSE(f.w->Texteditor.visible);
    EXPECT_EQ(f.w->MKorrigieren.foreColor, zudevav::kMenuWeiss);
    EXPECT_TRUE(f.w->brwWebZudevav.visible);

    const std::size_t gezeigt = f.fake.dialogs.shown.size();
    f.w->caption = "Bearbeiten ...";
    f.w->MKorrigieren.click();
    EXPECT_EQ(f.fake.dialogs.shown.size(), gezeigt);
    EXPECT_FALSE(f.w->Texteditor.visible);
}

TEST(Korrigieren, ChangesLightTheLampAndTheSaveWritesTheTextWithItsUndoCopy) {
    Fenster f("2025-05-02T09:05", kDatei);
    korrigieren(f);
    auto& ed = f.w->Texteditor;
    // The user types a TAB and a word at the end of the first line.
    const int zeilenende = static_cast<int>(lf(kDatei).find('\n'));
    ed.userReplaced(zeilenende, 0, "\tneu", zeilenende + 4);
    EXPECT_TRUE(f.w->ImageLED.visible);
    EXPECT_EQ(f.w->Pfad.caption, "Inhalt verändert!");
    EXPECT_EQ(ed.backColor, ui::kWhite);

    ASSERT_TRUE(f.w->EditorSpeichern());
    // Only the first line changes; the rest of the file is kept byte for byte from its first LF
    // on, with CR LF.
    const std::string erwartet =
        "2025-04-30\t10:00\tMi\t2Q\t18KW\tApril\tneu\r\n" + kDatei.substr(kDatei.find('\n') + 1);
    EXPECT_EQ(dateiInhalt(f), erwartet);
    // The undo copy holds the file's bytes as they were before the save.
    EXPECT_EQ(dateiInhalt(f, "zindor.txt_UNDO.txt"), kDatei);
    EXPECT_EQ(f.w->Pfad.caption, "gespeichert");
    EXPECT_EQ(f.w->Speicherpfad.caption, "gespeichert ...");
    EXPECT_EQ(f.w->Speicherpfad.toolTipText,
              "gespeichert in " + (f.fake.dataFolder() / "zindor.txt").string() + " (um 09:05:00 Uhr)");
    EXPECT_EQ(ed.backColor, 0xC0C0C0u);

    // A selection of one character or more lights the lamp too; the search's does not.
    f.w->ImageLED.visible = false;
    ed.selStart = 3;
    ed.selLength = 2;
    ed.onSelChange();
    EXPECT_TRUE(f.w->ImageLED.visible);
}

TEST(Korrigieren, AnEmptyFileGetsTheHintText) {
    Fenster f("2025-05-02T09:05", std::string());
    korrigieren(f);
    EXPECT_EQ(f.w->Texteditor.text(),
              "Leere Datei. Verschoben oder umbenannt? Siehe Schalter Importieren. Im Ordner ''" +
                  f.w->Folder_Zindor() +
                  "Sicherungskopien/''  kann die letzte Datei importiert werden. Speichern. Neu einlesen mit Aktu "
                  "Taste-[F4].");
}

TEST(Korrigieren, EscDuringALongLoadStopsItAndThePartIsNeverSaved) {
    std::string gross;
    // The file grows past 3 MiB so the load reports progress and lets events through while it
    // runs.
    while (gross.size() < 3 * 1024 * 1024) {
        gross += "2025-05-02\t10:00\tFr\t2Q\t18KW\tEine Notiz mit etwas Text\r\n";
    }
    Fenster f("2025-05-02T09:05", gross);
    std::vector<std::string> titel;
    // Each event pump records the caption; at the second one the test presses Esc, stopping the
    // load part way.
    f.fake.events.onProcessEvents = [&] {
        titel.push_back(f.w->caption);
        if (titel.size() == 2) {
            f.taste(ui::key::Escape);
        }
    };
    korrigieren(f);
    ASSERT_GE(titel.size(), 2u);
    EXPECT_TRUE(titel[0].starts_with("Bearbeiten ... ")) << titel[0];
    EXPECT_TRUE(titel[0].ends_with(" %")) << titel[0];
    EXPECT_EQ(f.w->Pfad.caption, "Abgebrochen...durch Tastatur.");
    EXPECT_LT(f.w->Texteditor.text().size(), gross.size() - 1000);
    // The partly loaded text is locked and flagged as incomplete, so the save is refused and the
    // file keeps all its bytes.
    EXPECT_TRUE(f.w->Texteditor.locked);
    EXPECT_TRUE(f.w->editorUnvollstaendig);
    EXPECT_FALSE(f.w->EditorSpeichern());
    EXPECT_EQ(dateiInhalt(f), gross);
}

TEST(Korrigieren, TheWindowViewShowsTheTextAsAListAndTheTextViewReturns) {
    Fenster f("2025-05-02T09:05", kDatei);
    korrigieren(f);
    auto& ed = f.w->Texteditor;
    // setText is no user edit; the window view then builds its rows from this text.
    ed.setText("2025-05-02\t10:00\t\t\t\tNeu\n2025-05-03\t11:00\t\t\t\tAuch neu\n");
    f.w->EVorschau.click();
    // The window view first writes the text to zindor_temp.txt with CR LF and one extra empty
    // line, then lists two rows, with the weekday filled in although the text left that field
    // empty.
    EXPECT_EQ(dateiInhalt(f, "zindor_temp.txt"),
              "2025-05-02\t10:00\t\t\t\tNeu\r\n2025-05-03\t11:00\t\t\t\tAuch neu\r\n\r\n");
    const auto& l = f.w->ListView2;
    EXPECT_TRUE(l.visible);
    EXPECT_FALSE(ed.visible);
    ASSERT_EQ(l.rowCount(), 2u);
    EXPECT_EQ(l.row(0).cell(2), "Fr");
    EXPECT_EQ(l.row(1).cell(5), "Auch neu");
    EXPECT_EQ(l.columns().at(5).text, "Notiz (Vorschaufenster)");
    EXPECT_TRUE(f.w->Schere.visible);
    EXPECT_FALSE(f.w->allesausschneiden.visible);
    EXPECT_EQ(f.w->EVorschau.picture, "vorschau_aktiv.svg");

    // A cut in the window view goes back into the text.
    f.w->ListView2.setSelected(0, true);
    f.fake.dialogs.answer(Answer::OK);
    f.w->Schere_Click();
    EXPECT_EQ(ed.text(), "2025-05-03\t11:00\tSa\t2Q\t18KW\tAuch neu\n");
    EXPECT_EQ(f.w->Ausschneidezaehler, 1);

    f.w->EBearbeiten.click();
    EXPECT_TRUE(ed.visible);
    EXPECT_FALSE(l.visible);
    EXPECT_TRUE(f.w->allesausschneiden.visible);
    EXPECT_EQ(f.w->Pfad.caption, "Minimenü = re. Maustaste");
}

TEST(Korrigieren, ScissorsAndCutAllWorkOnTheEditorText) {
    Fenster f("2025-05-02T09:05", kDatei);
    korrigieren(f);
    auto& ed = f.w->Texteditor;
    // Start 5 and length 5 select "zwei ", which moves to the clipboard.
    ed.setText("eins zwei drei");
    ed.selStart = 5;
    ed.selLength = 5;
    f.w->Schere_Click();
    EXPECT_EQ(ed.text(), "eins drei");
    EXPECT_EQ(f.fake.clipboard.content, "zwei ");
    // Nothing selected: the clipboard's text goes in at the cursor and stays selected.
    ed.selStart = 0;
    ed.selLength = 0;
    // The clipboard's CR LF comes in as LF, so the inserted "a\nb" is three characters, and those
    // three stay selected.
    f.fake.clipboard.content = "a\r\nb";
    f.w->Schere_Click();
    EXPECT_EQ(ed.text(), "a\nbeins drei");
    EXPECT_EQ(ed.selStart, 0);
    EXPECT_EQ(ed.selLength, 3);

    // Cut-all moves the whole text to the clipboard; pressed again on the empty editor, it puts
    // the clipboard text back.
    f.w->allesausschneiden.click();
    EXPECT_EQ(ed.text(), "");
    EXPECT_EQ(f.fake.clipboard.content, "a\nbeins drei");
    f.w->allesausschneiden.click();
    EXPECT_EQ(ed.text(), "a\nbeins drei");
}

TEST(Korrigieren, TheSaveButtonWritesTheTextAndUndoAndRedoShowTheCopies) {
    Fenster f("2025-05-02T09:05", kDatei);
    korrigieren(f);
    auto& ed = f.w->Texteditor;
    ed.userReplaced(0, 0, "2025-06-01\t09:00\t\t\t\tNeu\n", 28);
    f.w->Speichern();
    const std::string neu = "2025-06-01\t09:00\t\t\t\tNeu\r\n" + kDatei;
    EXPECT_EQ(dateiInhalt(f), neu);
    EXPECT_EQ(f.w->Pfad.caption, "gespeichert");
    EXPECT_FALSE(f.w->ImageLED.visible);
    EXPECT_TRUE(f.w->UndoE.visible);
    // The save rereads the list, so the new line shows up at its top.
    EXPECT_EQ(f.w->ListView1.row(0).cell(5), "Neu");  // the list was read anew
    EXPECT_TRUE(ed.visible);

    // Undo loads the undo copy into the editor with the cursor at its end, but the file keeps its
    // content until the next save.
    f.w->UndoE_Click();
    EXPECT_EQ(ed.text(), lf(kDatei));
    EXPECT_EQ(ed.selStart, ed.length());
    EXPECT_EQ(f.w->Pfad.caption, "Rückgängig gemacht");
    EXPECT_TRUE(f.w->RedoE.visible);
    EXPECT_EQ(dateiInhalt(f), neu);  // the file stays until the next save
    f.w->RedoE_Click();
    EXPECT_EQ(ed.text(), lf(neu));
    EXPECT_EQ(f.w->Pfad.caption, "Wiederhergestellt");

    // The window view: a cut asks at the save, then the list's rows are the file.
    f.w->EVorschau.click();
    f.w->ListView2.setSelected(0, true);
    f.fake.dialogs.answer(Answer::OK);
    f.w->Schere_Click();
    f.fake.dialogs.answer(Answer::OK);
    f.w->Speichern();
    EXPECT_EQ(f.fake.dialogs.shown.back().text, "Termine ausgeschnitten (1x)\r\nSpeichern?");
    EXPECT_EQ(dateiInhalt(f), kDatei);
}

TEST(Korrigieren, TheUsersEditorOpensTheFileInUse) {
    Fenster f("2025-05-02T09:05", kDatei);
    f.taste(ui::key::F3);  // the viewer is shown: F3 stops loading
    EXPECT_TRUE(f.fake.shell.editedFiles.empty());
    // The first F3 only stops loading while the viewer is shown; F9 first, then F3, opens
    // zindor.txt in the user's editor.
    f.taste(ui::key::F9);
    f.taste(ui::key::F3);
    ASSERT_EQ(f.fake.shell.editedFiles.size(), 1u);
    EXPECT_EQ(f.fake.shell.editedFiles[0], f.fake.dataFolder() / "zindor.txt");
    EXPECT_EQ(f.w->Label7.foreColor, zudevav::kMenuGruen);
    // A path the fake shell is told to fail makes the label click report that no text program
    // opened it.
    f.fake.shell.failing.insert((f.fake.dataFolder() / "zindor.txt").string());
    f.w->Label7.click();
    EXPECT_EQ(f.w->Pfad.caption, "Kein Textprogramm für " + (f.fake.dataFolder() / "zindor.txt").string());
}

}  // namespace
