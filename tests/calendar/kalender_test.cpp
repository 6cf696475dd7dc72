#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/appointment_record.h"
#include "common/cp1252.h"
#include "common/settings_store.h"
#include "platform/fake/scripted_event_pump.h"
#include "tests/support/golden.h"
#include "tests/support/temp_dir.h"
#include "zudevav/calendar/kalender.h"

namespace {

using common::makeDate;
using testing_support::readBytes;
using testing_support::TempDir;
using namespace zudevav;

class Kalender : public ::testing::Test {
  protected:
    Kalender() : settings(einstellungen.path()) {}

    KalenderEingaben Eingaben(common::Date auswahl, common::Date heute) const {
        KalenderEingaben e;
        e.datenordner = ordner.path();
        e.auswahl = auswahl;
        e.heute = heute;
        e.version = "1.0.0";
        return e;
    }
    void Beispieldatei() const {
        std::filesystem::copy_file(testing_support::dataFile("calendar/termine.txt"), ordner / "zindor.txt");
    }
    // The page as UTF-8 text.
    std::string Seite() const { return common::cp1252::decode(readBytes(ordner / "kalender.htm")); }
    // The line of day r of the year (the row carrying the anchor name=r).
    std::string Zeile(int r) const {
        const std::string page = Seite();
        const auto pos = page.find("><a name=" + std::to_string(r) + " >");
        if (pos == std::string::npos) {
            return {};
        }
        const auto start = page.rfind('\n', pos) + 1;
        return page.substr(start, page.find('\r', pos) - start);
    }

