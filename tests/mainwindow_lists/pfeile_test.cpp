// The period arrows of the side menu over the calendar and over the lists, and the month box.
#include <gtest/gtest.h>

#include "tests/mainwindow_lists/fenster.h"

namespace {

using listen_test::datei;
using listen_test::Fenster;

const std::string kDatei =
    datei({"2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr", "2025-04-18\t00:00\tFr\t2Q\t16KW\t#Karfreitag",
           "2025-04-21\t00:00\tMo\t2Q\t17KW\t#Ostermontag", "2025-05-01\t00:00\tDo\t2Q\t18KW\t#Tag der Arbeit",
           "2025-12-25\t00:00\tDo\t4Q\t52KW\t#1. Weihnachtstag"});

// Builds the calendar URL expected in the browser: kalender.htm in the data folder plus an anchor.
// In these tests the anchor is Text1's day of the year, so 2025-12-31 gives 365 and 2026-01-01
// gives 1.
std::string kalender(const Fenster& f, int anker) {
    return "file://" + f.fake.dataFolder().string() + "/kalender.htm#" + std::to_string(anker);
}

TEST(Pfeile, OverTheCalendarTheyStepThePeriodAndRebuildWhenTheYearChanges) {
    Fenster f("2025-12-30T09:05", kDatei);
    auto& w = *f.w;
    ASSERT_TRUE(w.brwWebZudevav.visible);
    const int gebaut = f.seiten.calendarsBuilt;
    struct Schritt {
        int richtung;
        const char* text1;
        int anker;
        int neuGebaut;
    };
    // "Tag" is chosen at start-up.
    const Schritt schritte[] = {{1, "2025-12-31", 365, 0}, {1, "2026-01-01", 1, 1}, {-1, "2025-12-31", 365, 1}};
    // Only the step into 2026 and the step back into 2025 rebuild the calendar; the step within
    // December does not.
    int erwartet = gebaut;
    for (const Schritt& s : schritte) {
        if (s.richtung > 0) {
            w.PfeilrunterB.click();
        } else {
            w.PfeilraufB.click();
        }
        erwartet += s.neuGebaut;
        EXPECT_EQ(w.Text1.text(), s.text1);
        EXPECT_EQ(f.seiten.calendarsBuilt, erwartet) << s.text1;
        EXPECT_EQ(w.brwWebZudevav.LocationURL(), kalender(f, s.anker));
    }
    EXPECT_FALSE(w.ListView2.visible);
}

TEST(Pfeile, MonthPagesAreRebuiltOnEveryStepAndNoChoiceMeansTheYear) {
    Fenster f("2025-01-31T09:05", kDatei);
    auto& w = *f.w;
    f.fake.settings.save("Almarek", "Optionen", "KalenderJahr1_Monat2", "2");
    w.PMonat_Click();
    const int gebaut = f.seiten.calendarsBuilt;
    // One month on from 2025-01-31 lands on 2025-02-28, February's last day, with anchor 31 + 28 =
    // 59. Unlike day steps, this step within the same year still rebuilds.
    w.PfeilrunterB.click();
    EXPECT_EQ(w.Text1.text(), "2025-02-28");
    EXPECT_EQ(f.seiten.calendarsBuilt, gebaut + 1);
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), kalender(f, 59));

    // With all four period labels blue, none is chosen, so the arrow steps a whole year and marks
    // PJahr yellow: 2025-02-28 goes back to 2024-02-28.
    for (ui::Label* l : {&w.PJahr, &w.PMonat, &w.PTag, &w.PWoche}) {
        l->foreColor = ui::kBlue;
    }
    w.PfeilraufB.click();
    EXPECT_EQ(w.PJahr.foreColor, ui::kYellow);
    EXPECT_EQ(w.Text1.text(), "2024-02-28");
    // A text that is no positive number starts from today.
    w.Text1.setText("MoDi");
    w.PfeilrunterB.click();
    // The step starts from today, 2025-01-31, and moves one year on.
    EXPECT_EQ(w.Text1.text(), "2026-01-31");
}

TEST(Pfeile, OverTheListsTheyStepTheDateOfThePeriodList) {
    Fenster f("2025-05-02T09:05", kDatei);
    auto& w = *f.w;
    f.taste(ui::key::F10);
    // One day on from today, 2025-05-02, is Saturday 2025-05-03.
    w.PfeilrunterB.click();
    EXPECT_EQ(w.Text1.text(), "2025-05-03");
    EXPECT_EQ(f.spalte(w.ListView2, 0), "2025-05-03  Samstag");
    EXPECT_EQ(w.Heute.caption, "Morgen");
    w.PMonat_Click();
    // A month back from 2025-05-03 keeps day 3, giving 2025-04-03.
    w.PfeilraufB.click();
    EXPECT_EQ(w.Text1.text(), "2025-04-03");
    EXPECT_EQ(f.spalte(w.ListView2, 0), "2025-04  April");
    EXPECT_EQ(w.ListView2.rowCount(), 2u);  // Karfreitag and Ostermontag
    // From the list of all rows the arrows switch to the period list.
    f.taste(ui::key::F9);
    w.PTag_Click();
    // The arrow leaves the list of all entries and shows the period list, one day after the
    // 2025-04-03 still in Text1.
    w.PfeilrunterB.click();
    EXPECT_TRUE(w.ListView2.visible);
    EXPECT_FALSE(w.ListView1.visible);
    EXPECT_EQ(w.Text1.text(), "2025-04-04");
}

TEST(Pfeile, TheMonthBoxShowsTheChosenMonthOrTheYear) {
    Fenster f("2025-05-02T09:05", kDatei);
    auto& w = *f.w;
    w.MonatsauswahlZeigen();
    EXPECT_TRUE(w.FrameMonate.visible);
    // Thirteen entries: "Jahr" followed by the twelve months, so index 3 is März.
    ASSERT_EQ(w.Combo4.ListCount(), 13);
    EXPECT_EQ(w.Combo4.List(0), "Jahr");
    EXPECT_EQ(w.Combo4.List(3), "März");
    const int gebaut = f.seiten.calendarsBuilt;
    w.Combo4.setListIndex(3);
    // Choosing März keeps today's day 2, giving 2025-03-02, which is day 31 + 28 + 2 = 61 of the
    // year. Choosing "Jahr" shows today, 2025-05-02, day 122. Each choice rebuilds the calendar.
    EXPECT_EQ(w.Text1.text(), "2025-03-02");
    EXPECT_EQ(f.seiten.calendarsBuilt, gebaut + 1);
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), kalender(f, 61));
    w.Combo4.setListIndex(0);
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), kalender(f, 122));
    EXPECT_EQ(f.seiten.calendarsBuilt, gebaut + 2);
}

}  // namespace
