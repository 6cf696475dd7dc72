// The clock dialog opened by the "Uhr" label: the live clock line, minute and day steps, apply and
// undo of time and date through the platform's clock setter.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/fake/fake_services.h"
#include "tests/mainwindow/counting_page_builder.h"
#include "tests/support/temp_dir.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/settings/dialog_uhr.h"

namespace {

// The fixture matches the music tests. Its clock starts at 2025-05-02 09:05:07, a Friday, which is
// where the expected captions "Fr" and "Mai" come from.
struct Uhrdialog : ::testing::Test {
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2025-05-02T09:05:07"};
    fenster_test::CountingPageBuilder seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};

    void SetUp() override { w.Show(); }
    zudevav::DialogUhr& oeffnen() {
        w.MUhr.click();
        EXPECT_NE(w.uhrDialog(), nullptr);
        return *w.uhrDialog();
    }
    std::string seite(const std::string& name) const { return "file://" + fake.dataFolder().string() + "/" + name; }
    // Builds the expected value for the requests the fake system clock records.
    static common::DateTime zeit(int y, int m, int d, int hh, int nn, int ss) {
        return common::DateTime{common::makeDate(y, m, d), {hh, nn, ss}};
    }
};

// Opening plays sound 3. The time field is selected up to the caret at 8, the end of "09:05:07".
// The long clock line and its twin show the same text.
TEST_F(Uhrdialog, TheLabelOpensTheDialogWithTheMomentOfOpeningAndASecondClickShowsItsHelp) {
    zudevav::DialogUhr& d = oeffnen();
    EXPECT_EQ(w.gespielteKlaenge.back(), 3);
    EXPECT_EQ(w.MUhr.foreColor, zudevav::kMenuGelb);
    EXPECT_TRUE(d.visible);
    EXPECT_EQ(d.caption, "Einstellen");
    EXPECT_EQ(d.Text1.text(), "09:05:07");
    EXPECT_EQ(d.Text1.selStart, 8);
    EXPECT_EQ(d.Text2.text(), "02.05.2025");
    EXPECT_EQ(d.MDatum2.caption, "Fr");
    EXPECT_EQ(d.MDatum3.caption, "Mai");
    EXPECT_EQ(d.CUhr.caption, "Freitag, 2. Mai 2025   09:05:07");
    EXPECT_EQ(d.CUhrB.caption, d.CUhr.caption);
    EXPECT_EQ(d.Text1.toolTipText, "");
    // Layout: the buttons in a row after the field, the date row under the time row.
    EXPECT_EQ(d.UhrLinks.left, d.Text1.left + d.Text1.width);
    // The right minute button overlaps the left one by 10 units.
    EXPECT_EQ(d.UhrRechts.left, d.UhrLinks.left + d.UhrLinks.width - 10);
    EXPECT_EQ(d.DatumOK.left, d.UhrOK.left);
    EXPECT_EQ(d.CAbbrechen.left + d.CAbbrechen.width, d.CUndo.left + d.CUndo.width);
    EXPECT_EQ(d.MTitelB.top, d.MTitel.top + 30);
    EXPECT_EQ(d.MTitelB.left, d.MTitel.left - 30);

    // The line runs with the clock; the fields do not.
    fake.clock.advance(std::chrono::seconds(1));
    d.Timer1.tick();
    EXPECT_EQ(d.CUhr.caption, "Freitag, 2. Mai 2025   09:05:08");
    EXPECT_EQ(d.Text1.text(), "09:05:07");

    w.MUhr.click();
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("hilfe.htm#Uhr"));
}

