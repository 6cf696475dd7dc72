// The texts of list editing: the clipboard line, the numbered preview and its shortening by
// characters, the row line, and the whole-row match of cut rows.
#include "zudevav/lists/zeilen_bearbeiten.h"

#include <gtest/gtest.h>

#include "common/utf8.h"

namespace {

using namespace zudevav;

const std::string kZeile = "2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt\t3\t\t2025-05-0210:00\t02.05.2025";

TEST(ZeilenBearbeiten, TheFileCellsAndTheLinesMadeOfThem) {
    EXPECT_EQ(dateizellen(kZeile), "2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt");
    EXPECT_EQ(dateizellen("nur\tzwei"), "nur\tzwei");
    EXPECT_EQ(zeileMitTabs(kZeile), "2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt\t\r\n");
    EXPECT_EQ(vorschauzeile(12, kZeile), "12. 2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt\t\r\n");
    EXPECT_EQ(zeilenzeile(kZeile), "02.05.2025    10:00    Fr    2Q    18KW    Arzt");
}

TEST(ZeilenBearbeiten, ACutRowKeepsOnlyItsHiddenCells) {
    EXPECT_EQ(geleerteZeile(kZeile), "\t\t\t\t\t\t3\t\t2025-05-0210:00\t02.05.2025");
    EXPECT_EQ(geleerteZeile("2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt"), "\t\t\t\t\t");
    EXPECT_EQ(geleerteZeile("nur\tzwei"), "\t\t\t\t\t");
    EXPECT_EQ(geleerteZeile("a\tb\tc\td\te\tf\t"), "\t\t\t\t\t\t");
}

TEST(ZeilenBearbeiten, APreviewOver600CharactersKeepsItsFirst400AndLast200) {
    struct Fall {
        std::size_t laenge;
        bool gekuerzt;
    };
    for (const Fall& f : {Fall{600, false}, Fall{601, true}, Fall{5000, true}}) {
        // Umlauts count as one character each.
        std::string text;
        for (std::size_t i = 0; i < f.laenge; ++i) {
            text += i < 400 ? "ä" : (i + 200 >= f.laenge ? "z" : "m");
        }
        const std::string k = vorschauKuerzen(text);
        if (!f.gekuerzt) {
            EXPECT_EQ(k, text);
            continue;
        }
        std::string erwartet;
        for (int i = 0; i < 400; ++i) {
            erwartet += "ä";
        }
        erwartet += "\r\n.......\r\n" + std::string(200, 'z');
        EXPECT_EQ(k, erwartet) << f.laenge;
        EXPECT_EQ(common::utf8::length(k), 611u);
    }
}

TEST(ZeilenBearbeiten, CutRowsAreMatchedAsWholeRowsOnceForEachCut) {
    Schnittmenge s;
    s.hinzufuegen("2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt Termin\t\t\t\t");
    s.hinzufuegen("2025-05-03\t09:00\tSa\t2Q\t18KW\tMarkt");
    s.hinzufuegen("2025-05-03\t09:00\tSa\t2Q\t18KW\tMarkt\t1");
    // A row whose text is part of a cut row's text is another row.
    EXPECT_FALSE(s.nehmen("2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt"));
    EXPECT_FALSE(s.nehmen("2025-05-02\t10:00\tFr\t2Q\t18KW\tTermin"));
    // The hidden cells do not count.
    EXPECT_TRUE(s.nehmen("2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt Termin\t5\t\t2025-05-02\t"));
    EXPECT_FALSE(s.nehmen("2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt Termin"));
    // Cut twice, found twice, then no more.
    EXPECT_TRUE(s.nehmen("2025-05-03\t09:00\tSa\t2Q\t18KW\tMarkt"));
    EXPECT_TRUE(s.nehmen("2025-05-03\t09:00\tSa\t2Q\t18KW\tMarkt"));
    EXPECT_FALSE(s.nehmen("2025-05-03\t09:00\tSa\t2Q\t18KW\tMarkt"));
    EXPECT_TRUE(s.leer());
}

}  // namespace
