#include "common/row_stream.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/appointment_file.h"
#include "common/cp1252.h"
#include "common/line_stream.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace common;
using testing_support::TempDir;
using testing_support::writeBytes;

// Lines of every kind the reader tells apart, in Windows-1252, with the line ends the file may have.
const std::string kZeilen = cp1252::encode(
    "2025-05-02\t10:00\t\t\t\tZahnarzt\r\n"
    "2025-05-02\t10:00\t\t\t\tZahnarzt\r\n"
    "1970-03-15\t00:00\t\t\t\t*Geburtstag \u00c4nne\r\n"
    "FrSaSo\t14:00\t\t\t\tWochenende\r"
    "02.05.2025\t9:00\t\t\t\tmit\nZeilenumbruch\r\n"
    "2025-05-01\t\t\t\t\t#Feiertag\r\n"
    "\r\n"
    "2025-05-02\t10:00\t\t\t\t\r\n"
    "keine Eintr\u00e4ge\t\t\t\t\tx\r\n");

// A text whose lines cross the end of the first piece (and whose first line repeats the one
// before the boundary), so the reading by pieces meets every seam.
std::string ueberDieStueckgrenze() {
    std::string text = kZeilen;
    const std::string fueller = "2019-01-01\t00:00\t\t\t\tF\u00fcller\r\n";
    while (text.size() < kLinePiece - 20) {
        text += fueller;
    }
    return text + "2019-01-01\t00:00\t\t\t\tF\u00fcller\r\n" + kZeilen + "2025-05-02\t11:00\t\t\t\tletzte ohne Ende";
}

TEST(RowStream, ReadingByPiecesMakesTheRowsOfTheWholeText) {
    TempDir dir;
    const std::string text = ueberDieStueckgrenze();
    writeBytes(dir / "zindor.txt", text);
    const auto whole = parseAppointmentBytes(text, LoadOptions{2025, {}});
    std::vector<AppointmentRecord> rows;
    const auto read = streamAppointmentFile(dir / "zindor.txt", 2025,
                                            {[&](const LineCells& cells) { rows.emplace_back().assign(cells); }});
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->fileMissing);
    EXPECT_EQ(read->holidayCount, whole.holidayCount);
    EXPECT_EQ(rows, whole.rows);

    const auto missing = streamAppointmentFile(dir / "fehlt.txt", 2025, {[](const LineCells&) { FAIL(); }});
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->fileMissing);
}

TEST(RowStream, ARefusedLineStillCountsAsTheLineBeforeAlsoInTheNextPiece) {
    RowStream stream(2025);
    std::vector<std::string> dates;
    const auto row = [&](const LineCells& cells) { dates.emplace_back(cells[AppointmentRecord::kDate]); };
    // Each piece lives in a buffer of its own that is gone when the next one comes.
    auto piece = std::make_unique<std::string>("2025-05-02\t10:00\t\t\t\tZahnarzt\r\n");
    stream.rowsOfPiece(
        *piece, [](std::string_view) { return false; }, row);
    piece = std::make_unique<std::string>(
        "2025-05-02\t10:00\t\t\t\tZahnarzt\r\n"  // a repeat of the refused line
        "2025-05-03\t10:00\t\t\t\tZahnarzt\r\n");
    stream.rowsOfPiece(
        *piece, [](std::string_view) { return true; }, row);
    EXPECT_EQ(dates, std::vector<std::string>{"2025-05-03"});
}

}  // namespace
