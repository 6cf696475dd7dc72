// The input aids of the Timerplus window: digit stepping, the cut listing, day arrows, month scale,
// markers, the example list, the status bar and the help messages.
#include <gtest/gtest.h>

#include "platform/fake/fake_services.h"
#include "tests/support/temp_dir.h"
#include "zudevav/recurrence/fenster/ausschneiden_liste.h"
#include "zudevav/recurrence/fenster/form2_timerplus.h"
#include "zudevav/recurrence/fenster/ziffern_schritt.h"

namespace {

using platform::Answer;
using zudevav::recurrence::Form2_Timerplus;
namespace r = zudevav::recurrence;

// `datumSchritt` changes the date digit just left of the cursor by one step in the given
// direction: at position 1 that is the tens of the day (15 becomes 25), at position 7 the
// thousands of the year (2010 becomes 3010).
TEST(ZiffernSchritt, TheDigitLeftOfTheCursorSetsTheAmount) {
    struct Fall {
        const char* feld;
        int p;
        int richtung;
        const char* neu;  // nullptr: unchanged
        int cursor;
    };
    // A dot or nothing left of the cursor, a result outside years 100 to 9999, or a field that is
    // no date gives no new text; where the dot case gives a cursor, that cursor lands before the
    // dot.
    const Fall faelle[] = {
        {"15.03.2010", 1, 1, "25.03.2010", 1},  {"15.03.2010", 2, -1, "14.03.2010", 2},
        {"15.03.2010", 3, 1, nullptr, 2},       {"15.03.2010", 4, 1, "15.01.2011", 4},
        {"31.03.2010", 5, -1, "28.02.2010", 5}, {"15.03.2010", 6, 1, nullptr, 5},
        {"15.03.2010", 7, 1, "15.03.3010", 7},  {"15.03.2010", 8, -1, "15.03.1910", 8},
        {"15.03.2010", 9, 1, "15.03.2020", 9},  {"15.03.2010", 10, 1, "15.03.2011", 10},
        {"15.03.2010", 0, 1, nullptr, 2},       {"15.03.9010", 7, 1, nullptr, 7},
        {"15.03.0100", 10, -1, nullptr, 10},    {"kein Datum", 2, 1, nullptr, 2},
    };
    for (const Fall& f : faelle) {
        const r::ZiffernSchritt s = r::datumSchritt(f.feld, f.p, f.richtung);
        EXPECT_EQ(s.text.value_or("-"), f.neu ? f.neu : "-") << f.feld << " p=" << f.p;
        EXPECT_EQ(s.cursor, f.cursor) << f.feld << " p=" << f.p;
    }
    // `uhrSchritt` works the same way on "hh:mm": the hour digit wraps over midnight (23:55
    // becomes 00:55), ten minutes back from 00:05 gives 23:55, and position 3 points at the colon,
    // so no text is returned.
    EXPECT_EQ(r::uhrSchritt("23:55", 5, 1).text, "23:56");
    EXPECT_EQ(r::uhrSchritt("23:55", 2, 1).text, "00:55");
    EXPECT_EQ(r::uhrSchritt("00:05", 4, -1).text, "23:55");
    EXPECT_EQ(r::uhrSchritt("10:00", 1, 1).text, "20:00");
    EXPECT_FALSE(r::uhrSchritt("10:00", 3, 1).text);
}

TEST(AusschneidenListe, FirstFiveDotsAndLastFive) {
    std::vector<std::string> z;
    // An empty list yields the word "Leer" rather than an empty string.
    EXPECT_EQ(r::ausschneidenListe(z), "Leer");
    for (int i = 1; i <= 12; ++i) {
        z.push_back("Z" + std::to_string(i));
    }
    const std::string punkte(50, '.');
    // Twelve entries keep 1 to 5, add a line of 50 dots, then 8 to 12.
    EXPECT_EQ(r::ausschneidenListe(z), "1. Z1\r\n2. Z2\r\n3. Z3\r\n4. Z4\r\n5. Z5\r\n" + punkte +
                                           "\r\n8. Z8\r\n9. Z9\r\n10. Z10\r\n11. Z11\r\n12. Z12");
    z.resize(7);
    EXPECT_EQ(r::ausschneidenListe(z), "1. Z1\r\n2. Z2\r\n3. Z3\r\n4. Z4\r\n5. Z5\r\n6. Z6\r\n" + punkte + "\r\n7. Z7");
    // The entry is shortened to fifty characters, with ä counted as one, and "..." appended.
    EXPECT_EQ(r::ausschneidenListe({std::string(49, 'x') + "äö"}), "1. " + std::string(49, 'x') + "ä...");
}

struct Hilfen : ::testing::Test {
    // `tmp`, `fake` and `t` are declared in that order, so the folder exists before the services
    // and the services before the window; the fixed clock makes 2 May 2025 today.
    Hilfen() : fake(tmp.path(), "2025-05-02T09:05:07") {
        // The input bar always returns start 2010-03-15, time 23:55 and the note "Treffen", and
        // `Show` loads these into the fields.
        t.eingabeleisteLesen = [] { return r::Eingabeleiste{"2010-03-15", "23:55", "Treffen", r::kNotizReferenz}; };
        t.Show();
    }
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake;
    Form2_Timerplus t{fake.services};
    // Places the caret at p with no selection, since the digit steppers read the caret position.
    void cursor(ui::TextBox& feld, int p) {
        feld.selStart = p;
        feld.selLength = 0;
    }
};

TEST_F(Hilfen, TheLowerStartArrowStepsTheYearAndThePatternFollows) {
    t.Eingabefeld.setText("+2010+2W");
    cursor(t.TextE2(0), 10);
    // The cursor at position 10 steps the year by one, and the year put in front of the pattern
    // follows the new start; 15.03.2011 is a Tuesday.
    t.Label16(0).click();
    EXPECT_EQ(t.TextE2(0).text(), "15.03.2011");
    EXPECT_EQ(t.Eingabefeld.text(), "+2011+2W");
    EXPECT_EQ(t.Label2.caption, "Di");
    EXPECT_EQ(t.TextE2(0).cursor(), 10);
    EXPECT_FALSE(t.ListView2.visible);  // no computation
    // Position 3 is a dot, so the date stays and only the cursor moves back to 2.
    cursor(t.TextE2(0), 3);
    t.Label16(1).click();
    EXPECT_EQ(t.TextE2(0).text(), "15.03.2011");
    EXPECT_EQ(t.TextE2(0).cursor(), 2);
    cursor(t.TextE2(1), 5);
    t.Label16(2).click();
    EXPECT_EQ(t.TextE2(1).text(), "23:56");
    cursor(t.TextE2(2), 2);
    t.Label16(4).click();  // the end date's upper arrow steps forward
    EXPECT_EQ(t.TextE2(2).text(), "01.01.2011");
    EXPECT_EQ(t.Label7.caption, "Sa");
    // The stepped end date marks `Command1(0)` with `kRosa`; no list is computed.
    EXPECT_EQ(t.Command1(0).backColor, r::kRosa);
}

TEST_F(Hilfen, DayArrowsStepTheStartAndCompute) {
    t.Eingabefeld.setText("+2W");
    // The right day arrow moves the start one day ahead and computes at once: 16 March plus two
    // weeks gives 30 March.
    t.Image3(1).click();
    EXPECT_EQ(t.TextE2(0).text(), "16.03.2010");
    EXPECT_TRUE(t.ListView2.visible);
    EXPECT_EQ(t.ListView2.row(0).cell(0), "2010-03-30");
    t.Image3(0).click();
    t.Image3(0).click();
    EXPECT_EQ(t.TextE2(0).text(), "14.03.2010");
    EXPECT_EQ(t.ListView2.row(0).cell(0), "2010-03-28");
}

TEST_F(Hilfen, TheMonthScaleAndTheDragArrowMoveTheStartDate) {
    EXPECT_EQ(t.Labelskala(3).toolTipText, "März");
    // Clicking month 7 on the scale keeps the day and the year and sets July.
    t.Labelskala(7).click();
    EXPECT_EQ(t.TextE2(0).text(), "15.07.2010");
    // The arrow stands at the start's day of the year; dragging it to the list's middle gives about
    // 1 July.
    t.Eingabefeld.setText("+1M");
    const int mitte = t.ListView2.top + t.ListView2.height / 2;
    // The drag starts at the arrow's middle, so the arrow's offset from the list's middle is
    // measured from there.
    t.Pfeilindex_MouseDown(t.Pfeilindex.top + t.Pfeilindex.height / 2);
    t.Pfeilindex_MouseMove(mitte);
    const int tag = t.PfeilposIndex();
    // The middle of the list maps to about day 182 of the year, allowing for rounding of pixels.
    EXPECT_NEAR(tag, 182, 2);
    t.Pfeilindex_MouseUp();
    EXPECT_TRUE(t.ListView2.visible);
    EXPECT_EQ(t.TextE2(0).text().substr(3), "07.2010");
    // Beyond the list's end the arrow stops and the date stays.
    const std::string vorher = t.TextE2(0).text();
    // Dragging far below the list clamps the arrow so that its middle sits on the list's bottom
    // edge, and the start date is not changed.
    t.Pfeilindex_MouseDown(t.Pfeilindex.top);
    t.Pfeilindex_MouseMove(t.ListView2.bottom() + 5000);
    EXPECT_EQ(t.Pfeilindex.top, t.ListView2.bottom() - t.Pfeilindex.height / 2);
    EXPECT_EQ(t.TextE2(0).text(), vorher);
}

TEST_F(Hilfen, MarkersInTheNote) {
    // The first click puts "*" in front of the note and colours the label; the second takes both
    // away again.
    t.LabelJedesJahr.click();
    EXPECT_EQ(t.TextE2(4).text(), "*Treffen");
    EXPECT_EQ(t.LabelJedesJahr.foreColor, r::kMarkerFarbe);
    EXPECT_EQ(t.TextE2(4).cursor(), 1);
    t.LabelJedesJahr.click();
    EXPECT_EQ(t.TextE2(4).text(), "Treffen");
    EXPECT_EQ(t.LabelJedesJahr.foreColor, ui::kBlack);
    // The brace markers replace one another at the front of the note, and clicking the same one
    // twice removes it.
    t.Label8(1).click();
    EXPECT_EQ(t.TextE2(4).text(), "{Treffen");
    t.Label8(2).click();  // "}" replaces the "{"
    EXPECT_EQ(t.TextE2(4).text(), "}Treffen");
    t.Label8(2).click();
    EXPECT_EQ(t.TextE2(4).text(), "Treffen");
}

TEST_F(Hilfen, TheExampleList) {
    const ui::ListView& l = t.ComboListView1;
    // The expected number of rows is a sum of group sizes; today's row index below is built from
    // the same sizes.
    EXPECT_EQ(l.rowCount(), 1u + 3 + 1 + 11 + 1 + 7 + 1 + 367 + 1);
    EXPECT_EQ(l.row(4).text(), "Wochen_Rhythmus");
    EXPECT_EQ(l.row(7).cell(1), "=Alle 2Wochen  (ab Anfangstag/Heute)");
    const std::size_t heute = 1 + 3 + 1 + 11 + 1 + 7 + 1 + 121;  // 2 May is day 122
    EXPECT_EQ(l.row(heute).text(), "2025-05-02 Fr");
    EXPECT_EQ(l.row(heute).cell(1), "=Datum Heute");
    t.CommandDatei1(0).click();
    EXPECT_TRUE(l.visible);
    // Choosing a pattern row writes it into the input field, closes the list and shows the note
    // field again.
    t.ComboListView1_Waehlen(1 + 3 + 1 + 11 + 1 + 4);  // "Do"
    EXPECT_EQ(t.Eingabefeld.text(), "Do");
    EXPECT_FALSE(l.visible);
    EXPECT_TRUE(t.TextE2(4).visible);
    t.ComboListView1_Waehlen(heute);
    // A date row is written into the input field in day.month.year form.
    EXPECT_EQ(t.Eingabefeld.text(), "02.05.2025");
    t.ComboListView1_Waehlen(7);  // "+2W" computes
    EXPECT_TRUE(t.ListView2.visible);
    // Row 7 ("+2W") computes from the start 15 March 2010.
    EXPECT_EQ(t.ListView2.rowCount(), 20u);  // 29.03.2010 .. 27.12.2010
    t.ComboListView1_Waehlen(1);             // "*"
    EXPECT_EQ(t.TextE2(4).text(), "*Treffen");
    t.ComboListView1_Waehlen(4);
    EXPECT_TRUE(t.Picture2Plus.visible);
}

TEST_F(Hilfen, StatusBarHelpAndClock) {
    // A timer tick writes today's weekday and date into panel 1.
    t.Timer1.tick();
    EXPECT_EQ(t.StatusBar1.panels()[1].text, "Heute Fr 02.05.2025");
    fake.dialogs.answer(Answer::OK);
    // The panel click shows the start and today, and the queued OK copies today into the start
    // field.
    t.StatusBar1.onPanelClick(1);
    EXPECT_EQ(fake.dialogs.shown.back().text,
              "Anfangstag\r\n\r\nMo 15.03.2010\r\n\r\n\r\nHeute Fr 02.05.2025\r\n\r\nEinfügen?");
    EXPECT_EQ(t.TextE2(0).text(), "02.05.2025");
    t.LabelMuster.mouseUp({});
    // The help texts give an example pattern built with the current year, 2025.
    EXPECT_NE(fake.dialogs.shown.back().text.find("''2025+2W+1Fr''"), std::string::npos);
    t.LabelFrage.click();
    EXPECT_NE(fake.dialogs.shown.back().text.find("Beispiel Eingabe:\r\n''2025+2W+1Do''"), std::string::npos);
    EXPECT_TRUE(fake.dialogs.shown.back().foreground);
}

TEST_F(Hilfen, ATextOfMoreThan64000CharactersTurnsRed) {
    // A note above 64000 characters turns red and gets a tooltip about the limit.
    t.TextE2(4).setText(std::string(64001, 'a'));
    EXPECT_EQ(t.TextE2(4).foreColor, ui::kRed);
    EXPECT_EQ(t.TextE2(4).toolTipText, "Text zu groß. Max. 64000 Zeichen. Tipp: Zweit-Termin");
    // The start field with exactly 64000 characters stays black.
    t.TextE2(0).setText(std::string(64000, 'a'));
    EXPECT_EQ(t.TextE2(0).foreColor, ui::kBlack);
}

}  // namespace
