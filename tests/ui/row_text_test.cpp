#include "ui/row_text.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ui/list_view.h"

namespace {

std::string Text(int i) {
    return "2025-05-" + std::to_string(i % 28 + 1) + "\t10:00\tFr\t2Q\t18KW\tNotiz Nummer " + std::to_string(i);
}

// Rows filled into shared blocks (several, since the texts fill more than a megabyte) keep their
// texts while the filler, earlier rows and whole blocks go, through copies and moves.
TEST(RowText, SharedTextsLiveAsLongAsTheirRows) {
    constexpr int kRows = 40'000;
    std::vector<ui::ListItem> rows(kRows);
    {
        ui::RowTextBlocks blocks;
        for (int i = 0; i < kRows; ++i) {
            rows[static_cast<std::size_t>(i)].setJoined(Text(i), blocks);
        }
    }
    const std::string_view erste = rows[0].joined();
    EXPECT_EQ(rows[0].textMemoryBytes(), 2 + erste.size());

    // Copies of some rows, then every row but a few goes: the blocks of the copies stay.
    std::vector<ui::ListItem> kopien{rows[7], rows[20'000], rows[kRows - 1]};
    ui::ListItem verschoben = std::move(rows[30'000]);
    rows.erase(rows.begin() + 1, rows.end());
    // New blocks take the place of the freed ones.
    std::vector<ui::ListItem> neue(kRows);
    {
        ui::RowTextBlocks blocks;
        for (int i = 0; i < kRows; ++i) {
            neue[static_cast<std::size_t>(i)].setJoined("anders " + std::to_string(i), blocks);
        }
    }
    EXPECT_EQ(rows[0].joined(), Text(0));
    EXPECT_EQ(kopien[0].joined(), Text(7));
    EXPECT_EQ(kopien[1].joined(), Text(20'000));
    EXPECT_EQ(kopien[2].joined(), Text(kRows - 1));
    EXPECT_EQ(verschoben.joined(), Text(30'000));
    EXPECT_EQ(neue[kRows - 1].joined(), "anders " + std::to_string(kRows - 1));

    // A changed cell gives the row a text of its own; the others keep theirs.
    kopien[0].setCell(5, "geändert");
    EXPECT_EQ(kopien[0].cell(5), "geändert");
    EXPECT_EQ(kopien[0].cell(0), "2025-05-8");
    EXPECT_EQ(kopien[1].joined(), Text(20'000));
    kopien[1] = kopien[2];
    EXPECT_EQ(kopien[1].joined(), Text(kRows - 1));
}

// Rows that go while their block is still being filled leave it to the rows placed after them.
TEST(RowText, RowsThatGoWhileTheirBlockIsFilled) {
    ui::RowTextBlocks blocks;
    for (int i = 0; i < 100; ++i) {
        ui::ListItem weg;
        weg.setJoined(Text(i), blocks);
    }
    ui::ListItem bleibt;
    bleibt.setJoined(Text(1), blocks);
    // A second filler gets a block of its own and writes nothing over the first one.
    ui::RowTextBlocks andere;
    std::vector<ui::ListItem> neue(100);
    for (ui::ListItem& row : neue) {
        row.setJoined(std::string(200, 'n'), andere);
    }
    EXPECT_EQ(bleibt.joined(), Text(1));
}

TEST(RowText, EmptyAndOverlongTexts) {
    ui::RowTextBlocks blocks;
    ui::ListItem leer;
    leer.setJoined("", blocks);
    EXPECT_EQ(leer.joined(), "");
    EXPECT_EQ(leer.cellCount(), 1u);
    EXPECT_EQ(leer.textMemoryBytes(), 0u);
    const std::string lang(3 << 20, 'x');  // longer than a block: a block of its own
    ui::ListItem grosse;
    grosse.setJoined(lang, blocks);
    EXPECT_EQ(grosse.joined(), lang);
    EXPECT_GE(grosse.textMemoryBytes(), lang.size());
    ui::ListItem danach;
    danach.setJoined("kurz", blocks);
    EXPECT_EQ(danach.joined(), "kurz");
    // Lengths around the two-byte limit, shared and on their own.
    for (const std::size_t n : {std::size_t{0xFFFE}, std::size_t{0xFFFF}, std::size_t{0x10000}}) {
        const std::string text(n, 'y');
        ui::ListItem geteilt;
        geteilt.setJoined(text, blocks);
        ui::ListItem eigen;
        eigen.setJoined(text);
        EXPECT_EQ(geteilt.joined(), text) << n;
        EXPECT_EQ(eigen.joined(), text) << n;
        EXPECT_EQ(geteilt.textMemoryBytes(), n + (n < 0xFFFF ? 2 : 6)) << n;
    }
}

// The rows of one block released on two threads at once free it once.
TEST(RowText, RowsOfOneBlockGoOnTwoThreadsAtOnce) {
    for (int runde = 0; runde < 20; ++runde) {
        std::vector<ui::ListItem> a(2'000);
        std::vector<ui::ListItem> b(2'000);
        {
            ui::RowTextBlocks blocks;
            for (std::size_t i = 0; i < a.size(); ++i) {
                a[i].setJoined(Text(static_cast<int>(i)), blocks);
                b[i].setJoined(Text(static_cast<int>(i)), blocks);
            }
        }
        std::thread t([&a] { a.clear(); });
        b.clear();
        t.join();
    }
    ui::RowTextBlocks blocks;
    ui::ListItem danach;
    danach.setJoined(Text(1), blocks);
    EXPECT_EQ(danach.joined(), Text(1));
}

}  // namespace
