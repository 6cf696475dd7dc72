/*
 * Tests that reading only one year's lines from zindor.txt gives the same calendar as loading the
 * whole file. ZeileFuerJahr decides for each raw line whether it goes on to the reader for a given
 * year, and JahreszeilenLaden reads the file with that filter. GleicheSeiten builds kalender.htm
 * once with KalenderErstellen from TermineLaden's full list and once with
 * KalenderAusDateiErstellen from the file, then compares the bytes and the holiday counts. For a
 * large file the read calls every100Rows, and a false answer stops it without inserting holidays.
 */
#include "zudevav/calendar/jahreszeilen.h"

#include <gtest/gtest.h>

#include <string>

#include "common/cp1252.h"
#include "common/date_format.h"
#include "common/settings_store.h"
#include "tests/support/temp_dir.h"
#include "zudevav/calendar/kalender.h"

namespace {

using common::makeDate;
using testing_support::readBytes;
using testing_support::TempDir;
using namespace zudevav;

TEST(ZeileFuerJahr, OnlyDatesOfOtherYearsWithoutBracesOrMarksAreLeftOut) {
    struct Fall {
        const char* zeile;
        bool genommen;
    };
    // A dashed date of another year is dropped unless it opens or closes a period before the year,
    // is a yearly '*' entry, or is a holiday of the year; forms the filter doesn't recognise are
    // passed on to the reader.
    const Fall faelle[] = {
        {"2024-03-01\t10:00\t\t\t\tTermin", true},
        {"2025-03-01\t10:00\t\t\t\tTermin", false},
        {"2023-03-01\t10:00\t\t\t\tTermin", false},
        {"2023-03-01\t10:00\t\t\t\tUrlaub {", true},     // opens a period before the year
        {"2023-03-01\t10:00\t\t\t\tUrlaub }", true},     // closes one
        {"2025-03-01\t10:00\t\t\t\tUrlaub {", false},    // a later year counts for nothing
        {"1990-03-01\t00:00\t\t\t\t*Geburtstag", true},  // yearly: moves into the year
        {"2024-03-01\t00:00\t\t\t\t#Feiertag", true},    // a holiday of the year: counted
        {"2025-03-01\t00:00\t\t\t\t#Feiertag", false},   // of another year: not counted
        {"01.03.2023\t10:00\t\t\t\tTermin", true},       // another date form: the reader decides
        {"2023-3-01\t10:00\t\t\t\tTermin", true},
        {"2023-03-01 \t10:00\t\t\t\tTermin", true},
        {"MoMi\t08:00\t\t\t\tTimer", true},
        {"2023-02-30\t10:00\t\t\t\tkein Datum", false},  // no dated row either way
        {"2023-03-01", false},
        {"", true},
    };
    for (const Fall& f : faelle) {
        // Every case is judged for the year 2024.
        EXPECT_EQ(ZeileFuerJahr(f.zeile, 2024), f.genommen) << f.zeile;
    }
}

// Lines of every kind the reader and the table treat apart, in Windows-1252.
std::string Knifflig() {
    // Kept cases: repeated lines, periods crossing year ends, a 29 February birthday, dotted and
    // impossible dates, weekday timers, empty and malformed lines, and holidays of three years.
    const char* zeilen[] = {
        "2024-05-02\t10:00\tDo\t2Q\t18KW\tZahnärztin",
        "2024-05-02\t10:00\tDo\t2Q\t18KW\tZahnärztin",  // repeated: dropped
        "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnärztin",
        "2024-05-02\t10:00\tDo\t2Q\t18KW\tZahnärztin",  // equal to the line before the one before
        "2023-12-20\t00:00\t\t\t\tUrlaub {",
        "2022-01-01\t00:00\t\t\t\tKur {",
        "2022-02-01\t00:00\t\t\t\tKur }",
        "2024-01-10\t00:00\t\t\t\tUrlaub }",
        "2025-01-10\t00:00\t\t\t\tReise {",
        "2024-12-30\t00:00\t\t\t\tSilvesterreise {",
        "1996-02-29\t00:00\t\t\t\t*Geburtstag Schaltjahr",
        "1980-07-14\t09:00\t\t\t\t*Hochzeitstag",
        "2031-07-15\t09:00\t\t\t\t*Zukunft",
        "15.08.2024\t11:00\t\t\t\tDeutsches Datum",
        "15.08.2023\t11:00\t\t\t\tDeutsches Datum voriges Jahr",
        "2024-02-30\t11:00\t\t\t\tkein Tag",
        "2024-13-01\t11:00\t\t\t\tkein Monat",
        "MoMi\t08:00\t\t\t\tTimer %Müll",
        "Freitag\t17:00\t\t\t\tWochenende",
        "2024-03-03\t07:00\t\t\t\t",
        "",
        "keine Einträge",
        "2023-11-11\t11:11\t\t\t\t#Karneval voriges Jahr",
        "2024-11-11\t11:11\t\t\t\t#Karneval",
        "2025-11-11\t11:11\t\t\t\t#Karneval nächstes Jahr",
        "2024-06-01\t9:5\t\t\t\tFrühstück",
    };
    std::string text;
    for (const char* z : zeilen) {
        text += z;
        text += "\r\n";
    }
    // Encoded to Windows-1252, so the umlauts in notes are single bytes as they are in the data
    // file.
    return common::cp1252::encode(text);
}

// Lines of other years (and some of the year) that fill more than a piece of the file.
std::string Fuellung(int zeilen) {
    std::string text;
    for (int i = 0; i < zeilen; ++i) {
        // Years cycle through 2015..2029, months through 1..12 and days through 1..28, so every
        // date is valid and 2024 recurs.
        const int jahr = 2015 + i % 15;
        const int monat = 1 + i % 12;
        char datum[16];
        // The formatted date is ten characters long, which leaves room in 16 bytes for the
        // terminating zero.
        std::snprintf(datum, sizeof datum, "%04d-%02d-%02d", jahr, monat, 1 + i % 28);
        text += std::string(datum) + "\t12:00\t\t\t\tFüllzeile " + std::to_string(i) + "\r\n";
    }
    return common::cp1252::encode(text);
}

class Jahreszeilen : public ::testing::Test {
  protected:
    // As in the other fixtures, einstellungen is built before settings because it is declared
    // first.
    Jahreszeilen() : settings(einstellungen.path()) {}

