/*
 * Tests the holiday list: the Easter Sunday computation, the 38 rows of 2024 with Advent,
 * summer-time and season entries, and the rule that chooses which year a date text names. It also
 * covers writing feiertage.txt and feiertage.htm, and FeiertageNachzuholen, which uses the two
 * files' presence and times to tell whether a run stopped between them and which year to write
 * again. FeiertageEinfuegen and TermineLaden add a year's computed holidays to the appointment
 * rows only when that year has fewer than five of its own holidays.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "common/cp1252.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "tests/support/golden.h"
#include "tests/support/temp_dir.h"
#include "zudevav/calendar/feiertage.h"
#include "zudevav/calendar/feiertage_einfuegen.h"
#include "zudevav/calendar/feiertage_seite.h"

namespace {

using common::formatYmd;
using common::makeDate;
using testing_support::readBytes;
using testing_support::TempDir;
using namespace zudevav;

// The date of the row with this note.
std::string DatumVon(const std::vector<common::AppointmentRecord>& rows, std::string_view note) {
    // Gives the date of the first row whose note matches; "fehlt" can never equal a date, so a
    // missing row fails the comparison.
    for (const auto& row : rows) {
        if (row.note() == note) {
            return std::string(row.date());
        }
    }
    return "fehlt";
}

TEST(Ostersonntag, GaussWithBothCorrections) {
    struct Fall {
        int jahr;
        const char* ostern;
    };
    // 1981 and 2076: d = 29 moves Easter from 26 to 19 April; 1954 and 2049: d = 28 with a >= 11
    // (and e = 6) moves it from 25 to 18 April.
    for (const Fall f :
         {Fall{1954, "1954-04-18"}, Fall{1981, "1981-04-19"}, Fall{2000, "2000-04-23"}, Fall{2024, "2024-03-31"},
          Fall{2025, "2025-04-20"}, Fall{2049, "2049-04-18"}, Fall{2076, "2076-04-19"}}) {
        // The bare Ostersonntag result and the Ostersonntag row of the full list must agree.
        EXPECT_EQ(formatYmd(Ostersonntag(f.jahr)), f.ostern) << f.jahr;
        EXPECT_EQ(DatumVon(FeiertageBerechnen(f.jahr), "#Ostersonntag"), f.ostern) << f.jahr;
    }
}

TEST(FeiertageBerechnen, AdventSundaysAndTheDaysCountedFromThem) {
    const auto rows2025 = FeiertageBerechnen(2025);
    // Counted back from 1st Advent on 30 November 2025: 11 days earlier is Wednesday 19 November,
    // and 14 days earlier is Sunday 16 November.
    EXPECT_EQ(DatumVon(rows2025, "#1. Advent"), "2025-11-30");
    EXPECT_EQ(DatumVon(rows2025, "#4. Advent"), "2025-12-21");
    EXPECT_EQ(DatumVon(rows2025, "#(Buss- u. Bettag)"), "2025-11-19");
    EXPECT_EQ(DatumVon(rows2025, "#Volkstrauertag"), "2025-11-16");
    // 27 November 2022 is a Sunday: it is the first of Advent; in 2023 it is a Monday.
    EXPECT_EQ(DatumVon(FeiertageBerechnen(2022), "#1. Advent"), "2022-11-27");
    EXPECT_EQ(DatumVon(FeiertageBerechnen(2023), "#1. Advent"), "2023-12-03");
}

TEST(FeiertageBerechnen, SummerTimeAndSeasonsOfALeapYear) {
    const auto rows = FeiertageBerechnen(2024);
    // Each row's fileLine joins date, time, weekday, quarter, week and note with tabs.
    ASSERT_EQ(rows.size(), 38u);
    // 31 March 2024 is a Sunday and Easter Sunday at once.
    EXPECT_EQ(std::string(rows[0].fileLine()), "2024-03-31\t00:00\tSo\t1Q\t14KW\t#(Sommerzeit Anfang +1h)");
    // 27 October 2024 is the last Sunday of October; in 2025 summer time starts on 30 March, the
    // last Sunday of March.
    EXPECT_EQ(DatumVon(rows, "#(Sommerzeit Ende -1h)"), "2024-10-27");
    EXPECT_EQ(DatumVon(rows, "#(Frühling)"), "2024-03-21");
    EXPECT_EQ(DatumVon(rows, "#(Sommer)"), "2024-06-22");
    EXPECT_EQ(DatumVon(rows, "#(Herbst)"), "2024-09-23");
    EXPECT_EQ(DatumVon(rows, "#(Winter)"), "2024-12-22");
    // The start of spring moves from 21 March in 2024 to 20 March in 2025.
    EXPECT_EQ(DatumVon(FeiertageBerechnen(2025), "#(Frühling)"), "2025-03-20");
    EXPECT_EQ(DatumVon(FeiertageBerechnen(2025), "#(Sommerzeit Anfang +1h)"), "2025-03-30");
}

TEST(FeiertageBerechnen, TheYearComesFromADashedDateOnly) {
    const auto heute = makeDate(2025, 5, 2);
    // Only a valid dashed date sets the year; dotted, empty or impossible dates such as 30
    // February fall back to the year of heute.
    EXPECT_EQ(FeiertagsJahr("2030-01-01", heute), 2030);
    EXPECT_EQ(FeiertagsJahr("01.01.2030", heute), 2025);
    EXPECT_EQ(FeiertagsJahr("", heute), 2025);
    EXPECT_EQ(FeiertagsJahr("2030-02-30", heute), 2025);
}

// The whole table and both files guard the order, the fields and the page's layout.
TEST(FeiertageSchreiben, FilesMatchTheGoldenPages) {
    TempDir dir;
    // This overload takes the date text, today and a folder, and it computes and writes both files
    // for the year found in the text.
    const auto result = FeiertageBerechnen("2024-05-02", makeDate(2025, 1, 1), dir.path());
    ASSERT_TRUE(result.geschrieben) << result.geschrieben.error();
    EXPECT_EQ(result.jahr, 2024);
    testing_support::ExpectGolden("calendar/feiertage_2024.txt", readBytes(dir / "feiertage.txt"));
    testing_support::ExpectGolden("calendar/feiertage_2024.htm", readBytes(dir / "feiertage.htm"));
    const std::string page2025 = FeiertageSeite(2025, FeiertageBerechnen(2025));
    // The 2025 page must state that February has 28 days and the year 365.
    EXPECT_NE(page2025.find("Febr = 28, Jahr = 365 Tage, kein Schaltjahr <br>"), std::string::npos);
}

TEST(FeiertageSeite, ALineLikeTheOneBeforeIsWrittenOnce) {
    auto rows = FeiertageBerechnen(2025);
    // A copy of the first row is placed right after it, so the page builder meets two equal lines
    // in a row.
    rows.insert(rows.begin() + 1, rows[0]);
    const std::string page = FeiertageSeite(2025, rows);
    // On the page the note loses its '#' and the line ends with a tab, <br> and CRLF.
    const std::string line = "2025-03-30\t00:00\tSo\t1Q\t14KW\t(Sommerzeit Anfang +1h)\t<br>\r\n";
    const auto first = page.find(line);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(page.find(line, first + 1), std::string::npos);
}

TEST(FeiertageSchreiben, AMissingFolderWritesNothing) {
    TempDir dir;
    const auto folder = dir / "fehlt";
    // A folder that doesn't exist still returns success but creates nothing.
    EXPECT_TRUE(FeiertageSchreiben(folder, 2025, FeiertageBerechnen(2025)));
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(FeiertageNachzuholen, APageOlderThanItsListOrOneOfTheTwoMissingIsWrittenAgain) {
    // The list is written first, the page second: a program ended in between leaves a page of an
    // earlier run (older than the list) or only the list.
    TempDir dir;
    const auto txt = dir / "feiertage.txt";
    const auto htm = dir / "feiertage.htm";
    const auto heute = makeDate(2025, 5, 2);
    EXPECT_EQ(FeiertageNachzuholen(dir.path(), heute), std::nullopt);  // neither: nothing was ever written
    // Both files of one run, written in order, leave nothing to make up.
    ASSERT_TRUE(FeiertageSchreiben(dir.path(), 2031, FeiertageBerechnen(2031)));
    EXPECT_EQ(FeiertageNachzuholen(dir.path(), heute), std::nullopt);  // one run
    const auto seite = std::filesystem::last_write_time(htm);
    testing_support::writeBytes(txt, common::cp1252::encode(FeiertageText(FeiertageBerechnen(2032))));
    // A list that is 1 ms newer than the page means the page belongs to an earlier run, so the
    // list's year 2032 is written again.
    std::filesystem::last_write_time(txt, seite + std::chrono::milliseconds(1));
    EXPECT_EQ(FeiertageNachzuholen(dir.path(), heute), 2032);
    std::filesystem::last_write_time(txt, seite);  // written within the same clock tick: one run
    EXPECT_EQ(FeiertageNachzuholen(dir.path(), heute), std::nullopt);
    // With the page gone, the year is still read from the list.
    std::filesystem::remove(htm);
    EXPECT_EQ(FeiertageNachzuholen(dir.path(), heute), 2032);
    testing_support::writeBytes(txt, "kaputt\r\n");
    EXPECT_EQ(FeiertageNachzuholen(dir.path(), heute), 2025);  // no year in the list: this year
    std::filesystem::remove(txt);
    testing_support::writeBytes(htm, "<html></html>\r\n");
    EXPECT_EQ(FeiertageNachzuholen(dir.path(), heute), 2025);
}

TEST(FeiertageEinfuegen, AYearWithFewerThanFiveHolidaysGetsThem) {
    TempDir dir;
    // The second argument is the count of holidays already present: 5 keeps the rows as they are,
    // and 4 inserts the 38 rows of 2024.
    std::vector<common::AppointmentRecord> rows{{"2024-05-01", "10:00", "Mi", "2Q", "18KW", "Arzt"}};
    EXPECT_FALSE(FeiertageEinfuegen(rows, 5, "2024-05-01", makeDate(2025, 1, 1), dir.path()));
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_TRUE(FeiertageEinfuegen(rows, 4, "2024-05-01", makeDate(2025, 1, 1), dir.path()));
    ASSERT_EQ(rows.size(), 39u);
    // The inserted rows come after the existing appointment and start with 31 March.
    EXPECT_EQ(rows[1].date(), "2024-03-31");
    EXPECT_EQ(rows.back().note(), "#Silvester");
    // The kReadDate cell of inserted rows stays empty.
    EXPECT_TRUE(rows.back().cell(common::AppointmentRecord::kReadDate).empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "feiertage.htm"));
}

TEST(TermineLaden, LoadsTheFileAndCountsOnlyTheShownYearsHolidays) {
    TempDir dir;
    std::string text;
    // Five holidays dated in 2023 and one yearly birthday make six rows.
    for (int i = 1; i <= 5; ++i) {
        text += "2023-01-0" + std::to_string(i) + "\t00:00\t\t\t\t#Feiertag " + std::to_string(i) + "\r\n";
    }
    text += "1990-06-01\t00:00\t\t\t\t*Geburtstag\r\n";
    testing_support::writeBytes(dir / "zindor.txt", text);
    TermineLadenOptionen options;
    options.heute = makeDate(2025, 1, 1);
    // The shown year 2023 already has its five holidays, so none are computed.
    options.text1 = "2023-06-01";
    auto loaded = TermineLaden(dir.path(), options);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rows.size(), 6u);  // five holidays of 2023: none inserted
    // For 2024 none of the file's holidays count, so all 38 are inserted after the six loaded
    // rows.
    options.text1 = "2024-06-01";
    loaded = TermineLaden(dir.path(), options);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->rows.size(), 6u + 38u);
    EXPECT_EQ(loaded->rows[5].date(), "2024-06-01");  // the birthday moved into the shown year
    EXPECT_EQ(loaded->rows[6].date(), "2024-03-31");
}

TEST(TermineLaden, AMissingFileStillGetsTheHolidays) {
    TempDir dir;
    TermineLadenOptionen options;
    options.heute = makeDate(2025, 3, 1);
    // Without text1 the year comes from heute, so a missing file still yields the 38 holidays of
    // 2025.
    const auto loaded = TermineLaden(dir.path(), options);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->fileMissing);
    EXPECT_EQ(loaded->rows.size(), 38u);
    EXPECT_EQ(loaded->rows[0].date(), "2025-03-30");
}

}  // namespace
