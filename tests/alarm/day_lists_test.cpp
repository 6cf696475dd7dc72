/*
 * Tests collectDayLists, which turns the appointment file's text and a day into one list of rows
 * for that day and one for the next. It also tests DayListCollector, fed line by line by
 * forEachFileLine. The cases cover two date forms, weekday and yearly lines, dropped repeats and
 * incomplete lines, the placeholder row of an empty list, and a repeat that straddles a piece of
 * the file reader.
 */
#include "alarm/watcher/day_lists.h"

#include <gtest/gtest.h>

#include "common/date_types.h"
#include "common/input_file.h"
#include "common/line_stream.h"
#include "tests/support/temp_dir.h"

namespace {

using common::makeDate;
using pendix::collectDayLists;
using pendix::ListRow;

// Friday 2 May 2025 and Saturday 3 May.
const common::Date kFriday = makeDate(2025, 5, 2);

// Joins a row's kColumns cells with "|", so a whole list compares as strings; an empty cell shows
// as nothing between two bars.
std::vector<std::string> rowTexts(const pendix::DayList& rows) {
    std::vector<std::string> out;
    for (const ListRow row : rows) {
        std::string text;
        for (std::size_t i = 0; i < ListRow::kColumns; ++i) {
            text.append(i > 0 ? "|" : "").append(row.cell(i));
        }
        out.push_back(text);
    }
    return out;
}

using Rows = std::vector<std::string>;

// Friday gets the first, second and fourth lines, Saturday the yearly 1970-05-03 line and the
// Markt line, and the Sunday line lands in neither. The time 9:5 comes out as 09:05, and the
// weekday, quarter and week cells are filled from the day rather than taken from the line, as the
// "-Q" and "-KW" of Aufstehen show.
TEST(DayLists, PicksDatedWeeklyAndYearlyLinesOfBothDays) {
    const std::string file =
        "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n"
        "2.5.2025\t9:5\t\t\t\tandere Datumsform\r\n"
        "1970-05-03\t\tSa\t2Q\t18KW\t*Geburtstag Anna\r\n"
        "MoDiMiDoFr\t07:00\tMoDiMiDoFr\t-Q\t-KW\tAufstehen\r\n"
        "2025-05-03\t08:00\tSa\t2Q\t18KW\tMarkt\r\n"
        "2025-05-04\t08:00\tSo\t2Q\t19KW\tanderer Tag\r\n";
    const auto lists = collectDayLists(file, kFriday);
    EXPECT_EQ(rowTexts(lists.today),
              (Rows{"2025-05-02|10:00|Fr|2Q|18KW|Zahnarzt", "2025-05-02|09:05|Fr|2Q|18KW|andere Datumsform",
                    "2025-05-02|07:00|Fr|2Q|18KW|Aufstehen"}));
    EXPECT_EQ(rowTexts(lists.tomorrow),
              (Rows{"2025-05-03||Sa|2Q|18KW|*Geburtstag Anna", "2025-05-03|08:00|Sa|2Q|18KW|Markt"}));
}

// 5 May 2025 is a Monday in week 19; the Tuesday list holds only the placeholder row, its note in
// the sixth cell.
TEST(DayLists, WeeklyLineIsListedOnItsWeekdayOnly) {
    const std::string file = "Montag\t18:00\t\t-Q\t-KW\tChor\r\n";
    const auto monday = collectDayLists(file, makeDate(2025, 5, 5));
    EXPECT_EQ(rowTexts(monday.today), (Rows{"2025-05-05|18:00|Mo|2Q|19KW|Chor"}));
    EXPECT_EQ(rowTexts(monday.tomorrow), (Rows{"|||||keine Einträge"}));
}

// Of the seven lines only the first copy of Doppelt and its later copy count; the blank line, the
// line without tabs, the line with an empty note and the three-field line give no row.
TEST(DayLists, SkipsRepeatedEmptyAndNoteLessLines) {
    const std::string file =
        "2025-05-02\t10:00\tFr\t2Q\t18KW\tDoppelt\r\n"
        "2025-05-02\t10:00\tFr\t2Q\t18KW\tDoppelt\r\n"
        "\r\n"
        "2025-05-02 ohne Tabulator\r\n"
        "2025-05-02\t11:00\tFr\t2Q\t18KW\t\r\n"
        "2025-05-02\t12:00\tFr\r\n"
        "2025-05-02\t10:00\tFr\t2Q\t18KW\tDoppelt\r\n";
    const auto lists = collectDayLists(file, kFriday);
    // Only consecutive repeats are dropped: the third copy, further down, is listed again.
    EXPECT_EQ(rowTexts(lists.today),
              (Rows{"2025-05-02|10:00|Fr|2Q|18KW|Doppelt", "2025-05-02|10:00|Fr|2Q|18KW|Doppelt"}));
}

// A time that cannot be read is kept as written, and the note's bytes come out as the shown text.
TEST(DayLists, DecodesTheFileAndKeepsAnUnreadableTime) {
    const auto lists = collectDayLists("2025-05-02\tgleich\tFr\t2Q\t18KW\tB\xFCro \x80\r\n", kFriday);
    EXPECT_EQ(rowTexts(lists.today), (Rows{"2025-05-02|gleich|Fr|2Q|18KW|Büro €"}));
}

// The first line falls on 12 February, so the "-05-02" in its note does not list it. The second
// matches by month and day, is dated in 2025, and its week "18kw" is shown as 18KW.
TEST(DayLists, YearlyLineRingsUnderTheShownYearButNotUnderAForeignDate) {
    const std::string file =
        "1999-02-12\t\t\t\t7KW\t*Jahrestag, Feier am -05-02\r\n"  // "-05-02" only in the note
        "1980-05-02\t\t\t\t18kw\t*Hochzeitstag\r\n";
    const auto lists = collectDayLists(file, kFriday);
    EXPECT_EQ(rowTexts(lists.today), (Rows{"2025-05-02||Fr|2Q|18KW|*Hochzeitstag"}));
}

// With no lines both lists hold one placeholder row and are equal.
TEST(DayLists, EmptyFileGivesThePlaceholderRowInBothLists) {
    const auto lists = collectDayLists("", kFriday);
    ASSERT_EQ(lists.today.size(), 1u);
    EXPECT_EQ(lists.today[0].note(), "keine Einträge");
    EXPECT_EQ(lists.tomorrow, lists.today);
}

// Filler plus one line take exactly kLinePiece bytes, so the second copy begins right after that
// mark. keepPrevious goes to forEachFileLine as its third argument, and the repeat must still
// count once, giving Zahnarzt and Bank as the one-shot collectDayLists does.
TEST(FileLines, RepeatedLineAcrossAPieceBoundaryCountsOnce) {
    testing_support::TempDir dir;
    const std::string line = "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n";
    const std::string filler = std::string(common::kLinePiece - line.size() - 2, 'z') + "\r\n";
    const std::string text = filler + line + line + "2025-05-02\t11:00\tFr\t2Q\t18KW\tBank\r\n";
    testing_support::writeBytes(dir / "zindor.txt", text);
    pendix::DayListCollector collector(common::makeDate(2025, 5, 2));
    ASSERT_TRUE(common::forEachFileLine(
        dir / "zindor.txt", [&](std::string_view l) { collector.feed(l); }, [&] { collector.keepPrevious(); }));
    const auto lists = collector.finish();
    ASSERT_EQ(lists.today.size(), 2u);
    EXPECT_EQ(lists.today, pendix::collectDayLists(text, common::makeDate(2025, 5, 2)).today);
}

}  // namespace