// The sign of each case picks the button: +1 clicks the right button, one minute forward, and -1
// the left. Seconds are kept, and 23:59:10 plus one minute wraps to 00:00:10 without touching the
// date. A field that is no time stays as it is, and stepping never asks the system clock for
// anything.
TEST_F(Uhrdialog, MinuteStepsKeepTheSecondsAndWrapWithinTheDay) {
    zudevav::DialogUhr& d = oeffnen();
    struct Fall {
        const char* vorher;
        int sign;
        const char* nachher;
    };
    for (const Fall& f :
         {Fall{"12:34:56", 1, "12:35:56"}, Fall{"12:34:56", -1, "12:33:56"}, Fall{"23:59:10", 1, "00:00:10"},
          Fall{"00:00:10", -1, "23:59:10"}, Fall{"kaputt", 1, "kaputt"}}) {
        d.Text1.setText(f.vorher);
        (f.sign > 0 ? d.UhrRechtsB : d.UhrLinksB).click();
        EXPECT_EQ(d.Text1.text(), f.nachher) << f.vorher << " " << f.sign;
    }
    d.Text1.setText("23:59:10");
    d.UhrRechtsB.click();
    // After a step the caret stands at 5, just after "HH:MM".
    EXPECT_EQ(d.Text1.selStart, 5);
    EXPECT_EQ(d.Text2.text(), "02.05.2025");  // the date stays
    EXPECT_TRUE(fake.systemClock.requests.empty());
}

TEST_F(Uhrdialog, DaySteps) {
    zudevav::DialogUhr& d = oeffnen();
    struct Fall {
        const char* vorher;
        int sign;
        const char* nachher;
        const char* wochentag;
        const char* monat;
    };
    // The cases cross the turn of the year and the end of February in the leap year 2024 (29.02)
    // and in 2025 (28.02). Weekday and month labels follow each new date, and the caret lands at
    // 2, after the day.
    for (const Fall& f :
         {Fall{"31.12.2024", 1, "01.01.2025", "Mi", "Jan"}, Fall{"01.03.2024", -1, "29.02.2024", "Do", "Feb"},
          Fall{"01.03.2025", -1, "28.02.2025", "Fr", "Feb"}}) {
        d.Text2.setText(f.vorher);
        (f.sign > 0 ? d.DatumRechtsB : d.DatumLinksB).click();
        EXPECT_EQ(d.Text2.text(), f.nachher) << f.vorher;
        EXPECT_EQ(d.MDatum2.caption, f.wochentag) << f.vorher;
        EXPECT_EQ(d.MDatum3.caption, f.monat) << f.vorher;
        EXPECT_EQ(d.Text2.selStart, 2);
    }
    // Typing updates the labels at once; a text that is no date leaves them empty.
    d.Text2.setText("24.12.2025");
    EXPECT_EQ(d.MDatum2.caption, "Mi");
    EXPECT_EQ(d.MDatum3.caption, "Dez");
    // 31.02.2025 is no date, so the labels are cleared and a day step leaves the text as it is.
    d.Text2.setText("31.02.2025");
    EXPECT_EQ(d.MDatum2.caption, "");
    d.DatumRechtsB.click();
    EXPECT_EQ(d.Text2.text(), "31.02.2025");
}

// Before any apply there is nothing stored to undo, so neither undo button sends a request or
// changes the field.
TEST_F(Uhrdialog, ApplyStoresThePreviousClockAsUndoAndUndoSetsExactlyThat) {
    zudevav::DialogUhr& d = oeffnen();
    // Before any apply both undo buttons do nothing.
    d.CUndoB.click();
    d.CUndo2B.click();
    EXPECT_TRUE(fake.systemClock.requests.empty());
    EXPECT_EQ(d.Text1.text(), "09:05:07");

    // Applying keeps the time shown before, 09:05:07, in the field's tooltip as the undo value. It
    // then asks for today's date with the field's time and shows the new time in the clock line at
    // once.
    d.Text1.setText("10:00:00");
    d.UhrOKB.click();
    EXPECT_EQ(d.Text1.toolTipText, "09:05:07");
    ASSERT_EQ(fake.systemClock.requests.size(), 1u);
    EXPECT_EQ(fake.systemClock.requests[0], zeit(2025, 5, 2, 10, 0, 0));
    EXPECT_EQ(d.CUhr.caption, "Freitag, 2. Mai 2025   10:00:00");  // the clock line shows it at once

    // Twenty seconds later, undo sets exactly the stored time, twice if asked.
    fake.clock.advance(std::chrono::seconds(20));
    d.CUndoB.click();
    d.CUndoB.click();
    ASSERT_EQ(fake.systemClock.requests.size(), 3u);
    EXPECT_EQ(fake.systemClock.requests[1], zeit(2025, 5, 2, 9, 5, 7));
    EXPECT_EQ(fake.systemClock.requests[2], zeit(2025, 5, 2, 9, 5, 7));
    EXPECT_EQ(d.Text1.text(), "09:05:07");

    // The date apply stores 02.05.2025 as the date's undo value and asks for 24.12.2025 at
    // 09:05:07. Date undo sets the stored date back even though the field was edited to 01.01.2000
    // in between. No refusal occurred, so Pfad stays empty.
    d.Text2.setText("24.12.2025");
    d.DatumOKB.click();
    EXPECT_EQ(d.Text2.toolTipText, "02.05.2025");
    EXPECT_EQ(fake.systemClock.requests.back(), zeit(2025, 12, 24, 9, 5, 7));
    d.Text2.setText("01.01.2000");
    d.CUndo2B.click();
    EXPECT_EQ(fake.systemClock.requests.back(), zeit(2025, 5, 2, 9, 5, 7));
    EXPECT_EQ(d.Text2.text(), "02.05.2025");
    EXPECT_EQ(w.Pfad.caption, "");
}

