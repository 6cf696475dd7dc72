#include "alarm/watcher/line_stream.h"

#include <gtest/gtest.h>

#include "alarm/watcher/day_lists.h"
#include "common/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 20;

std::vector<std::string> fileLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    EXPECT_TRUE(pendix::forEachFileLine(file, [&](std::string_view l) { lines.emplace_back(l); }, {}));
    return lines;
}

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
        const std::string text = std::string(static_cast<std::size_t>(static_cast<int>(kPiece) - 1 + shift), 'a') +
                                 "\r\nb\nc\r\r\n" + std::string(2 * kPiece + 5, 'x') + "\rletzte";
        testing_support::writeBytes(dir / "f.txt", text);
        EXPECT_EQ(fileLines(dir / "f.txt"), textLines(text)) << shift;
    }
    EXPECT_FALSE(pendix::forEachFileLine(dir / "fehlt.txt", [](std::string_view) {}, {}));
}

TEST(FileLines, RepeatedLineAcrossAPieceBoundaryCountsOnce) {
    testing_support::TempDir dir;
    const std::string line = "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n";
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
