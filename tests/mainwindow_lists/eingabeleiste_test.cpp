// The entry bar of the main window: the date field and its letters, the steppers, timer mode,
// the markers, the reset to now, the example lists and hiding the bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/mainwindow_lists/fenster.h"
#include "zudevav/entrybar/example_lists.h"

namespace {

using listen_test::datei;
using listen_test::Fenster;

// Besides the five holidays, one row has "Fr" in place of a date; its note "Chor" later shows up
// in the example lists.
const std::string kDatei =
    datei({"2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr", "2025-04-18\t00:00\tFr\t2Q\t16KW\t#Karfreitag",
           "2025-04-21\t00:00\tMo\t2Q\t17KW\t#Ostermontag", "2025-05-01\t00:00\tDo\t2Q\t18KW\t#Tag der Arbeit",
           "2025-12-25\t00:00\tDo\t4Q\t52KW\t#1. Weihnachtstag", "Fr\t14:00\tFr\t-Q\t-KW\tChor"});

// Each test gets a new window at Friday 2025-05-02 09:05; a yellow foreground marks the chosen
// letter, marker or side menu.
struct Eingabe : ::testing::Test {
    Fenster f{"2025-05-02T09:05", kDatei};
    zudevav::Zudevav& w = *f.w;
    bool gelb(const ui::Label& l) const { return l.foreColor == ui::kYellow; }
};

// Both the ISO form and the dotted form end up as 2025-05-02; Datum2 holds the weekday, Datum3 the
// month and Datum4 the year.
TEST_F(Eingabe, ATypedDateIsWrittenAsYyyyMmDdAndTheLettersShowItsParts) {
    for (const char* getippt : {"2025-05-02", "02.05.2025"}) {
        w.Text1.setText("");
        f.tippen(w.Text1, getippt);
        EXPECT_EQ(w.Text1.text(), "2025-05-02");
        EXPECT_EQ(w.Datum2.caption, "Fr");
        EXPECT_EQ(w.Datum2.toolTipText, "Freitag");
        EXPECT_EQ(w.Datum3.caption, "Mai");
        EXPECT_EQ(w.Datum3.toolTipText, "Mai");
        EXPECT_EQ(w.Datum4.caption, "Jahr");
        EXPECT_EQ(w.Datum4.toolTipText, "2025");
    }
    EXPECT_TRUE(gelb(w.Datum2));  // over the calendar the letters keep their colours
}

// The unfinished part turns its letter yellow with "?": "2025-05-0" is the day, "2025-0" the
// month, "20" the year, and "2025-05-0x" still counts as the day.
TEST_F(Eingabe, InTheListsAnUnfinishedDateMarksThePartBeingTyped) {
    f.taste(ui::key::F10);
    struct Fall {
        const char* text;
        const ui::Label* buchstabe;
        const ui::Label* seitenmenu;
    };
    const Fall faelle[] = {{"2025-05-0", &w.Datum2, &w.PTag},
                           {"2025-0", &w.Datum3, &w.PMonat},
                           {"2025-05-0x", &w.Datum2, nullptr},
                           {"20", &w.Datum4, &w.PJahr}};
    for (const Fall& fall : faelle) {
        f.tippen(w.Text1, fall.text);
        for (const ui::Label* l : {&w.Datum2, &w.Datum3, &w.Datum4}) {
            EXPECT_EQ(gelb(*l), l == fall.buchstabe) << fall.text << " " << l->name();
        }
        EXPECT_EQ(fall.buchstabe->caption, "?") << fall.text;
        if (fall.seitenmenu != nullptr) {
            EXPECT_TRUE(gelb(*fall.seitenmenu)) << fall.text;
        }
    }
    // A complete date turns all three letters blue.
    f.tippen(w.Text1, "2025-05-03");
    EXPECT_FALSE(gelb(w.Datum2) || gelb(w.Datum3) || gelb(w.Datum4));
    EXPECT_EQ(w.Datum2.caption, "Sa");
}

// A cursor at 9 or 10 chooses the day, 6 the month and 3 the year, and PTag and PJahr take the
// colour of their letters.
TEST_F(Eingabe, ClickingIntoTheDateFieldChoosesThePeriodByTheCursor) {
    struct Fall {
        int cursor;
        const ui::Label* buchstabe;
    };
    for (const Fall& fall : {Fall{9, &w.Datum2}, Fall{6, &w.Datum3}, Fall{3, &w.Datum4}, Fall{10, &w.Datum2}}) {
        f.cursor(w.Text1, fall.cursor);
        w.Text1.mouseUp(ui::MouseArgs{ui::kLeftButton, 0, 0, 0});
        for (const ui::Label* l : {&w.Datum2, &w.Datum3, &w.Datum4}) {
            EXPECT_EQ(gelb(*l), l == fall.buchstabe) << fall.cursor;
        }
        EXPECT_EQ(w.PTag.foreColor, w.Datum2.foreColor);
        EXPECT_EQ(w.PJahr.foreColor, w.Datum4.foreColor);
    }
}

// Each step changes the digit just before the cursor: at 1 the year moves by 1000, at 3 by 10 and
// at 4 by 1; at 9 the day moves by 10 days and at 10 by one day.
TEST_F(Eingabe, TheDateStepperStepsThePartBeforeTheCursorAndShowsThePeriodList) {
    f.taste(ui::key::F10);
    struct Fall {
        const char* vorher;
        int cursor;
        int richtung;
        const char* nachher;
        int cursorNachher;
        const ui::Label* gelb;  // the letter chosen by the step, nullptr = none
    };
    // Tracing the cases: 2025-01-31 plus one month gives 2025-02-28, because the day is held to
    // February's end; at cursor 6, minus ten months gives 2024-07-02; at cursor 0, a step back
    // moves the day and puts the cursor at 10; 9999 does not step past itself.
    const Fall faelle[] = {
        {"2025-05-02", 1, 1, "3025-05-02", 1, nullptr},     {"2025-05-02", 1, -1, "1025-05-02", 1, nullptr},
        {"2025-05-02", 3, 1, "2035-05-02", 3, nullptr},     {"2025-05-02", 4, 1, "2026-05-02", 4, &w.Datum4},
        {"2025-01-31", 7, 1, "2025-02-28", 7, &w.Datum3},   {"2025-05-02", 6, -1, "2024-07-02", 6, nullptr},
        {"2025-05-02", 9, 1, "2025-05-12", 9, nullptr},     {"2025-05-02", 10, 1, "2025-05-03", 10, &w.Datum2},
        {"2025-05-02", 0, -1, "2025-05-01", 10, &w.Datum2}, {"9999-05-02", 1, 1, "9999-05-02", 1, nullptr},
    };
    for (const Fall& fall : faelle) {
        f.tippen(w.Text1, fall.vorher);
        f.cursor(w.Text1, fall.cursor);
        if (fall.richtung > 0) {
            w.ImageE2b.click();
        } else {
            w.ImageE1b.click();
        }
        EXPECT_EQ(w.Text1.text(), fall.nachher) << fall.vorher << " @" << fall.cursor;
        EXPECT_EQ(w.Text1.selStart, fall.cursorNachher) << fall.vorher << " @" << fall.cursor;
        if (std::string(fall.vorher) != fall.nachher) {
            // A step that chooses no letter leaves the period list to choose the day.
            const ui::Label* erwartet = fall.gelb != nullptr ? fall.gelb : &w.Datum2;
            for (const ui::Label* l : {&w.Datum2, &w.Datum3, &w.Datum4}) {
                EXPECT_EQ(gelb(*l), l == erwartet) << fall.vorher << " @" << fall.cursor << " " << l->name();
            }
        }
        EXPECT_TRUE(w.ListView2.visible);
        EXPECT_FALSE(w.ListView1.visible);
    }
    // A "-" sign does nothing.
    f.tippen(w.Text1, "2025-05-02");
    f.cursor(w.Text1, 5);
    w.ImageE2b.click();
    EXPECT_EQ(w.Text1.text(), "2025-05-02");
    // The list shows the day stepped to.
    f.cursor(w.Text1, 10);
    w.ImageE2b.click();
    EXPECT_EQ(f.spalte(w.ListView2, 0), "2025-05-03  Samstag");
}

// With PWoche chosen, a step moves seven days whatever the cursor, then puts the cursor at 10 and
// lights no letter.
TEST_F(Eingabe, WithWocheChosenTheStepperStepsWeeks) {
    f.taste(ui::key::F10);
    w.PWoche_Click();
    f.cursor(w.Text1, 2);
    w.ImageE2b.click();
    EXPECT_EQ(w.Text1.text(), "2025-05-09");
    EXPECT_EQ(w.Text1.selStart, 10);
    EXPECT_FALSE(gelb(w.Datum2) || gelb(w.Datum3) || gelb(w.Datum4));
    EXPECT_EQ(f.spalte(w.ListView2, 0), "2025  19 KW");
    EXPECT_EQ(w.Heute.caption, "nächste Woche");
}

// Timer mode swaps the date for "Mo" and the month letter for "Timer"; the cursor always follows
// the end of the text.
TEST_F(Eingabe, TimerModeStepsTheWeekdayRing) {
    w.Timer.click();
    EXPECT_EQ(w.Timer.foreColor, ui::kYellow);
    EXPECT_EQ(w.Text1.text(), "Mo");
    EXPECT_EQ(w.Text1.selStart, 2);
    EXPECT_EQ(w.Datum3.caption, "Timer");
    EXPECT_EQ(w.Datum3.toolTipText, w.Timer.toolTipText);
    EXPECT_EQ(w.Datum2.caption, "");
    EXPECT_EQ(w.Datum4.caption, "");
    const struct {
        int richtung;
        const char* text;
    } ring[] = {{-1, "So"}, {1, "MoDi"}, {-1, "Mo"}, {-1, "So"}, {-1, "Sa"}, {1, "So"}};
    for (const auto& s : ring) {
        if (s.richtung > 0) {
            w.ImageE2b.click();
        } else {
            w.ImageE1b.click();
        }
        EXPECT_EQ(w.Text1.text(), s.text);
        EXPECT_EQ(w.Text1.selStart, static_cast<int>(std::string(s.text).size()));
    }
    w.Timer.click();
    EXPECT_EQ(w.Timer.foreColor, ui::kWhite);
    EXPECT_EQ(w.Text1.text(), "2025-05-02");
    EXPECT_EQ(w.Text1.selStart, 10);
    EXPECT_EQ(w.Datum3.caption, "Mai");
}

TEST_F(Eingabe, TheTimeStepperWrapsRoundMidnight) {
    struct Fall {
        const char* vorher;
        int cursor;
        int richtung;
        const char* nachher;
        int cursorNachher;
    };
    // At cursor 0 or 2 the hour steps and wraps 00 to 23, and cursor 0 moves to 2. At 5, 23:59
    // plus one minute gives 00:00. At 1, 09 becomes 19. At 4, ten minutes back from 09:05 gives
    // 08:55. At 3, after the colon, nothing changes.
    const Fall faelle[] = {{"00:05", 2, -1, "23:05", 2}, {"00:05", 0, -1, "23:05", 2}, {"23:59", 5, 1, "00:00", 5},
                           {"09:05", 1, 1, "19:05", 1},  {"09:05", 4, -1, "08:55", 4}, {"09:05", 3, 1, "09:05", 3}};
    for (const Fall& fall : faelle) {
        w.Text2.setText(fall.vorher);
        f.cursor(w.Text2, fall.cursor);
        if (fall.richtung > 0) {
            w.ImageEUhr2B.click();
        } else {
            w.ImageEUhrB.click();
        }
        EXPECT_EQ(w.Text2.text(), fall.nachher) << fall.vorher << " @" << fall.cursor;
        EXPECT_EQ(w.Text2.selStart, fall.cursorNachher);
        EXPECT_TRUE(w.Text2.hasFocus());
    }
}

// jedesJahr adds or removes "*"; Zeitraum2 replaces Zeitraum1's "{" with "}", so only one of the
// two is yellow at a time.
TEST_F(Eingabe, TheMarkersPutTheirSignInFrontAndTakeItOutAgain) {
    w.Text3.setText("Geburtstag Oma");
    w.jedesJahr.click();
    EXPECT_EQ(w.Text3.text(), "*Geburtstag Oma");
    EXPECT_EQ(w.jedesJahr.foreColor, ui::kYellow);
    w.jedesJahr.click();
    EXPECT_EQ(w.Text3.text(), "Geburtstag Oma");
    EXPECT_EQ(w.jedesJahr.foreColor, ui::kWhite);

    w.Text3.setText("Ferien");
    w.Zeitraum1.click();
    EXPECT_EQ(w.Text3.text(), "{Ferien");
    w.Zeitraum2.click();
    EXPECT_EQ(w.Text3.text(), "}Ferien");
    EXPECT_EQ(w.Zeitraum1.foreColor, ui::kWhite);
    EXPECT_EQ(w.Zeitraum2.foreColor, ui::kYellow);
    w.Zeitraum2.click();
    EXPECT_EQ(w.Text3.text(), "Ferien");
    EXPECT_EQ(w.Zeitraum2.foreColor, ui::kWhite);
}

TEST_F(Eingabe, TheResetBringsTheFieldsBackToNow) {
    f.taste(ui::key::F10);
    for (ui::Control* knopf : std::initializer_list<ui::Control*>{&w.LabelClear, &w.DatumZudevav}) {
        f.cursor(w.Text1, 10);
        w.ImageE2b.click();
        w.Text2.setText("18:00");
        // The clock moves on to 09:07 after the start, so the reset can be seen taking the current
        // time and not the time the window started with.
        f.fake.clock.set(common::DateTime{common::makeDate(2025, 5, 2), {9, 7, 0}});
        knopf->click();
        EXPECT_EQ(w.Text1.text(), "2025-05-02");
        EXPECT_EQ(w.Text2.text(), "09:07");
        EXPECT_EQ(w.Text1.selStart, 10);  // "T" was chosen
        EXPECT_EQ(w.MTextSuchen.text(), "2025-05-02");
        EXPECT_EQ(w.Text1.backColor, 0x80FF80u);
        EXPECT_EQ(w.MTextSuchen.backColor, 0x80FF80u);
        EXPECT_EQ(w.DatumZudevav.foreColor, ui::kGreen);
        EXPECT_EQ(w.gespielteKlaenge.back(), 7);
        EXPECT_TRUE(w.Text1.hasFocus());
    }
}

// DatumE opens Combo1 with the cancel entry first, a line for today, and the "Fr" row of the file
// last.
TEST_F(Eingabe, TheExampleListsOpenFillAndChoose) {
    f.taste(ui::key::F9);
    w.DatumE.click();
    ASSERT_TRUE(w.Combo1.visible);
    EXPECT_TRUE(w.Combo1.droppedDown);
    EXPECT_EQ(w.Combo1.List(0), zudevav::kAbbrechen);
    EXPECT_EQ(w.Combo1.List(w.Combo1.ListCount() - 1), "Fr   Chor");
    const auto& items = w.Combo1.list.items();
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const auto& i) { return i.text == "2025-05-02 Fr Heute"; }));
    EXPECT_EQ(w.Text1.selStart, 10);
    EXPECT_TRUE(gelb(w.Datum2));
    // The markers act and leave the list open; a date text closes it.
    w.Combo1.setListIndex(w.Combo1.list.indexOf("{  =Zeitraum Anfang {Schule, Urlaub...}"));
    EXPECT_EQ(w.Zeitraum1.foreColor, ui::kYellow);
    EXPECT_TRUE(w.Combo1.visible);
    // Choosing "2025+2W" writes only the text before the spaces and puts the cursor at its end, 7.
    w.Combo1.setListIndex(w.Combo1.list.indexOf("2025+2W  =Alle 2 Wochen"));
    EXPECT_EQ(w.Text1.text(), "2025+2W");
    EXPECT_EQ(w.Text1.selStart, 7);
    EXPECT_FALSE(w.Combo1.visible);
    // One list at a time; a second click closes it.
    w.DatumE.click();
    w.UhrE.click();
    EXPECT_FALSE(w.Combo1.visible);
    ASSERT_TRUE(w.Combo2.visible);
    // The 52 time entries include "09:05 Jetzt" at index 50.
    EXPECT_EQ(w.Combo2.ListCount(), 52);
    EXPECT_EQ(w.Combo2.List(50), "09:05 Jetzt");
    EXPECT_EQ(w.Text2.selStart, 5);
    w.Combo2.setListIndex(w.Combo2.list.indexOf("14:30"));
    EXPECT_EQ(w.Text2.text(), "14:30");
    EXPECT_FALSE(w.Combo2.visible);
    // Two clicks on NotizE open and close Combo3; the third opens it again. The cancel entry at
    // index 0 keeps the typed note.
    w.NotizE.click();
    w.NotizE.click();
    EXPECT_FALSE(w.Combo3.visible);
    w.NotizE.click();
    EXPECT_EQ(w.Combo3.List(0), zudevav::kAbbrechen);
    EXPECT_EQ(w.Combo3.List(2), "#1. Weihnachtstag");
    w.Text3.setText("bleibt");
    w.Combo3.setListIndex(0);
    EXPECT_EQ(w.Text3.text(), "bleibt");
    w.NotizE.click();
    w.Combo3.setListIndex(w.Combo3.list.indexOf("Chor"));
    EXPECT_EQ(w.Text3.text(), "Chor");
}

// Hiding the bar makes the list pane taller and plays sound 4; F11 shows the bar again.
TEST_F(Eingabe, TheBarHidesUntilTheMenuIsClosed) {
    const int hoehe = w.Listenfenster.height;
    w.Frame3AusB.click();
    EXPECT_FALSE(w.Frame3.visible);
    EXPECT_GT(w.Listenfenster.height, hoehe);
    EXPECT_EQ(w.gespielteKlaenge.back(), 4);
    f.taste(ui::key::F11);
    EXPECT_TRUE(w.Frame3.visible);
}

}  // namespace