    TempDir ordner;
    TempDir einstellungen;
    common::SettingsStore settings;
    KalenderUmgebung umgebung;
};

std::size_t Vorkommen(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (auto pos = s.find(what); pos != std::string::npos; pos = s.find(what, pos + what.size())) {
        ++n;
    }
    return n;
}

// The small data set: periods (one opened the year before), a birthday today, an escaped note,
// two equal appointments, a waste timer, a holiday of the user's own, and the inserted holidays.
TEST_F(Kalender, YearAndMonthPagesMatchTheGoldenFiles) {
    Beispieldatei();
    int klang = 0;
    std::string titel;
    umgebung.geburtstagsklang = [&] { ++klang; };
    umgebung.titelSetzen = [&](std::string_view t) { titel = t; };
    umgebung.titelAnhaengen = [&](std::string_view t) { titel += t; };
    const auto jahr =
        KalenderAusDateiErstellen(Eingaben(makeDate(2024, 5, 1), makeDate(2024, 5, 2)), settings, umgebung);
    ASSERT_TRUE(jahr.status) << jahr.status.error();
    EXPECT_TRUE(jahr.geschrieben);
    EXPECT_FALSE(jahr.zeitraumOffen);
    EXPECT_EQ(klang, 1);
    EXPECT_EQ(titel, std::string(kKalenderTitel) + std::string(183, '.'));
    EXPECT_EQ(settings.get("Almarek", "Optionen", "Geändert"), "2024-05-01");
    testing_support::ExpectGolden("calendar/kalender_2024.htm",
                                  testing_support::OhneOrdner(readBytes(jahr.seite), ordner.path()));

    ASSERT_TRUE(settings.save("Almarek", "Optionen", "KalenderJahr1_Monat2", "2"));
    const auto monat =
        KalenderAusDateiErstellen(Eingaben(makeDate(2024, 5, 1), makeDate(2024, 5, 2)), settings, umgebung);
    ASSERT_TRUE(monat.geschrieben);
    testing_support::ExpectGolden("calendar/kalender_2024_mai.htm",
                                  testing_support::OhneOrdner(readBytes(monat.seite), ordner.path()));
    const std::string page = Seite();
    EXPECT_EQ(Vorkommen(page, "<a name=mai>"), 1u);
    EXPECT_EQ(Vorkommen(page, "<tr><td "), 31u + 1u);  // 31 days and the month header
}

// The page in place of a year page too large to show: the month only, the notice escaped above
// it, and neither kalender.htm nor the record of its build touched.
TEST_F(Kalender, ThePageInPlaceOfTheYearHoldsTheMonthAndTheNotice) {
    Beispieldatei();
    const auto jahr =
        KalenderAusDateiErstellen(Eingaben(makeDate(2024, 5, 1), makeDate(2024, 5, 2)), settings, umgebung);
    ASSERT_TRUE(jahr.geschrieben);
    const std::string jahresseite = readBytes(jahr.seite);

    // A day of June with more entries than the page shows.
    std::string mehr = readBytes(ordner / "zindor.txt");
    for (int i = 0; i < static_cast<int>(kTeileJeTagImErsatz) + 5; ++i) {
        mehr += "2024-06-03\t10:00\t\t\t\tTermin " + std::to_string(i) + "\r\n";
    }
    testing_support::writeBytes(ordner / "zindor.txt", mehr);
    KalenderEingaben e = Eingaben(makeDate(2024, 6, 20), makeDate(2024, 5, 2));
    e.ersatzseite = "kalendermonat.htm";
    e.hinweis = "Zu groß <Jahr> & mehr";
    const auto ersatz = KalenderAusDateiErstellen(e, settings, umgebung);
    ASSERT_TRUE(ersatz.status) << ersatz.status.error();
    EXPECT_TRUE(ersatz.geschrieben);
    EXPECT_EQ(ersatz.seite, ordner / "kalendermonat.htm");
    const std::string page = common::cp1252::decode(readBytes(ersatz.seite));
    EXPECT_NE(page.find("<font color=red><b>Zu groß &lt;Jahr&gt; &amp; mehr</b></font>"), std::string::npos);
    EXPECT_EQ(Vorkommen(page, "<tr><td "), 30u + 1u);          // the 30 days of June and the month header
    EXPECT_NE(page.find("<a name=172 >"), std::string::npos);  // 20 June keeps its day of the year
    // The day's waste timer comes first, then the appointments up to the limit.
    EXPECT_EQ(Vorkommen(page, "Termin "), kTeileJeTagImErsatz - 1);
    EXPECT_NE(page.find(" Termin 38<br>  … und 6 weitere Einträge"), std::string::npos);
    EXPECT_EQ(readBytes(jahr.seite), jahresseite);
    EXPECT_EQ(settings.get("Almarek", "Optionen", "Geändert"), "2024-05-01");
    EXPECT_EQ(settings.get("Almarek", "Optionen", "KalenderJahr1_Monat2", "1"), "1");
}

// A page of the same year from the same file takes the rows loaded for the page before; another
// year or a file changed since reads the file again.
TEST_F(Kalender, AStoreKeepsTheRowsForTheNextPageOfTheSameFileAndYear) {
    const auto datei = ordner / "zindor.txt";
    const std::string zweitesJahr = "2025-01-02\t09:00\t\t\t\tIm neuen Jahr\r\n";
    testing_support::writeBytes(datei, "2024-06-03\t10:00\t\t\t\tErster Stand\r\n" + zweitesJahr);
    const auto zeit = std::filesystem::last_write_time(datei);
    Kalenderzeilenvorrat vorrat;
    const auto heute = makeDate(2024, 5, 2);
    ASSERT_TRUE(
        KalenderAusDateiErstellen(Eingaben(makeDate(2024, 5, 1), heute), settings, umgebung, &vorrat).geschrieben);
    EXPECT_NE(Seite().find("Erster Stand"), std::string::npos);

    // The same size and time: taken as the same file, its rows are not read again.
    testing_support::writeBytes(datei, "2024-06-03\t10:00\t\t\t\tNeuer  Stand\r\n" + zweitesJahr);
    std::filesystem::last_write_time(datei, zeit);
    auto e = Eingaben(makeDate(2024, 6, 20), heute);
    e.ersatzseite = "kalendermonat.htm";
    ASSERT_TRUE(KalenderAusDateiErstellen(e, settings, umgebung, &vorrat).geschrieben);
    EXPECT_NE(common::cp1252::decode(readBytes(ordner / "kalendermonat.htm")).find("Erster Stand"), std::string::npos);

    // Another year reads the file for that year.
    ASSERT_TRUE(
        KalenderAusDateiErstellen(Eingaben(makeDate(2025, 3, 1), heute), settings, umgebung, &vorrat).geschrieben);
    EXPECT_NE(Seite().find("Im neuen Jahr"), std::string::npos);

    // A file with another time is read again.
    std::filesystem::last_write_time(datei, zeit + std::chrono::seconds(1));
    ASSERT_TRUE(
        KalenderAusDateiErstellen(Eingaben(makeDate(2024, 5, 1), heute), settings, umgebung, &vorrat).geschrieben);
    EXPECT_NE(Seite().find("Neuer  Stand"), std::string::npos);
}

TEST_F(Kalender, NotesShowAsTypedAndEqualAppointmentsOnce) {
    Beispieldatei();
    ASSERT_TRUE(KalenderAusDateiErstellen(Eingaben(makeDate(2024, 5, 1), makeDate(2024, 5, 2)), settings, umgebung)
                    .geschrieben);
    const std::string heute = Zeile(123);
    EXPECT_EQ(Vorkommen(heute, "10:00 Termin &lt;Zahnarzt&gt;"), 1u);
    EXPECT_NE(heute.find(" 18:30 Tom &amp;&amp; Jerry<br>Kino<br>"), std::string::npos);
    // The time 00:00 is not shown, a note that mentions it keeps it.
    EXPECT_NE(Zeile(366).find(" 20:00 Silvesterparty bis 00:00"), std::string::npos);
    EXPECT_NE(Zeile(1).find("  #Neujahr"), std::string::npos);
}

TEST_F(Kalender, WeekLabelsOf2021) {
    // 1 January 2021 is a Friday: Sunday 3 January is week 2, Monday 4 January DIN week 1.
    auto e = Eingaben(makeDate(2021, 6, 1), makeDate(2021, 6, 1));
    e.mitTerminen = false;
    ASSERT_TRUE(KalenderErstellen({}, e, settings, umgebung).geschrieben);
    EXPECT_NE(Zeile(1).find("</td><td> <font color=black><b> 1KW</b></font> "), std::string::npos);
    EXPECT_NE(Zeile(3).find("<font color=black><b> 2KW</b></font>"), std::string::npos);
    EXPECT_NE(Zeile(4).find("<font color=silver><b> 1KW<font size=1> (DIN)</font></b></font>"), std::string::npos);
    EXPECT_EQ(Zeile(2).find("KW"), std::string::npos);

    // In 2024 (1 January a Monday) the two counts differ only on Monday 30 December.
    e = Eingaben(makeDate(2024, 6, 1), makeDate(2024, 6, 1));
    e.mitTerminen = false;
    ASSERT_TRUE(KalenderErstellen({}, e, settings, umgebung).geschrieben);
    EXPECT_EQ(Vorkommen(Seite(), "(DIN)"), 1u);
    EXPECT_NE(Zeile(365).find("<b> 1KW<font size=1> (DIN)"), std::string::npos);
    EXPECT_NE(Zeile(1).find("<font color=black><b> 1KW</b></font>"), std::string::npos);
}

TEST_F(Kalender, WasteMarkerAdvancesWithEveryDinWeekWritten) {
    const std::vector<common::AppointmentRecord> rows{{"Mo", "07:00", "Mo", "-Q", "-KW", "Müll"}};
    const std::string glocke = "<font face=Wingdings>  %</font>07:00 Müll";
    const auto marke = [](int n) { return std::string(" l</font>") + std::to_string(n); };
    ASSERT_TRUE(
        KalenderErstellen(rows, Eingaben(makeDate(2024, 1, 10), makeDate(2024, 1, 1)), settings, umgebung).geschrieben);
    // Mondays 1, 8, 15, 22, 29 January: markers 1, 2, 3, 4, 1.
    const int mondays[] = {1, 8, 15, 22, 29};
    const int expected[] = {1, 2, 3, 4, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(Zeile(mondays[i]).find(glocke + "<font color="), std::string::npos) << mondays[i];
        EXPECT_NE(Zeile(mondays[i]).find(marke(expected[i])), std::string::npos) << mondays[i];
    }
    // In month mode the cycle starts with the first written week: Friday 1 March is week 1.
    ASSERT_TRUE(settings.save("Almarek", "Optionen", "KalenderJahr1_Monat2", "2"));
    ASSERT_TRUE(
        KalenderErstellen(rows, Eingaben(makeDate(2024, 3, 10), makeDate(2024, 1, 1)), settings, umgebung).geschrieben);
    EXPECT_NE(Zeile(64).find(marke(2)), std::string::npos);  // Monday 4 March
    EXPECT_NE(Zeile(71).find(marke(3)), std::string::npos);
}

TEST_F(Kalender, APeriodOpenedTheYearBeforeHasBarsFromTheFirstDay) {
    const std::vector<common::AppointmentRecord> rows{
        {"2023-12-20", "00:00", "Mi", "4Q", "51KW", "{Ferien"},
        {"2024-01-03", "00:00", "Mi", "1Q", "01KW", "}Ferien"},
        {"2024-02-01", "00:00", "Do", "1Q", "05KW", "{offen"},
    };
    umgebung.titelSetzen = [](std::string_view) {};
    const auto result =
        KalenderErstellen(rows, Eingaben(makeDate(2024, 6, 1), makeDate(2024, 6, 1)), settings, umgebung);
    EXPECT_TRUE(result.zeitraumOffen);
    const std::string bar = "<font face=Wingdings color=red>|</font>";
    EXPECT_NE(Zeile(1).find("<font color=#0000FF><b> " + bar + " </b></font>"), std::string::npos);
    EXPECT_NE(Zeile(3).find(bar), std::string::npos);
    EXPECT_EQ(Zeile(4).find("Wingdings color="), std::string::npos);
    // The next period takes the next colour.
    EXPECT_NE(Zeile(32).find("<font face=Wingdings color=blue>|</font>"), std::string::npos);
}

TEST_F(Kalender, EscStopsTheRunAtTheHundredthRow) {
    platform::fake::ScriptedEventPump pump;
    bool abgebrochen = true;  // cleared when the run starts
    pump.onProcessEvents = [&] { abgebrochen = true; };
    umgebung.ereignisse = &pump;
    umgebung.abgebrochen = &abgebrochen;
    const auto result = KalenderErstellen({}, Eingaben(makeDate(2024, 5, 1), makeDate(2024, 5, 2)), settings, umgebung);
    EXPECT_TRUE(result.abgebrochen);
    EXPECT_FALSE(result.geschrieben);
    EXPECT_EQ(pump.processEventsCalls, 1u);
    const std::string page = Seite();
    EXPECT_TRUE(page.ends_with("\r\n" + std::string(kAbbruchZeile) + "\r\n"));
    EXPECT_NE(page.find("<a name=99 >"), std::string::npos);
    EXPECT_EQ(page.find("<a name=100 >"), std::string::npos);
    EXPECT_EQ(settings.get("Almarek", "Optionen", "Geändert", "0"), "0");
}

TEST_F(Kalender, MissingFileNoteTodayAndTheNoteBefore1583) {
    auto e = Eingaben(makeDate(2024, 5, 1), makeDate(2024, 5, 2));
    ASSERT_TRUE(KalenderErstellen({}, e, settings, umgebung).geschrieben);
    EXPECT_NE(Zeile(123).find("<font color=red>Im Ordner ''" + ordner.path().string() +
                              "/'' wurde die Datei ''zindor.txt''  (noch) nicht gefunden."),
              std::string::npos);
    EXPECT_NE(Zeile(123).find("<td bgcolor=#ccffcc>"), std::string::npos);
    EXPECT_NE(Zeile(122).find("<font color=red>&#187;&#187;</font></nobr></a></td><td bgcolor=#ccffcc>"),
              std::string::npos);

    // 1500 has no 29 February in the Gregorian count: 1 March is day 60.
    e = Eingaben(makeDate(1500, 3, 1), makeDate(2024, 5, 2));
    ASSERT_TRUE(KalenderErstellen({}, e, settings, umgebung).geschrieben);
    EXPECT_NE(Zeile(60).find("<font color=red> Hinweis: </font>Kalender ungültig."), std::string::npos);
}

TEST_F(Kalender, WithoutAppointmentsNothingIsMarked) {
    Beispieldatei();
    auto e = Eingaben(makeDate(2024, 5, 1), makeDate(2024, 5, 2));
    e.mitTerminen = false;
    ASSERT_TRUE(KalenderAusDateiErstellen(e, settings, umgebung).geschrieben);
    const std::string page = Seite();
    EXPECT_EQ(page.find("&#187;"), std::string::npos);
    EXPECT_EQ(page.find("ccffcc"), std::string::npos);
    EXPECT_EQ(page.find("Neujahr"), std::string::npos);
    EXPECT_EQ(page.find("Zahnarzt"), std::string::npos);
    EXPECT_EQ(Vorkommen(page, "<font color=white>.</font>"), 366u);
}

TEST_F(Kalender, ABackgroundPictureTakesTheCellColoursAway) {
    testing_support::writeBytes(ordner / "bild.bmp", "BM");
    testing_support::writeBytes(ordner / "farben.txt",
                                "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n" + (ordner / "bild.bmp").string() + "\r\n");
    umgebung.hintergrundVorbereiten = [&] { return (ordner / "~Bildhintergrund.bmp").string(); };
    ASSERT_TRUE(
        KalenderErstellen({}, Eingaben(makeDate(2024, 5, 1), makeDate(2024, 5, 2)), settings, umgebung).geschrieben);
    const std::string page = Seite();
    EXPECT_NE(page.find(" background=\"" + ordner.path().string() + "/~Bildhintergrund.bmp\" >"), std::string::npos);
    EXPECT_EQ(page.find("bgcolor=#FFFFE1"), std::string::npos);
    EXPECT_NE(page.find("border=0  bordercolor=black>"), std::string::npos);
    EXPECT_NE(Zeile(6).find("<tr><td ><a name=6 >"), std::string::npos);
    // Today: both cells highlighted.
    EXPECT_NE(Zeile(123).find("<tr><td bgcolor=#ccffcc><a name=123 >"), std::string::npos);

    // A picture whose path names a frame keeps the table frame.
    umgebung.hintergrundVorbereiten = [&] { return (ordner / "Rahmen" / "~Bildhintergrund.bmp").string(); };
    ASSERT_TRUE(
        KalenderErstellen({}, Eingaben(makeDate(2024, 5, 1), makeDate(2024, 5, 2)), settings, umgebung).geschrieben);
    EXPECT_NE(Seite().find("border=-1  bordercolor=black>"), std::string::npos);
}

TEST_F(Kalender, AFailedWriteIsReportedAndTheDateNotSaved) {
    std::filesystem::create_directory(ordner / "kalender.htm");  // the page cannot replace a folder
    testing_support::writeBytes(ordner / "kalender.htm" / "alt", "alt");
    const auto result = KalenderErstellen({}, Eingaben(makeDate(2024, 5, 1), makeDate(2024, 5, 2)), settings, umgebung);
    EXPECT_FALSE(result.status);
    EXPECT_FALSE(result.geschrieben);
    EXPECT_EQ(readBytes(ordner / "kalender.htm" / "alt"), "alt");
    EXPECT_EQ(settings.get("Almarek", "Optionen", "Geändert", "0"), "0");
}

TEST_F(Kalender, WhileAPageOfAnotherDateIsWrittenGeaendertNamesNoBuild) {
    // A program ended while the page is written leaves the old page; Geändert must then not claim
    // that the page of today is there, or the next start would not rebuild it.
    settings.save("Almarek", "Optionen", "Geändert", "2024-05-02");
    platform::fake::ScriptedEventPump pump;
    std::string waehrend;
    pump.onProcessEvents = [&] { waehrend = settings.get("Almarek", "Optionen", "Geändert", "fehlt"); };
    umgebung.ereignisse = &pump;
    ASSERT_TRUE(
        KalenderErstellen({}, Eingaben(makeDate(2025, 1, 10), makeDate(2024, 5, 2)), settings, umgebung).geschrieben);
    EXPECT_EQ(waehrend, "0");
    EXPECT_EQ(settings.get("Almarek", "Optionen", "Geändert"), "2025-01-10");
    // The page of the same date again: the old page belongs to the record, which stays.
    ASSERT_TRUE(
        KalenderErstellen({}, Eingaben(makeDate(2025, 1, 10), makeDate(2024, 5, 2)), settings, umgebung).geschrieben);
    EXPECT_EQ(waehrend, "2025-01-10");
}

}  // namespace
