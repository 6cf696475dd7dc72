// List editing in the main window: the two stages of cutting with the question and the counter,
// the cut in the period list reaching the full list, the copy with the right button, the row
// line, sorting by a column header, the divider and the keys Delete and Alt+S.
#include <gtest/gtest.h>

#include "tests/mainwindow_lists/fenster.h"
#include "zudevav/lists/row_marking.h"

namespace {

using listen_test::datei;
using listen_test::Fenster;
using platform::Answer;

const std::string kFeiertage2025 =
    datei({"2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr", "2025-04-18\t00:00\tFr\t2Q\t16KW\t#Karfreitag",
           "2025-04-21\t00:00\tMo\t2Q\t17KW\t#Ostermontag", "2025-05-01\t00:00\tDo\t2Q\t18KW\t#Tag der Arbeit",
           "2025-12-25\t00:00\tDo\t4Q\t52KW\t#1. Weihnachtstag"});

const std::string kTermine =
    datei({"2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt", "2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt Termin",
           "2025-05-03\t09:00\tSa\t2Q\t18KW\tMarkt", "2025-06-01\t12:00\tSo\t2Q\t23KW\tAusflug"}) +
    kFeiertage2025;

std::string notizen(const ui::ListView& l) {
    std::string out;
    for (const ui::ListItem& r : l.rows()) {
        out += std::string(r.cell(5)) + "|";
    }
    return out;
}

// Rows 0, 2 and 3 are marked and cut in one action, then row 1 alone, so both the plural and the
// singular caption are checked, and the counter rises once for each action rather than for each
// row.
TEST(Bearbeiten, CuttingMarkedRowsInAllAsksFirstThenEmptiesThemInPlace) {
    Fenster f("2025-05-02T09:05", kTermine);
    f.taste(ui::key::F9);
    auto& l = f.w->ListView1;
    for (std::size_t i : {0u, 2u, 3u}) {
        l.setSelected(i, true);
    }
    // The answer is queued before the click because the fake dialog replies to the question that
    // Schere_Click shows while it runs.
    f.fake.dialogs.answer(Answer::OK);
    f.w->Schere_Click();

    // The question numbers each marked row from 1 and shows its file cells joined by tabs, each
    // line ending in a tab and CRLF; defaultButton 2 makes the second button, Cancel, the default.
    const auto& frage = f.fake.dialogs.shown.back();
    EXPECT_EQ(frage.title, "Almarek - Ausschneiden");
    EXPECT_EQ(frage.buttons, platform::Buttons::OKCancel);
    EXPECT_EQ(frage.icon, platform::Icon::Question);
    EXPECT_EQ(frage.defaultButton, 2);
    EXPECT_EQ(frage.text,
              "1. 2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt\t\r\n"
              "3. 2025-05-03\t09:00\tSa\t2Q\t18KW\tMarkt\t\r\n"
              "4. 2025-06-01\t12:00\tSo\t2Q\t23KW\tAusflug\t\r\n"
              "\r\n\r\nMarkierte Zeilen ausschneiden?\r\n");
    // The rows keep their places with their file cells emptied (the save skips them).
    ASSERT_EQ(l.rowCount(), 9u);
    // Rows 0, 2 and 3 are empty, so the first 20 characters are "|" + "Arzt Termin|" + "|" + "|" +
    // "#Neuj".
    EXPECT_EQ(notizen(l).substr(0, 20), "|Arzt Termin|||#Neuj");
    for (std::size_t i : {0u, 2u, 3u}) {
        EXPECT_EQ(l.row(i).icon, zudevav::kIconCut);
        // All six file cells of a cut row are empty, not only the note.
        for (std::size_t c = 0; c < 6; ++c) {
            EXPECT_EQ(l.row(i).cell(c), "");
        }
    }
    // The unmarked row between two cut ones keeps its date, so the cut does not shift rows.
    EXPECT_EQ(l.row(1).cell(0), "2025-05-02");
    EXPECT_EQ(f.w->Pfad.caption, "3 Zeilen ausgeschnitten");
    // Three rows cut in one action raise the counter by only 1.
    EXPECT_EQ(f.w->Ausschneidezaehler, 1);
    EXPECT_TRUE(f.w->ImageLED.visible);
    EXPECT_TRUE(f.w->ImageRefresh.visible);
    EXPECT_TRUE(f.w->iconGefunden.visible);
    // The clipboard gets the cut rows as file lines ending in CRLF, without the trailing tab that
    // the preview shows.
    EXPECT_EQ(f.fake.clipboard.content,
              "2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt\r\n2025-05-03\t09:00\tSa\t2Q\t18KW\tMarkt\r\n"
              "2025-06-01\t12:00\tSo\t2Q\t23KW\tAusflug\r\n");

    // One row: the singular.
    l.selectNone();
    l.setSelected(1, true);
    f.fake.dialogs.answer(Answer::OK);
    f.w->Schere_Click();
    EXPECT_EQ(f.w->Pfad.caption, "1 Zeile ausgeschnitten");
    EXPECT_EQ(f.w->Ausschneidezaehler, 2);
}

// Cancel leaves the note, the icon, the counter and the clipboard as they were.
TEST(Bearbeiten, CancelLeavesTheRowsAndTheCounterAlone) {
    Fenster f("2025-05-02T09:05", kTermine);
    f.taste(ui::key::F9);
    f.w->ListView1.setSelected(0, true);
    f.fake.clipboard.content = "vorher";
    f.fake.dialogs.answer(Answer::Cancel);
    f.w->Schere_Click();
    EXPECT_EQ(f.w->ListView1.row(0).cell(5), "Arzt");
    EXPECT_NE(f.w->ListView1.row(0).icon, zudevav::kIconMarkedForCut);
    EXPECT_EQ(f.w->Ausschneidezaehler, 0);
    EXPECT_EQ(f.fake.clipboard.content, "vorher");
}

// F10 shows the period list for the day 2025-05-02, which holds only the two 10:00 rows.
TEST(Bearbeiten, ACutInThePeriodListCutsExactlyTheSameRowsFromTheFullList) {
    Fenster f("2025-05-02T09:05", kTermine);
    f.taste(ui::key::F10);  // the day 2025-05-02: "Arzt" and "Arzt Termin"
    auto& tag = f.w->ListView2;
    ASSERT_EQ(notizen(tag), "Arzt|Arzt Termin|");
    tag.setSelected(1, true);
    f.fake.dialogs.answer(Answer::OK);
    f.w->Schere_Click();
    // The cut row stays in the day list with an empty note, which gives the "||" ending.
    EXPECT_EQ(notizen(tag), "Arzt||");
    // "Arzt" is part of the text of the cut row "Arzt Termin" but is another row: it stays.
    const auto& alle = f.w->ListView1;
    // The full list has the same two rows at the top, so rows 0 and 1 there are the two rows of
    // the day list.
    EXPECT_EQ(alle.row(0).cell(5), "Arzt");
    EXPECT_NE(alle.row(0).icon, zudevav::kIconCut);
    EXPECT_EQ(alle.row(1).cell(5), "");
    EXPECT_EQ(alle.row(1).icon, zudevav::kIconCut);
    EXPECT_EQ(f.w->Pfad.caption, "1 Zeile ausgeschnitten");
}

// Thirty rows, "Notiz 10" to "Notiz 39", are marked so that the preview is too long and gets cut
// down.
TEST(Bearbeiten, ALongPreviewIsShortenedToItsBeginningAndEnd) {
    std::string inhalt;
    for (int i = 10; i < 40; ++i) {
        inhalt += "2025-05-11\t10:00\t\t\t\tNotiz " + std::to_string(i) + "\r\n";
    }
    Fenster f("2025-05-02T09:05", inhalt + kFeiertage2025);
    f.taste(ui::key::F9);
    for (std::size_t i = 0; i < 30; ++i) {
        f.w->ListView1.setSelected(i, true);
    }
    f.fake.dialogs.answer(Answer::Cancel);
    f.w->Schere_Click();
    const std::string& text = f.fake.dialogs.shown.back().text;
    const std::string ende = "\r\n\r\nMarkierte Zeilen ausschneiden?\r\n";
    ASSERT_TRUE(text.ends_with(ende));
    const std::string vorschau = text.substr(0, text.size() - ende.size());
    // The preview is the first 400 characters, an 11-character gap "\r\n.......\r\n" (2 + 7 + 2),
    // and the last 200 characters: 611 in all.
    EXPECT_EQ(vorschau.size(), 400u + 11u + 200u);
    // The weekday, quarter and week columns are blank in the file, yet the preview shows "So",
    // "2Q" and "20KW" for 2025-05-11.
    EXPECT_TRUE(vorschau.starts_with("1. 2025-05-11\t10:00\tSo\t2Q\t20KW\tNotiz 10\t\r\n2. "));
    EXPECT_EQ(vorschau.substr(400, 11), "\r\n.......\r\n");
    EXPECT_TRUE(vorschau.ends_with("Notiz 39\t\r\n"));
}

// A right-button release on the list copies rows 2 and 3 after a question titled "Kopieren", and
// the rows keep their notes.
TEST(Bearbeiten, TheRightButtonCopiesTheMarkedRowsAfterAsking) {
    Fenster f("2025-05-02T09:05", kTermine);
    f.taste(ui::key::F9);
    auto& l = f.w->ListView1;
    l.setSelected(2, true);
    l.setSelected(3, true);
    f.fake.dialogs.answer(Answer::OK);
    l.mouseUp(ui::MouseArgs{ui::kRightButton, 0, 0, 0});
    const auto& frage = f.fake.dialogs.shown.back();
    EXPECT_EQ(frage.title, "Almarek - Kopieren");
    EXPECT_EQ(frage.defaultButton, 2);
    EXPECT_EQ(frage.text,
              "3. 2025-05-03\t09:00\tSa\t2Q\t18KW\tMarkt\t\r\n4. 2025-06-01\t12:00\tSo\t2Q\t23KW\tAusflug\t\r\n"
              "\r\n\r\nMarkierte Zeilen kopieren (Zwischenablage)?\r\n");
    // Copied lines keep the trailing tab of each row, unlike the cut's clipboard lines.
    EXPECT_EQ(f.fake.clipboard.content,
              "2025-05-03\t09:00\tSa\t2Q\t18KW\tMarkt\t\r\n2025-06-01\t12:00\tSo\t2Q\t23KW\tAusflug\t\r\n");
    EXPECT_EQ(l.row(2).cell(5), "Markt");  // copied, not cut

    // The middle button asks the same question; Cancel leaves the clipboard untouched.
    f.fake.clipboard.content = "vorher";
    f.fake.dialogs.answer(Answer::Cancel);
    l.mouseUp(ui::MouseArgs{ui::kMiddleButton, 0, 0, 0});
    EXPECT_EQ(f.fake.clipboard.content, "vorher");
}

// With 300 rows and row 250 marked, the copy walks many rows and checks for waiting input as it
// goes.
TEST(Bearbeiten, InputWaitingStopsTheCopyWithoutAQuestion) {
    std::string inhalt;
    for (int i = 0; i < 300; ++i) {
        inhalt += "2025-05-03\t09:00\tSa\t2Q\t18KW\tZeile " + std::to_string(i) + "\r\n";
    }
    Fenster f("2025-05-02T09:05", inhalt + kFeiertage2025);
    f.taste(ui::key::F9);
    f.w->ListView1.setSelected(250, true);
    const std::size_t gezeigt = f.fake.dialogs.shown.size();
    // The fake reports waiting input at the second check after those made so far, so the copy
    // stops before it asks anything.
    f.fake.events.pendingOnCalls({f.fake.events.inputPendingCalls + 2});
    f.w->ListView1.mouseUp(ui::MouseArgs{ui::kRightButton, 0, 0, 0});
    EXPECT_EQ(f.fake.dialogs.shown.size(), gezeigt);
    EXPECT_EQ(f.w->Pfad.caption, "Abgebrochen...durch Tastatur.");
    EXPECT_EQ(f.fake.clipboard.content, "");
}

// Setting the selected item to 2 and releasing the left button puts row 2 into LabelZeile, with
// its cells joined by four spaces.
TEST(Bearbeiten, TheRowLineShowsTheRowAndItsClickCopiesOrHidesIt) {
    Fenster f("2025-05-02T09:05", kTermine);
    f.taste(ui::key::F9);
    auto& l = f.w->ListView1;
    l.selectedItem = 2;
    l.mouseUp(ui::MouseArgs{ui::kLeftButton, 0, 0, 0});
    const std::string zeile = "2025-05-03    09:00    Sa    2Q    18KW    Markt";
    EXPECT_EQ(f.w->LabelZeile.caption, zeile);
    EXPECT_TRUE(f.w->LabelZeile.visible);
    EXPECT_EQ(f.w->LabelZeile.foreColor, ui::kWhite);  // Bild1 (the period picture) is not shown

    // Yes copies the label text itself to the clipboard; the question adds "..." and the choices,
    // and default button 3 is Cancel.
    f.fake.dialogs.answer(Answer::Yes);
    f.w->LabelZeile.click();
    EXPECT_EQ(f.fake.dialogs.shown.back().text,
              zeile +
                  "...\r\n\r\nJa = kopieren\r\n\r\nNein = Text ausblenden\r\n(Tipp: Klick Hintergrundbild = anderer "
                  "Textkontrast)\r\n");
    EXPECT_EQ(f.fake.dialogs.shown.back().buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(f.fake.dialogs.shown.back().defaultButton, 3);
    EXPECT_EQ(f.fake.clipboard.content, zeile);
    // No clears the label and hides it.
    f.fake.dialogs.answer(Answer::No);
    f.w->LabelZeile.click();
    EXPECT_EQ(f.w->LabelZeile.caption, "");
    EXPECT_FALSE(f.w->LabelZeile.visible);
}

// The first click on the note header sorts descending: "Markt" comes first and "#1. Weihnachtstag"
// last, because "#" sorts below letters; a second click reverses the order.
TEST(Bearbeiten, AHeaderClickSortsDescendingThenAscendingAndTheListStaysSorted) {
    Fenster f("2025-05-02T09:05", kTermine);
    f.taste(ui::key::F9);
    auto& l = f.w->ListView1;
    l.columnClick(5);
    EXPECT_TRUE(l.sorted);
    EXPECT_EQ(l.sortKey, 5u);
    EXPECT_EQ(l.sortOrder, ui::SortOrder::Descending);
    EXPECT_EQ(l.row(0).cell(5), "Markt");
    EXPECT_EQ(l.row(l.rowCount() - 1).cell(5), "#1. Weihnachtstag");
    l.columnClick(5);
    EXPECT_EQ(l.sortOrder, ui::SortOrder::Ascending);
    EXPECT_EQ(l.row(0).cell(5), "#1. Weihnachtstag");
    EXPECT_EQ(l.row(l.rowCount() - 1).cell(5), "Markt");
    // A row added later takes its sorted place.
    l.addRow("2025-07-01").setCell(5, "Bäcker");
    l.applyPendingSort();
    EXPECT_EQ(l.row(l.rowCount() - 2).cell(5), "Bäcker");
    EXPECT_EQ(l.row(l.rowCount() - 1).cell(5), "Markt");
}

// In the period list the divider's first click rolls the list up to a third of the pane; the
// second click rolls it in to the top, hiding Bild1 and Heute and filling the pane with ListView2.
TEST(Bearbeiten, TheDividerRollsTheListUpAndDownAndIsDragged) {
    Fenster f("2025-05-02T09:05", kTermine);
    f.taste(ui::key::F10);
    auto& linie = f.w->Linie;
    const int drittel = f.w->Listenfenster.height / 3;
    EXPECT_EQ(linie.toolTipText, "Liste hochrollen");
    f.w->Linie_Click();
    EXPECT_EQ(linie.toolTipText, "Liste einrollen");
    EXPECT_EQ(linie.top, drittel);
    EXPECT_TRUE(f.w->Bild1.visible);
    f.w->Linie_Click();
    EXPECT_EQ(linie.toolTipText, "Liste ausrollen");
    EXPECT_EQ(linie.top, 0);
    EXPECT_FALSE(f.w->Bild1.visible);
    EXPECT_FALSE(f.w->Heute.visible);
    EXPECT_EQ(f.w->ListView2.top, linie.height);
    EXPECT_EQ(f.w->ListView2.bottom(), f.w->Listenfenster.height);
    EXPECT_EQ(f.w->gespielteKlaenge.back(), 7);

    // Dragging: the bar follows the pointer inside the pane; the divider moves there on release.
    linie.mouseDown(ui::MouseArgs{ui::kLeftButton, 0, 100, 10});
    linie.mouseMove(ui::MouseArgs{ui::kLeftButton, 0, 100, 2000});
    EXPECT_TRUE(f.w->MoveLinie.visible);
    EXPECT_EQ(f.w->MoveLinie.top, 2000);
    EXPECT_EQ(f.w->MoveLinie.height, 30);
    linie.mouseMove(ui::MouseArgs{ui::kLeftButton, 0, 100, 900000});
    EXPECT_EQ(f.w->MoveLinie.bottom(), f.w->Listenfenster.height);
    linie.mouseMove(ui::MouseArgs{ui::kLeftButton, 0, 100, 2500});
    linie.mouseUp(ui::MouseArgs{ui::kLeftButton, 0, 100, 2500});
    linie.click();  // the release's click does not roll the list
    EXPECT_FALSE(f.w->MoveLinie.visible);
    // After the release the divider sits at 2500, the list starts right below it, and Bild1 fills
    // the 2500 above it.
    EXPECT_EQ(linie.top, 2500);
    EXPECT_EQ(f.w->ListView2.top, 2500 + linie.height);
    EXPECT_TRUE(f.w->Bild1.visible);
    EXPECT_EQ(f.w->Bild1.height, 2500);
    EXPECT_TRUE(f.w->Heute.visible);
    EXPECT_EQ(linie.toolTipText, "Liste ausrollen");
}

// Delete asks nothing while Text3 has focus; with focus on the list it cuts row 0, and Alt+S then
// cuts row 2, giving two actions.
TEST(Bearbeiten, DeleteCutsInAListButNotWhileTypingAndAltSIsTheScissors) {
    Fenster f("2025-05-02T09:05", kTermine);
    f.taste(ui::key::F9);
    f.w->ListView1.setSelected(0, true);
    f.w->Text3.SetFocus();
    const std::size_t gezeigt = f.fake.dialogs.shown.size();
    f.taste(ui::key::Delete);
    EXPECT_EQ(f.fake.dialogs.shown.size(), gezeigt);
    f.w->ListView1.SetFocus();
    f.fake.dialogs.answer(Answer::OK);
    f.taste(ui::key::Delete);
    EXPECT_EQ(f.w->ListView1.row(0).icon, zudevav::kIconCut);
    f.w->ListView1.setSelected(2, true);
    f.fake.dialogs.answer(Answer::OK);
    f.taste('S', ui::kAltMask);
    EXPECT_EQ(f.w->ListView1.row(2).icon, zudevav::kIconCut);
    EXPECT_EQ(f.w->Ausschneidezaehler, 2);
}

// With no list opened, the scissors clear Text3 and play sound 7.
TEST(Bearbeiten, WithoutAListTheScissorsEmptyTheNoteField) {
    Fenster f("2025-05-02T09:05", kTermine);
    f.w->Text3.setText("Notiz");
    f.w->Schere_Click();
    EXPECT_EQ(f.w->Text3.text(), "");
    EXPECT_EQ(f.w->gespielteKlaenge.back(), 7);
}

}  // namespace
