#include "common/line_stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/input_file.h"
#include "common/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 20;

std::vector<std::string> textLines(std::string_view text);

// The lines of the file; every line must lie inside the piece given before it, and the pieces split
// into lines must give the same lines.
std::vector<std::string> fileLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::vector<std::string> fromPieces;
    std::string_view piece;
    EXPECT_TRUE(common::forEachFileLine(
        file,
        [&](std::string_view l) {
            EXPECT_TRUE(l.data() >= piece.data() && l.data() + l.size() <= piece.data() + piece.size());
            lines.emplace_back(l);
        },
        {},
        [&](std::string_view p) {
            piece = p;
            for (auto& l : textLines(p)) {
                fromPieces.push_back(std::move(l));
            }
        }));
    EXPECT_EQ(fromPieces, lines);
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
        // A line of the greatest length allowed fills a whole piece.
        const std::string text = std::string(static_cast<std::size_t>(static_cast<int>(kPiece) - 1 + shift), 'a') +
                                 "\r\nb\nc\r\r\n" + std::string(common::kMaxLineBytes, 'x') + "\rletzte";
        testing_support::writeBytes(dir / "f.txt", text);
        EXPECT_EQ(fileLines(dir / "f.txt"), textLines(text)) << shift;
    }
    EXPECT_FALSE(common::forEachFileLine(dir / "fehlt.txt", [](std::string_view) {}, {}));
    bool missing = false;
    EXPECT_TRUE(common::forEachFileLine(
        dir / "fehlt.txt", [](std::string_view) {}, {}, {}, &missing));
    EXPECT_TRUE(missing);
}

TEST(FileLines, ALineAboveTheLimitOrAFifoStopsTheReadingWithTheReason) {
    testing_support::TempDir dir;
    for (const std::string& last :
         {std::string(common::kMaxLineBytes + 1, 'x'), std::string(common::kMaxLineBytes + 1, 'x') + "\r\n"}) {
        testing_support::writeBytes(dir / "f.txt", "a\r\nb\r\n" + last);
        const auto read = common::forEachFileLine(dir / "f.txt", [](std::string_view) {}, {});
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error(), "Zeile zu lang: " + (dir / "f.txt").string() + ", Zeile 3 (mehr als 1 MB)");
    }
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const auto fifo = common::forEachFileLine(dir / "fifo", [](std::string_view) {}, {});
    ASSERT_FALSE(fifo);
    EXPECT_EQ(fifo.error(), (dir / "fifo").string() + " ist keine Datei");
}

}  // namespace
