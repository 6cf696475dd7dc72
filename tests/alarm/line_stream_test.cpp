/*
 * Checks that forEachFileLine, reading a file from disk, yields exactly the lines
 * common::forEachLine finds in the same text held in memory, also around the 1 MiB offset used as
 * a piece boundary. It also checks the error texts for an over-long line and for a non-regular
 * file. The last test feeds a DayListCollector through both callbacks and expects the same today
 * list as collectDayLists over the whole text.
 */
#include "alarm/watcher/line_stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "alarm/watcher/day_lists.h"
#include "common/input_file.h"
#include "common/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 20;

// Fails the test if reading reports an error; the second callback is left empty.
std::vector<std::string> fileLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    EXPECT_TRUE(pendix::forEachFileLine(file, [&](std::string_view l) { lines.emplace_back(l); }, {}));
    return lines;
}

// The callback returns true for every line, so the whole text is walked.
std::vector<std::string> textLines(std::string_view text) {
    std::vector<std::string> lines;
    common::forEachLine(text, [&](std::string_view l) {
        lines.emplace_back(l);
        return true;
    });
    return lines;
}

TEST(FileLines, SplitLikeTheAppointmentFileAcrossPieceBoundaries) {
    testing_support::TempDir dir;
    // The CR LF of the first line falls just before, on and just after the end of the first piece.
    for (const int shift : {-2, -1, 0, 1}) {
        // A line of the greatest length allowed fills a whole piece.
        const std::string text = std::string(static_cast<std::size_t>(static_cast<int>(kPiece) - 1 + shift), 'a') +
                                 "\r\nb\nc\r\r\n" + std::string(common::kMaxLineBytes, 'x') + "\rletzte";
        // The first line's run of a is kPiece - 1 + shift bytes long, so with shift 0 the CR is
        // the last byte before kPiece and the LF the first after it. Then come a lone LF, a CR
        // before CR LF, a line of exactly kMaxLineBytes, and an unterminated last line after a
        // lone CR.
        testing_support::writeBytes(dir / "f.txt", text);
        EXPECT_EQ(fileLines(dir / "f.txt"), textLines(text)) << shift;
    }
    // A missing file gives a false result.
    EXPECT_FALSE(pendix::forEachFileLine(dir / "fehlt.txt", [](std::string_view) {}, {}));
}

TEST(FileLines, ALineAboveTheLimitOrAFifoStopsTheReadingWithTheReason) {
    testing_support::TempDir dir;
    for (const std::string& last :
         {std::string(common::kMaxLineBytes + 1, 'x'), std::string(common::kMaxLineBytes + 1, 'x') + "\r\n"}) {
        testing_support::writeBytes(dir / "f.txt", "a\r\nb\r\n" + last);
        const auto read = pendix::forEachFileLine(dir / "f.txt", [](std::string_view) {}, {});
        ASSERT_FALSE(read);
        // With or without a trailing CR LF, the over-long third line is reported with its line
        // number and the file path.
        EXPECT_EQ(read.error(), "Zeile zu lang: " + (dir / "f.txt").string() + ", Zeile 3 (mehr als 1 MB)");
    }
    // A FIFO is refused with its own message rather than read.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const auto fifo = pendix::forEachFileLine(dir / "fifo", [](std::string_view) {}, {});
    ASSERT_FALSE(fifo);
    EXPECT_EQ(fifo.error(), (dir / "fifo").string() + " ist keine Datei");
}

TEST(FileLines, RepeatedLineAcrossAPieceBoundaryCountsOnce) {
    testing_support::TempDir dir;
    const std::string line = "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n";
    // The filler plus its CR LF is kPiece - line.size() bytes, so the first copy of line ends
    // exactly at kPiece and the second starts the next piece. The collector must still count that
    // row once, leaving Zahnarzt and Bank.
    const std::string filler = std::string(kPiece - line.size() - 2, 'z') + "\r\n";
    const std::string text = filler + line + line + "2025-05-02\t11:00\tFr\t2Q\t18KW\tBank\r\n";
    testing_support::writeBytes(dir / "zindor.txt", text);
    pendix::DayListCollector collector(common::makeDate(2025, 5, 2));
    ASSERT_TRUE(pendix::forEachFileLine(
        dir / "zindor.txt", [&](std::string_view l) { collector.feed(l); }, [&] { collector.keepPrevious(); }));
    const auto lists = collector.finish();
    ASSERT_EQ(lists.today.size(), 2u);
    EXPECT_EQ(lists.today, pendix::collectDayLists(text, common::makeDate(2025, 5, 2)).today);
}

}  // namespace
