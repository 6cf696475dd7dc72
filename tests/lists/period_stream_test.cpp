/*
 * Checks forEachPeriodRow, which hands out the rows of one period from the appointment file,
 * against a second path: load the whole file, append the afterFile rows and filter with
 * ZeitraumFiltern. The file holds the edge lines twice with a filler between, so the second copy
 * lies past the first piece. Further tests cover a missing file, an over-long line and
 * PeriodSelector::mayTake, which decides which lines must be read.
 */
#include "zudevav/lists/period_stream.h"

#include <gtest/gtest.h>

#include "common/appointment_file.h"
#include "common/cp1252.h"
#include "common/date_parse.h"
#include "common/input_file.h"
#include "common/line_stream.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace zudevav;
using common::AppointmentRecord;

// Lines at the edges of what a period takes: yearly notes ("*" first or second), 29 February, a
// date of another form, a "yyyy-mm-dd" that is no date, timers, the days around New Year and a
// month's end, holidays of two years, a repeated line, lines the reader drops.
const std::string kZeilen = common::cp1252::encode(
    "2025-05-02\t10:00\t\t\t\tZahnarzt\r\n"
    "2025-05-02\t10:00\t\t\t\tZahnarzt\r\n"
    "1970-05-02\t00:00\t\t\t\t*Geburtstag \u00c4nne\r\n"
    "2000-02-29\t00:00\t\t\t\t*Schalttag\r\n"
    "2020-05-03\t00:00\t\t\t\t *Jubil\u00e4um\r\n"
    "02.05.2025\t9:00\t\t\t\tDeutsches Datum\r\n"
    "2025-04-31\t9:00\t\t\t\tkein Tag\r\n"
    "2025-05-0x\t9:00\t\t\t\tverschrieben\r\n"
    "FrSaSo\t14:00\t\t\t\tWochenende\r\n"
    "Freitag\t14:00\t\t\t\tFreitags\r\n"
    "2024-12-28\t08:00\t\t\t\tSamstag vor Neujahr\r\n"
    "2024-12-29\t08:00\t\t\t\tSonntag vor Neujahr\r\n"
    "2025-01-04\t08:00\t\t\t\tSamstag nach Neujahr\r\n"
    "2025-01-05\t08:00\t\t\t\tSonntag nach Neujahr\r\n"
    "2025-02-28\t08:00\t\t\t\tMonatsende\r\n"
    "2025-03-01\t08:00\t\t\t\tMonatsanfang\r\n"
    "2025-05-01\t\t\t\t\t#Feiertag\r\n"
    "2024-12-25\t\t\t\t\t#Weihnachten\r\n"
    "2025-05-02\t10:00\t\t\t\t\r\n"
    "keine\t10:00\t\t\t\tx\r\n");

// The lines twice, around a filler that puts the second time behind the first piece's end.
std::string datei() {
    std::string text = kZeilen;
    // The filler grows until the text is 1000 bytes longer than kLinePiece, so the second copy
    // starts past the first piece.
    while (text.size() < common::kLinePiece + 1000) {
        text += "2019-07-07\t00:00\t\t\t\tF\u00fcller\r\n";
    }
    return text + kZeilen;
}

// What the loader adds after the file: a row on the date that tells the holidays counted.
std::vector<AppointmentRecord> nachDerDatei(int holidayCount, std::string_view text1) {
    // The date cell holds text1 and the note holds the count. A wrong count passed to afterFile
    // therefore shows up as a different row.
    AppointmentRecord row;
    row.setCell(AppointmentRecord::kDate, text1);
    row.setCell(AppointmentRecord::kNote, "#gez\u00e4hlt " + std::to_string(holidayCount));
    return {row};
}

// The rows forEachPeriodRow hands out, one after the other.
common::Result<std::vector<AppointmentRecord>> periodRows(const std::filesystem::path& path,
                                                          const PeriodStreamOptions& options) {
    std::vector<AppointmentRecord> rows;
    const auto read = forEachPeriodRow(path, options, [&](const AppointmentRecord& row) { rows.push_back(row); });
    // On failure the error is passed on and the collected rows are dropped.
    if (!read) {
        return read;
    }
    return rows;
}

