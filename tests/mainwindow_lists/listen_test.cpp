// The appointment lists of the main window: loading, icons and counts, the period list with its
// headers and captions, the views "Alle" and "Heute", Esc during a long load, the double click.
#include <gtest/gtest.h>

#include "tests/mainwindow_lists/fenster.h"
#include "zudevav/lists/row_marking.h"

namespace {

using listen_test::datei;
using listen_test::Fenster;
using zudevav::Period;

// Five holiday lines of 2025, so that the load inserts no computed holidays.
const std::string kFeiertage2025 =
    datei({"2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr", "2025-04-18\t00:00\tFr\t2Q\t16KW\t#Karfreitag",
           "2025-04-21\t00:00\tMo\t2Q\t17KW\t#Ostermontag", "2025-05-01\t00:00\tDo\t2Q\t18KW\t#Tag der Arbeit",
           "2025-12-25\t00:00\tDo\t4Q\t52KW\t#1. Weihnachtstag"});

// Runs once with no file at all (nullptr) and once with an empty file; both must give the same
// single placeholder row, with the list of all entries in view and both the period list and the
// calendar hidden.
TEST(Listen, AnEmptyOrMissingFileShowsOnlyThePlaceholderRow) {
    const std::string leer;
    for (const std::string* inhalt : {static_cast<const std::string*>(nullptr), &leer}) {
        Fenster f("2025-05-02T09:05", inhalt);
        f.taste(ui::key::F9);
        const auto& l = f.w->ListView1;
        ASSERT_EQ(l.rowCount(), 1u);
        EXPECT_EQ(f.zelle(l, 0, 0), "keine Einträge");
        EXPECT_EQ(f.zelle(l, 0, 5), "Die Datei ist leer oder verschoben. Siehe Hilfe (?).");
        EXPECT_EQ(l.row(0).icon, zudevav::kIconPlaceholder);
        EXPECT_TRUE(l.visible);
        EXPECT_FALSE(f.w->ListView2.visible);
        EXPECT_FALSE(f.w->brwWebZudevav.visible);
        EXPECT_EQ(f.w->Datum.caption, "Alle");
        EXPECT_EQ(f.w->Heute.caption, "Alle Einträge");
        EXPECT_EQ(f.w->Pfad.caption, "");
    }
}

TEST(Listen, AFileThatCannotBeReadIsReportedNotTakenForAnEmptyOne) {
    Fenster f("2025-05-02T09:05", nullptr);
    const auto datei = common::appointmentFile(f.fake.dataFolder());
    std::filesystem::create_directories(datei);  // a folder in the file's place: not readable as a file
    f.taste(ui::key::F9);
    // A read error is told apart from an empty file only by Lesefehler and the caption naming the
    // path; the list still holds just the placeholder row.
    EXPECT_TRUE(f.w->Lesefehler);
    EXPECT_EQ(f.w->Pfad.caption, datei.string() + " ist keine Datei");
    EXPECT_EQ(f.w->ListView1.rowCount(), 1u);
}

TEST(Listen, AllShowsTheIconsTheCountAndTheHeaders) {
    const std::string inhalt = datei({
                                   "2025-05-04\t10:00\tSo\t2Q\t19KW\tAusflug",
                                   "2025-05-02\t08:00\tFr\t2Q\t18KW\tFrühstück",
                                   "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt",
                                   "Fr\t14:00\tFr\t-Q\t-KW\tChor",
                                   "2025-04-01\t\tDi\t2Q\t14KW\tOhne Zeit",
                                   "1970-03-15\t00:00\tSo\t1Q\t12KW\t*Geburtstag Anna",
                               }) +
                               kFeiertage2025;
    Fenster f("2025-05-02T09:05", inhalt);
    f.taste(ui::key::F9);
    const auto& l = f.w->ListView1;
    // Eleven rows: the six file lines plus the five holiday lines; no computed holidays are added
    // because 2025 already has five.
    ASSERT_EQ(l.rowCount(), 11u);
    const int icons[] = {7, 6, 18, 15, 12, 4, 6, 6, 6, 6, 10};
    for (std::size_t i = 0; i < l.rowCount(); ++i) {
        EXPECT_EQ(l.row(i).icon, icons[i]) << "row " << i;
    }
    EXPECT_EQ(l.row(0).foreColor, ui::kYellow);  // a Sunday
    EXPECT_NE(l.row(1).foreColor, ui::kYellow);
    EXPECT_EQ(f.zelle(l, 5, 0), "2025-03-15");  // the birthday in the year of the entry bar
    // The age is the entry bar's year less the stored year: 2025 - 1970 = 55.
    EXPECT_EQ(f.zelle(l, 5, 6), "55");
    EXPECT_EQ(f.spalte(l, 0), "Alle Einträge");
    // The note header counts every row read, the five holiday lines included.
    EXPECT_EQ(f.spalte(l, 5), "Notizen 11");
    EXPECT_EQ(f.w->Pfad.caption, "noch 2 von 11 Einträgen");
    EXPECT_EQ(f.w->PfadB.caption, f.w->Pfad.caption);
    EXPECT_TRUE(f.w->Bild2.visible);
    EXPECT_TRUE(f.w->Schere.visible);
    // A narrow window shows no path text.
    f.w->width = 9000;
    // Form_Resize takes the new width of 9000 before F9 rebuilds the caption, which then stays
    // empty.
    f.w->Form_Resize();
    f.taste(ui::key::F9);
    EXPECT_EQ(f.w->Pfad.caption, "");
}

TEST(Listen, AYearWithFewerThanFiveHolidayLinesGetsItsHolidays) {
    Fenster wenige("2025-05-02T09:05", datei({"2025-05-03\t10:00\tSa\t2Q\t18KW\tMarkt"}));
    wenige.taste(ui::key::F9);
    const auto& l = wenige.w->ListView1;
    // One file line plus the computed holidays of 2025 gives more than 30 rows, yet the note
    // header counts only the one line read from the file.
    EXPECT_GT(l.rowCount(), 30u);
    EXPECT_EQ(wenige.spalte(l, 5), "Notizen 1");
    EXPECT_EQ(wenige.w->MFeiertageB.toolTipText, "einlesen");
    // Row 1 is a computed holiday, recognised by the '#' in its note.
    EXPECT_NE(wenige.zelle(l, 1, 5).find('#'), std::string::npos);
    EXPECT_NE(l.row(l.rowCount() - 1).icon, 0);  // inserted rows carry their icons too

    Fenster genug("2025-05-02T09:05", kFeiertage2025);
    genug.taste(ui::key::F9);
    // With five holiday lines nothing is computed, so only the file's five rows are shown.
    EXPECT_EQ(genug.w->ListView1.rowCount(), 5u);
}

TEST(Listen, TheWeekViewHasItsHeaderAndTheWeeklyTimers) {
    const std::string inhalt =
        datei({"2025-04-30\t10:00\tMi\t2Q\t18KW\tIn der Woche", "2025-05-04\t10:00\tSo\t2Q\t19KW\tNächste Woche",
               "Fr\t14:00\tFr\t-Q\t-KW\tFreitags", "Mo\t14:00\tMo\t-Q\t-KW\tMontags"}) +
        kFeiertage2025;
    Fenster f("2025-05-02T09:05", inhalt);
    // F10 opens the period list, PWoche_Click chooses the week, and ZeitraumAnzeigen rebuilds the
    // list for that choice.
    f.taste(ui::key::F10);
    f.w->PWoche_Click();
    f.w->ZeitraumAnzeigen();
    const auto& l = f.w->ListView2;
    EXPECT_EQ(f.spalte(l, 0), "2025  18 KW");
    std::vector<std::string> notizen;
    for (std::size_t i = 0; i < l.rowCount(); ++i) {
        notizen.push_back(f.zelle(l, i, 5));
    }
    // Seen from Friday 2025-05-02: the Wednesday entry and the May 1 holiday are listed, "Nächste
    // Woche" on 2025-05-04 is not, and of the two timers only the Friday one appears.
    EXPECT_EQ(notizen, (std::vector<std::string>{"In der Woche", "Freitags", "#Tag der Arbeit"}));
    EXPECT_EQ(l.row(1).icon, zudevav::kIconTimer);
    EXPECT_EQ(f.w->Datum.caption, "+0 Kalenderwoche");
    EXPECT_EQ(f.w->Heute.caption, "diese Woche");
    EXPECT_EQ(f.w->Pfad.caption, "");  // nothing left this week but a timer and a holiday
    // The note header holds the sun times and the season of the day.
    EXPECT_TRUE(f.spalte(l, 5).starts_with("Notiz       SA "));
    EXPECT_TRUE(f.spalte(l, 5).ends_with(" Sommerzeit"));
    // A December date in the entry bar moves the week into winter time, and the file has no
    // entries in that week.
    f.tippen(f.w->Text1, "2025-12-10");
    f.w->PWoche_Click();
    f.w->ZeitraumAnzeigen();
    EXPECT_TRUE(f.spalte(l, 5).ends_with(" MEZ"));
    EXPECT_EQ(f.zelle(l, 0, 0), "keine Einträge");
    EXPECT_EQ(l.row(0).icon, zudevav::kIconPlaceholder);
}

TEST(Listen, ABirthdayIsListedInTheMonthOfTheEntryBarsYearWithItsAge) {
    const std::string inhalt =
        datei({"1970-03-15\t00:00\tSo\t1Q\t12KW\t*Geburtstag Anna", "2025-04-01\t10:00\tDi\t2Q\t14KW\tApril"}) +
        kFeiertage2025;
    Fenster f("2025-05-02T09:05", inhalt);
    f.taste(ui::key::F10);
    struct Fall {
        const char* text1;
        const char* datum;
        const char* alter;
    };
    // With 2026-03-01 in the entry bar the birthday is listed as 2026-03-15, age 2026 - 1970 = 56.
    // With 2025-03-20 it is 2025-03-15, age 55. Datum3_Click makes each case a month view.
    for (const Fall& fall : {Fall{"2026-03-01", "2026-03-15", "56"}, Fall{"2025-03-20", "2025-03-15", "55"}}) {
        f.tippen(f.w->Text1, fall.text1);
        f.w->Datum3_Click();
        f.w->ZeitraumAnzeigen();
        const auto& l = f.w->ListView2;
        ASSERT_EQ(l.rowCount(), 1u) << fall.text1;
        EXPECT_EQ(f.zelle(l, 0, 0), fall.datum);
        EXPECT_EQ(f.zelle(l, 0, 6), fall.alter);
        EXPECT_EQ(f.zelle(f.w->ListView1, 0, 0), fall.datum);  // the list of all rows carries the year too
    }
    EXPECT_EQ(f.spalte(f.w->ListView2, 0), "2025-03  März");
    EXPECT_EQ(f.w->Datum.caption, "-2 Monate");
    // The last case stays in effect: from 2025-05-02 back to 2025-03-20 is 11 + 30 + 2 = 43 days,
    // and March lies two months before May.
    EXPECT_EQ(f.w->Heute.caption, "März 2025   in -43 Tagen");
}

TEST(Listen, ATimerTextInTheDateFieldNeverChangesTheDatesOfYearlyRows) {
    Fenster f("2025-05-02T09:05", datei({"1970-03-15\t00:00\tSo\t1Q\t12KW\t*Geburtstag Anna"}) + kFeiertage2025);
    f.taste(ui::key::F10);
    f.w->Timer_Click();
    f.w->ImageE2b_Click();  // "Di": the period list is built for a weekday text
    EXPECT_EQ(f.w->Text1.text(), "Di");
    EXPECT_EQ(f.zelle(f.w->ListView1, 0, 0), "2025-03-15");
}

TEST(Listen, TheDayCaptionsSeenFromToday) {
    // Today is Tuesday 2025-04-29, so three days forward is Friday 2025-05-02 and three days back
    // is Saturday 2025-04-26. Only those two steps name the weekday; the nearer steps have their
    // own words.
    Fenster f("2025-04-29T09:05", kFeiertage2025);  // a Tuesday
    f.taste(ui::key::F10);
    EXPECT_EQ(f.w->Text1.text(), "2025-04-29");
    EXPECT_EQ(f.w->Datum.caption, "+0 Tage");
    EXPECT_EQ(f.w->Heute.caption, "Heute");
    EXPECT_EQ(f.w->Datum2.foreColor, ui::kYellow);
    struct Schritt {
        int richtung;
        const char* datum;
        const char* heute;
    };
    const Schritt schritte[] = {
        {1, "+1 Tage", "Morgen"},      {1, "+2 Tage", "Übermorgen"},  {1, "+3 Tage", "Freitag   in 3 Tagen"},
        {-1, "+2 Tage", "Übermorgen"}, {-1, "+1 Tage", "Morgen"},     {-1, "+0 Tage", "Heute"},
        {-1, "-1 Tage", "Gestern"},    {-1, "-2 Tage", "Vorgestern"}, {-1, "-3 Tage", "Samstag   in -3 Tagen"}};
    // ImageE2b moves one day forward and ImageE1b one day back; each step must update Datum, Heute
    // and HeuteB together.
    for (const Schritt& s : schritte) {
        if (s.richtung > 0) {
            f.w->ImageE2b_Click();
        } else {
            f.w->ImageE1b_Click();
        }
        EXPECT_EQ(f.w->Datum.caption, s.datum);
        EXPECT_EQ(f.w->Heute.caption, s.heute);
        EXPECT_EQ(f.w->HeuteB.caption, s.heute);
    }
}

TEST(Listen, ADoubleClickOnADatedRowTellsItsWeekdayAndDistance) {
    Fenster f("2025-04-29T09:05",
              datei({"2025-05-02\t10:00\tFr\t2Q\t18KW\tTermin", "Fr\t14:00\tFr\t-Q\t-KW\tChor"}) + kFeiertage2025);
    f.taste(ui::key::F9);
    auto& l = f.w->ListView1;
    // Row 1 is the timer "Chor" and row 0 is the dated "Termin", since the rows keep the file's
    // order.
    l.selectedItem = 1;
    l.dblClick();
    EXPECT_EQ(f.w->Heute.caption, "Alle Einträge");  // a timer has no date
    l.selectedItem = 0;
    l.dblClick();
    // From 2025-04-29 the row dated 2025-05-02 lies 3 days ahead, on a Friday.
    EXPECT_EQ(f.w->Heute.caption, "Freitag   in 3 Tagen");
}

TEST(Listen, EscDuringALongLoadStopsItAndKeepsTheRowsReadSoFar) {
    std::string inhalt;
    for (int i = 0; i < 1000; ++i) {
        inhalt += "2025-06-01\t10:00\tSo\t2Q\t23KW\tZeile " + std::to_string(i) + "\r\n";
    }
    Fenster f("2025-05-02T09:05", inhalt);
    int runden = 0;
    // The third event pump presses Esc. Because 300 rows have been read by then, the load pumps
    // once every hundred rows here.
    f.fake.events.onProcessEvents = [&] {
        if (++runden == 3) {
            f.taste(ui::key::Escape);
        }
    };
    f.taste(ui::key::F9);
    const auto& l = f.w->ListView1;
    ASSERT_EQ(l.rowCount(), 300u);
    EXPECT_EQ(f.zelle(l, 299, 5), "Zeile 299");
    EXPECT_NE(l.row(299).icon, 0);  // the rows read are shown with their icons
    EXPECT_EQ(f.w->Pfad.caption, "Abgebrochen...durch Tastatur.");
    EXPECT_EQ(f.w->caption, "Abgebrochen...durch Tastatur.");
    EXPECT_TRUE(l.visible);
    // A refresh reads the whole file again.
    f.fake.events.onProcessEvents = nullptr;
    // Alt+E refreshes the list. The file has no holiday lines, so computed holidays join the 1000
    // lines: there are more rows than 1000, but the header counts 1000.
    f.taste('E', ui::kAltMask);
    EXPECT_GT(l.rowCount(), 1000u);  // with the year's holidays
    EXPECT_EQ(f.spalte(l, 5), "Notizen 1000");
    EXPECT_EQ(f.w->Pfad.caption, "neu eingelesen");
}

// The icons are found as the rows are read; a minute that passes before they are shown gives
// them again for the new minute.
TEST(Listen, AMinuteThatPassesDuringTheLoadGivesTheIconsOfTheNewMinute) {
    std::string inhalt = kFeiertage2025;
    for (int i = 0; i < 300; ++i) {
        inhalt += "2025-05-02\t09:06\tFr\t2Q\t18KW\tGleich " + std::to_string(i) + "\r\n";
    }
    // Every line is dated 09:06, one minute after the start at 09:05. With vergeht the clock jumps
    // to 09:07 while the rows load, so they are shown as past and none remain, leaving Pfad empty.
    // Without it all 300 lie ahead.
    for (const bool vergeht : {false, true}) {
        Fenster f("2025-05-02T09:05", inhalt);
        f.fake.events.onProcessEvents = [&] {
            if (vergeht) {
                f.fake.clock.set(common::DateTime{common::makeDate(2025, 5, 2), {9, 7, 0}});
            }
        };
        f.taste(ui::key::F9);
        const auto& l = f.w->ListView1;
        // The 300 lines plus the five holiday lines.
        ASSERT_EQ(l.rowCount(), 305u);
        EXPECT_EQ(l.row(304).icon, vergeht ? zudevav::kIconPast : zudevav::kIconFuture);
        EXPECT_EQ(f.w->Pfad.caption, vergeht ? "" : "noch 300 von 305 Einträgen");
    }
}

TEST(Listen, InputIsLetThroughAtMostEveryIntervalWhenOneIsSet) {
    platform::fake::ScriptedEventPump pumpe;
    int abstand = 0;
    // The test changes abstand after construction and expects durchlass to follow that change.
    zudevav::EingabeDurchlass durchlass(pumpe, abstand);
    for (int i = 0; i < 3; ++i) {
        durchlass.processEvents();
    }
    // With abstand 0, each call reaches the pump.
    EXPECT_EQ(pumpe.processEventsCalls, 3u);
    abstand = 60'000;
    durchlass.beginnen();
    for (int i = 0; i < 3; ++i) {
        durchlass.processEvents();
    }
    // Once abstand is set and beginnen starts a new interval, the fake clock does not move, so
    // none of the next three calls reaches the pump and the count stays at 3.
    EXPECT_EQ(pumpe.processEventsCalls, 3u);
}

TEST(Listen, TheRefreshReadsTheChangedFileIntoTheShownPeriod) {
    Fenster f("2025-05-02T09:05", kFeiertage2025);
    f.taste(ui::key::F10);
    // Before the refresh, the day shows only the placeholder.
    EXPECT_EQ(f.zelle(f.w->ListView2, 0, 0), "keine Einträge");
    testing_support::writeBytes(common::appointmentFile(f.fake.dataFolder()),
                                kFeiertage2025 + datei({"2025-05-02\t18:00\tFr\t2Q\t18KW\tKino"}));
    // The refresh reads the rewritten file into the day shown, so Kino at 18:00 on 2025-05-02
    // appears, and sound 8 is the last one played.
    f.w->ImageRefresh.click();
    ASSERT_EQ(f.w->ListView2.rowCount(), 1u);
    EXPECT_EQ(f.zelle(f.w->ListView2, 0, 5), "Kino");
    EXPECT_EQ(f.w->Pfad.caption, "neu eingelesen");
    EXPECT_EQ(f.w->gespielteKlaenge.back(), 8);
}

TEST(Listen, TheBirthdaySoundPlaysForTodaysBirthdayWhileTheMenuIsClosed) {
    const std::string inhalt = datei({"1970-05-02\t00:00\tSa\t2Q\t18KW\t*Geburtstag Max"}) + kFeiertage2025;
    Fenster f("2025-05-02T09:05", inhalt);
    f.taste(ui::key::F10);
    // The birthday falls on today, 2025-05-02. While the menu is still open after F10, sound 6 has
    // not played; after F11 closes the menu, the next ZeitraumAnzeigen plays it exactly once.
    EXPECT_EQ(std::count(f.w->gespielteKlaenge.begin(), f.w->gespielteKlaenge.end(), 6), 0);
    f.taste(ui::key::F11);  // the menu closes
    f.w->ZeitraumAnzeigen();
    EXPECT_EQ(std::count(f.w->gespielteKlaenge.begin(), f.w->gespielteKlaenge.end(), 6), 1);
    EXPECT_EQ(f.zelle(f.w->ListView2, 0, 6), "55");
}

}  // namespace