    KalenderEingaben Eingaben(int jahr) const {
        KalenderEingaben e;
        e.datenordner = ordner.path();
        e.auswahl = makeDate(jahr, 5, 1);
        // The chosen date is 1 May of the tested year, and today stays fixed at 2 May 2024.
        e.heute = makeDate(2024, 5, 2);
        e.version = "1.0.0";
        return e;
    }
    // The page from the whole loaded list and the page from the rows read for the year.
    void GleicheSeiten(int jahr) {
        const KalenderEingaben e = Eingaben(jahr);
        // text1 is the dashed chosen date, so TermineLaden works on the same year as the page.
        const std::string text1 = common::formatYmd(e.auswahl);
        TermineLadenOptionen optionen;
        optionen.text1 = text1;
        optionen.heute = e.heute;
        const auto alle = TermineLaden(ordner.path(), optionen);
        ASSERT_TRUE(alle) << alle.error();
        // The reference page is built from the full list.
        ASSERT_TRUE(KalenderErstellen(alle->rows, e, settings, umgebung).geschrieben);
        const std::string erwartet = readBytes(ordner / "kalender.htm");
        // This overwrites kalender.htm, and its bytes must equal the reference.
        const auto jahresseite = KalenderAusDateiErstellen(e, settings, umgebung);
        ASSERT_TRUE(jahresseite.status) << jahresseite.status.error();
        ASSERT_TRUE(jahresseite.geschrieben);
        EXPECT_EQ(readBytes(ordner / "kalender.htm"), erwartet) << jahr;

        // The filtered read may keep fewer rows, but it must count the year's holidays the same
        // way.
        const auto jahreszeilen = JahreszeilenLaden(ordner.path(), optionen);
        ASSERT_TRUE(jahreszeilen);
        EXPECT_EQ(jahreszeilen->holidayCount, alle->holidayCount) << jahr;
        EXPECT_LE(jahreszeilen->rows.size(), alle->rows.size());
    }

    TempDir ordner;
    TempDir einstellungen;
    common::SettingsStore settings;
    KalenderUmgebung umgebung;
};

TEST_F(Jahreszeilen, TheYearPageIsTheSameAsFromTheWholeList) {
    testing_support::writeBytes(ordner / "zindor.txt", Knifflig());
    // These years cover periods opened before, inside and after the year, and holidays of the
    // previous and next year.
    for (const int jahr : {2022, 2023, 2024, 2025}) {
        GleicheSeiten(jahr);
    }
}

TEST_F(Jahreszeilen, TheSameAcrossThePiecesOfALargeFileAndWithTheYearsOwnHolidays) {
    std::string text = Fuellung(30'000);  // about 1.1 MB: the tricky lines straddle a piece's end
    text += Knifflig();
    // Five holidays of 2024's own mean no computed holidays are inserted for 2024, while other
    // years still get them.
    for (int i = 1; i <= 5; ++i) {
        text += common::cp1252::encode("2024-0" + std::to_string(i) + "-06\t00:00\t\t\t\t#Eigener Feiertag " +
                                       std::to_string(i) + "\r\n");
    }
    // Filler after the tricky lines places them in the middle of the file.
    text += Fuellung(2'000);
    testing_support::writeBytes(ordner / "zindor.txt", text);
    for (const int jahr : {2023, 2024, 2025}) {
        GleicheSeiten(jahr);
    }
}

TEST_F(Jahreszeilen, OnlyALargeFileLetsInputThroughAndAStopAddsNoHolidays) {
    testing_support::writeBytes(ordner / "zindor.txt", Knifflig());
    TermineLadenOptionen optionen;
    optionen.text1 = "2024-05-01";
    optionen.heute = makeDate(2024, 5, 2);
    int aufrufe = 0;
    // Counts the calls and answers false, which stops the read at the first call.
    optionen.every100Rows = [&](std::size_t) {
        ++aufrufe;
        return false;
    };
    auto geladen = JahreszeilenLaden(ordner.path(), optionen);
    ASSERT_TRUE(geladen);
    // A small file never reaches the callback and is read to the end.
    EXPECT_EQ(aufrufe, 0);
    EXPECT_FALSE(geladen->cancelled);

    testing_support::writeBytes(ordner / "zindor.txt", Fuellung(60'000) + Knifflig());
    geladen = JahreszeilenLaden(ordner.path(), optionen);
    ASSERT_TRUE(geladen);
    // The large file calls it once and is then marked cancelled.
    EXPECT_EQ(aufrufe, 1);
    EXPECT_TRUE(geladen->cancelled);
    const std::size_t gelesen = geladen->rows.size();
    EXPECT_GT(gelesen, 0u);
    // A stopped read inserts no holidays, and every row read so far belongs to 2024.
    for (const auto& row : geladen->rows) {
        EXPECT_EQ(row.note().find('#'), std::string_view::npos);  // no holiday inserted
        EXPECT_TRUE(row.date().starts_with("2024-")) << row.date();
    }
}

}  // namespace