// An apply with a field that is no time still stores the undo value, but it sends no request and
// leaves the text as typed.
TEST_F(Uhrdialog, AFieldThatIsNoTimeStoresTheUndoButSetsNothing) {
    zudevav::DialogUhr& d = oeffnen();
    d.Text1.setText("25:00");
    d.UhrOKB.click();
    EXPECT_EQ(d.Text1.toolTipText, "09:05:07");
    EXPECT_TRUE(fake.systemClock.requests.empty());
    EXPECT_EQ(d.Text1.text(), "25:00");
}

// The fake clock refuses the change. The request is still recorded, but the clock line keeps the
// old time, and the refusal is reported in the visible Pfad label instead of in a message box.
TEST_F(Uhrdialog, ARefusedChangeLeavesTheClockLineAndSaysSoInThePathLabel) {
    zudevav::DialogUhr& d = oeffnen();
    fake.systemClock.refuse = true;
    d.Text1.setText("10:00:00");
    d.UhrOKB.click();
    ASSERT_EQ(fake.systemClock.requests.size(), 1u);
    EXPECT_EQ(d.CUhr.caption, "Freitag, 2. Mai 2025   09:05:07");
    EXPECT_EQ(w.Pfad.caption, "Uhr nicht gestellt (keine Berechtigung)");
    EXPECT_TRUE(w.Pfad.visible);
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

// Hovering one button shows only its twin. Moving to another button swaps the twins, and moving
// onto Image1 hides them all.
TEST_F(Uhrdialog, HoverShowsOneTwinAndTheCloseButtonPlaysAndUnloads) {
    zudevav::DialogUhr& d = oeffnen();
    EXPECT_FALSE(d.UhrOKB.visible);
    d.UhrOK.mouseMove({});
    EXPECT_TRUE(d.UhrOKB.visible);
    EXPECT_EQ(d.UhrOKB.toolTipText, "neue Uhrzeit übernehmen");
    d.CUndo2.mouseMove({});
    EXPECT_FALSE(d.UhrOKB.visible);
    EXPECT_TRUE(d.CUndo2B.visible);
    d.Image1.mouseMove({});
    EXPECT_FALSE(d.CUndo2B.visible);
    // Closing plays sound 4 and leaves the Uhr label yellow. The test turns it white so the next
    // click opens the dialog again rather than showing the help page.
    d.CAbbrechenB.click();
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(w.gespielteKlaenge.back(), 4);
    EXPECT_EQ(w.MUhr.foreColor, zudevav::kMenuGelb);
    // Opened again, the undo memory is empty.
    w.MUhr.foreColor = zudevav::kMenuWeiss;
    w.MUhr.click();
    EXPECT_EQ(w.uhrDialog()->Text1.toolTipText, "");
}

}  // namespace
