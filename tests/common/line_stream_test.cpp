/*
 * Checks that reading a file line by line (forEachFileLine) and by pieces split with
 * forEachLineOfPiece both give the same lines as forEachLine on the whole text. This holds with
 * line ends placed around 1 MiB offsets, with cutAtLineStart splitting a file into two FileStretch
 * reads, and with lines over kMaxLineBytes or a FIFO, which stop either reader with the same error
 * text. textLines is the reference, and fileLines runs both file readers and compares them.
 */
#include "common/line_stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>

#include "common/input_file.h"
#include "common/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

// The test places the first line end around this offset.
constexpr std::size_t kPiece = std::size_t{1} << 20;

// Declared ahead because fileLines, below, compares against it.
std::vector<std::string> textLines(std::string_view text);

// The lines of the file; the pieces must end with a line end (all but a last line without one) and,
// split into lines, give the same lines.
std::vector<std::string> fileLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::vector<std::string> fromPieces;
    EXPECT_TRUE(common::forEachFileLine(file, [&](std::string_view l) { lines.emplace_back(l); }, {}));
    bool lastWithoutEnd = false;
    EXPECT_TRUE(common::forEachFilePiece(file, [&](std::string_view p) {
        EXPECT_FALSE(lastWithoutEnd) << "a piece after the line without an end";
        // Only the last piece may end without CR or CR LF. Any piece after such a one is reported.
        lastWithoutEnd = p.back() != '\r' && !p.ends_with("\r\n");
        std::vector<std::string> split;
        common::forEachLineOfPiece(p, [&](std::string_view l) { split.emplace_back(l); });
        // Each piece on its own must split exactly as forEachLine splits it.
        EXPECT_EQ(split, textLines(p));
        fromPieces.insert(fromPieces.end(), split.begin(), split.end());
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
    // Without the flag pointer a missing file is a failure. With it, the call succeeds and sets
    // the flag.
    EXPECT_FALSE(common::forEachFileLine(dir / "fehlt.txt", [](std::string_view) {}, {}));
    bool missing = false;
    EXPECT_TRUE(common::forEachFileLine(
        dir / "fehlt.txt", [](std::string_view) {}, {}, &missing));
    EXPECT_TRUE(missing);
}

TEST(FileLines, TwoStretchesCutAtALineStartHoldTheLinesOfTheFile) {
    testing_support::TempDir dir;
    // The lines are "a", "bb", "cc\nc", two empty lines, "dd" and "letzte".
    const std::string text = "a\r\nbb\rcc\nc\r\n\r\n\rdd\r\nletzte";
    testing_support::writeBytes(dir / "f.txt", text);
    const std::vector<std::string> alle = textLines(text);
    auto linesOf = [&](common::FileStretch stretch) {
        std::vector<std::string> lines;
        EXPECT_TRUE(common::forEachFilePiece(
            dir / "f.txt",
            [&](std::string_view p) {
                common::forEachLineOfPiece(p, [&](std::string_view l) { lines.emplace_back(l); });
            },
            nullptr, stretch));
        return lines;
    };
    int cuts = 0;
    // Tries every offset. When a cut is found, it lies at or after the given offset and at a line
    // start.
    for (std::uint64_t near = 0; near <= text.size(); ++near) {
        const auto cut = common::cutAtLineStart(dir / "f.txt", near);
        if (!cut) {
            continue;
        }
        ++cuts;
        EXPECT_GE(cut->at, near);
        std::vector<std::string> erste = linesOf({0, cut->at});
        // A stretch given only its start runs to the file's end. Together the two stretches must
        // give every line once, in order.
        const std::vector<std::string> zweite = linesOf({cut->at});
        ASSERT_FALSE(erste.empty()) << near;
        // lineBefore must be the text of the last line before the cut.
        EXPECT_EQ(cut->lineBefore, erste.back()) << near;
        erste.insert(erste.end(), zweite.begin(), zweite.end());
        EXPECT_EQ(erste, alle) << near;
    }
    EXPECT_GT(cuts, 5);
    // No line start follows inside the last line, so no cut is found.
    EXPECT_FALSE(common::cutAtLineStart(dir / "f.txt", text.size() - 3));  // in the last line
}

TEST(FileLines, ALineAboveTheLimitOrAFifoStopsTheReadingWithTheReason) {
    testing_support::TempDir dir;
    std::string manyLines;
    // 200000 lines of 7 bytes, about 1.4 MB, put the long line past the first piece.
    for (int i = 0; i < 200'000; ++i) {
        manyLines += "zeile\r\n";  // more than a piece
    }
    const std::string tooLong(common::kMaxLineBytes + 1, 'x');
    const struct {
        std::string text;
        std::size_t line;
    } cases[] = {
        {"a\r\nb\r\n" + tooLong, 3},
        {"a\r\nb\r\n" + tooLong + "\r\n", 3},
        {"a\rb\r\n" + tooLong + "\rc", 3},
        {manyLines + tooLong + "\r\n", 200'001},
        {manyLines + "c\n" + tooLong, 200'001},
    };
    for (const auto& c : cases) {
        testing_support::writeBytes(dir / "f.txt", c.text);
        for (const bool byPieces : {false, true}) {
            // Reading by pieces and reading by lines must stop with the same message and line
            // number.
            const auto read = byPieces ? common::forEachFilePiece(dir / "f.txt", [](std::string_view) {})
                                       : common::forEachFileLine(dir / "f.txt", [](std::string_view) {}, {});
            ASSERT_FALSE(read);
            EXPECT_EQ(read.error(), "Zeile zu lang: " + (dir / "f.txt").string() + ", Zeile " + std::to_string(c.line) +
                                        " (mehr als 1 MB)");
        }
    }
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // A FIFO is refused by name instead of being opened for reading.
    const auto fifo = common::forEachFileLine(dir / "fifo", [](std::string_view) {}, {});
    ASSERT_FALSE(fifo);
    EXPECT_EQ(fifo.error(), (dir / "fifo").string() + " ist keine Datei");
}

}  // namespace