// Covers six dates, including the days around New Year, a month end and 29 February 2024, each
// with four periods. For every pair, the streamed rows must equal the filtered loaded list in
// order.
TEST(PeriodStream, TakesTheRowsThePeriodFilterTakesFromTheLoadedList) {
    testing_support::TempDir dir;
    const std::string text = datei();
    testing_support::writeBytes(dir / "zindor.txt", text);
    for (const char* text1 : {"2025-05-02", "2025-01-02", "2025-01-05", "2024-12-31", "2025-02-28", "2024-02-29"}) {
        // The entry year is the year of the date, because yearly and holiday lines depend on it.
        const int year = common::yearOf(*common::parseDate(text1));
        for (const Period period : {Period::Tag, Period::Woche, Period::Monat, Period::Jahr}) {
            auto loaded = common::parseAppointmentBytes(text, common::LoadOptions{year, {}});
            auto all = loaded.rows;
            for (auto& row : nachDerDatei(loaded.holidayCount, text1)) {
                all.push_back(std::move(row));
            }
            const auto expected = ZeitraumFiltern(all, text1, period).rows;
            PeriodStreamOptions options;
            options.text1 = text1;
            options.period = period;
            options.entryYear = year;
            // The stream passes the holiday count it found. The expected side uses the loader's
            // count, so the two counts must agree.
            options.afterFile = [&](int count) { return nachDerDatei(count, text1); };
            const auto streamed = periodRows(dir / "zindor.txt", options);
            ASSERT_TRUE(streamed);
            EXPECT_EQ(*streamed, expected) << text1 << " " << static_cast<int>(period);
        }
    }
}

// A missing file is no error: it gives just the afterFile rows, with a count of 0.
TEST(PeriodStream, AMissingFileHasOnlyTheAddedRowsAndALongLineIsAnError) {
    testing_support::TempDir dir;
    PeriodStreamOptions options;
    options.text1 = "2025-05-02";
    options.entryYear = 2025;
    options.afterFile = [](int count) { return nachDerDatei(count, "2025-05-02"); };
    const auto missing = periodRows(dir / "zindor.txt", options);
    ASSERT_TRUE(missing);
    EXPECT_EQ(*missing, nachDerDatei(0, "2025-05-02"));

    testing_support::writeBytes(dir / "zindor.txt",
                                "2025-05-02\t10:00\t\t\t\t" + std::string(common::kMaxLineBytes, 'x') + "\r\n");
    const auto tooLong = periodRows(dir / "zindor.txt", options);
    ASSERT_FALSE(tooLong);
    EXPECT_EQ(tooLong.error(), "Zeile zu lang: " + (dir / "zindor.txt").string() + ", Zeile 1 (mehr als 1 MB)");
}

// Among these lines, mayTake refuses only plain dated lines outside the week. Yearly and holiday
// lines of other dates, dates of another form and weekday timers must still be read.
TEST(PeriodStream, OnlyLinesOfAnotherDateAreSkippedUnread) {
    PeriodSelector week("2025-01-02", Period::Woche);  // Wednesday 1 January to Saturday 4 January
    for (const auto& [line, mayTake] : std::vector<std::pair<std::string, bool>>{
             {"2025-01-01\t\t\t\t\tx", true},
             {"2025-01-04\t\t\t\t\tx", true},
             {"2024-12-31\t\t\t\t\tx", false},
             {"2025-01-05\t\t\t\t\tx", false},
             {"2024-12-31\t\t\t\t\t*x", true},
             {"2024-12-31\t\t\t\t\t#x", true},
             {"31.12.2024\t\t\t\t\tx", true},
             {"Mo\t\t\t\t\tx", true},
         }) {
        EXPECT_EQ(week.mayTake(line), mayTake) << line;
    }
}

}  // namespace
