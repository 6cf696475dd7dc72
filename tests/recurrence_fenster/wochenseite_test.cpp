// The week page of the Timerplus window: rows of the cycle, the weekday, "Übernehmen" into the
// review list, and the question before very many weeks.
#include <gtest/gtest.h>

#include "platform/fake/fake_services.h"
#include "tests/support/temp_dir.h"
#include "zudevav/recurrence/fenster/form2_timerplus.h"

namespace {

using platform::Answer;
using zudevav::recurrence::Form2_Timerplus;
namespace r = zudevav::recurrence;

struct Wochenseite : ::testing::Test {
    // The fixture feeds the entry bar directly through eingabeleisteLesen, shows the window and
    // opens the week page with Label5(1), so each test starts there.
    Wochenseite() : fake(tmp.path(), "2025-05-02T09:05:07") {
        t.eingabeleisteLesen = [] { return r::Eingabeleiste{"2010-01-06", "08:00", "", r::kNotizReferenz}; };
        t.Show();
        t.Label5(1).click();
    }
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake;
    Form2_Timerplus t{fake.services};
};

TEST_F(Wochenseite, ChosenWeeksOfTheCycleBecomeRowsOfTheList) {
    EXPECT_TRUE(t.Picture2Plus.visible);
    EXPECT_EQ(t.Eingabefeld.text(), "Wochen_Rhythmus");
    EXPECT_EQ(t.Check1(1).caption, "1. Woche");
    // The cycle starts at four weeks, so checks 1 to 4 are shown and 5 is hidden.
    EXPECT_TRUE(t.Check1(4).visible);
    EXPECT_FALSE(t.Check1(5).visible);
    EXPECT_EQ(t.Text1(3).text(), "Notizen3");
    t.LabelWTag1(1).click();  // Monday
    EXPECT_EQ(t.LabelWTag1(1).backStyle, ui::BackStyle::Opaque);
    EXPECT_EQ(t.LabelWTag1(0).backStyle, ui::BackStyle::Transparent);
    t.Check1(1).setValue(1);
    t.Check1(3).setValue(1);
    t.Text1(1).setText("Gruppe A");
    EXPECT_EQ(t.Text1(2).backColor, static_cast<ui::Color>(t.wochenZeilen().zeilen()[1].farbe));
    EXPECT_EQ(t.Text1(1).backColor, ui::kWindowBackground);
    t.TextE2(2).setText("31.01.2010");
    // Übernehmen leaves the week page and fills the review list. Monday of weeks 1 and 3 of the
    // four-week cycle gives 2010-01-04, 2010-01-18 and 2010-02-01, each two weeks apart, hence the
    // "+14Tage" header.
    t.Command2(0).click();
    EXPECT_FALSE(t.Picture2Plus.visible);
    const ui::ListView& l = t.ListView2;
    ASSERT_EQ(l.rowCount(), 3u);
    EXPECT_EQ(l.row(0).cell(0), "2010-01-04");
    EXPECT_EQ(l.row(0).cell(4), "02KW");
    EXPECT_EQ(l.row(0).cell(5), "+Gruppe A");
    EXPECT_EQ(l.row(1).cell(0), "2010-01-18");
    EXPECT_EQ(l.row(2).cell(0), "2010-02-01");
    EXPECT_EQ(l.columns()[0].text, "Datum +14Tage");
}

TEST_F(Wochenseite, ManyWeeksAskFirstAndTheScrollBarMovesAlongTheRows) {
    fake.dialogs.answer(Answer::Cancel);
    t.WochenR.setText("150");
    // Cancel on the question keeps the old four weeks.
    EXPECT_EQ(fake.dialogs.messageTexts().back(), "150\r\n\r\nNicht zuviele Wochen?\r\n\r\nWeiter?");
    EXPECT_EQ(t.wochenZeilen().zeilen().size(), 4u);
    t.WochenR.setText("6");
    EXPECT_EQ(t.wochenZeilen().zeilen().size(), 6u);
    EXPECT_EQ(t.Text1(5).text(), "Notizen5");
    // With six weeks the scroll bar appears. Moving it by 2 shifts the shown rows, so check 1
    // shows week 3 and Text1(1) edits that week's note.
    EXPECT_TRUE(t.VScroll1.visible);
    t.VScroll1.setValue(2);
    EXPECT_EQ(t.Check1(1).caption, "3. Woche");
    t.Text1(1).setText("Dritte");
    EXPECT_EQ(t.wochenZeilen().zeilen()[2].notiz, "Dritte");
    // Left button: all on.
    ui::MouseArgs links;
    links.button = ui::kLeftButton;
    // Releasing the left button on Label3 turns every week on.
    t.Label3.mouseUp(links);
    EXPECT_EQ(t.Check1(2).value(), 1);
    for (const auto& z : t.wochenZeilen().zeilen()) {
        EXPECT_TRUE(z.an);
    }
}

}  // namespace
