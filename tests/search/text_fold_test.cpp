#include "zudevav/search/text_fold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "common/case_fold.h"
#include "common/cp1252.h"

namespace {

using namespace zudevav::suche;

// Random texts from ASCII (with the letters' neighbours @ [ ` {), TABs, German letters and
// malformed bytes: the fast folding must agree with the system's toLower.
TEST(TextFold, AgreesWithTheSystemsLowerCasing) {
    const char* teile[] = {"A", "Z", "a", "z", "@", "[",    "`",    "{",        "\t",         " ",         "Ä",
                           "ö", "ß", "Ÿ", "Š", "€", "\xC3", "\xFF", "\xE2\x82", "ArztTERMIN", "0123456789"};
    std::mt19937 zufall(5);
    for (int runde = 0; runde < 2000; ++runde) {
        std::string text;
        const int laenge = static_cast<int>(zufall() % 40);
        for (int i = 0; i < laenge; ++i) {
            text += teile[zufall() % std::size(teile)];
        }
        std::string gefaltet;
        foldUtf8(text, gefaltet);
        ASSERT_EQ(gefaltet, common::toLower(text)) << text;

        std::string ohneTab = text;
        ohneTab.erase(std::remove(ohneTab.begin(), ohneTab.end(), '\t'), ohneTab.end());
        std::string zellen;
        appendFoldedUtf8WithoutTabs(text, zellen);
        ASSERT_EQ(zellen, common::toLower(ohneTab)) << text;

        std::string bytes = common::cp1252::encode(common::cp1252::decode(text));
        std::string cp;
        foldCp1252(bytes, cp);
        ASSERT_EQ(common::cp1252::decode(cp), common::toLower(common::cp1252::decode(bytes))) << text;
    }
}

TEST(TextFold, CellsStopAtTheGivenTab) {
    std::string out = "x";
    const std::string joined = "2024-05-01\t10:00\tMi\t2Q\t18KW\tZahnARZT Müller\t\tRANG\t\t";
    const std::size_t ende = appendFoldedCells(joined, 7, out);
    EXPECT_EQ(out, "x2024-05-0110:00mi2q18kwzahnarzt müller");
    EXPECT_EQ(joined.substr(ende + 1, 4), "RANG");
}

TEST(TextFold, CountsAndReplacesWithoutOverlap) {
    EXPECT_EQ(countOccurrences("aaaa", "aa"), 2u);
    EXPECT_EQ(countOccurrences("abc", ""), 0u);
    EXPECT_EQ(replaceAll("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(findAsciiNoCase("xx</BoDy >", "</body"), 2u);
    EXPECT_EQ(findAsciiNoCase(std::string(1000, 'b') + "<B", "<body"), std::string::npos);
}

TEST(TextFold, FindsWindowsBytesWithoutRegardToCase) {
    using zudevav::suche::findCp1252NoCase;
    // Needles lower-cased as foldCp1252 does; the anchor is the needle's rarest letter, so a place
    // is checked from the needle's start, wherever the anchor stands.
    const std::string text =
        "Arzt arzT \xC4RZTIN Zahnarzt \xDC"
        "bel";
    EXPECT_EQ(findCp1252NoCase(text, "arzt"), 0u);
    EXPECT_EQ(findCp1252NoCase(text, "arzt", 1), 5u);
    EXPECT_EQ(findCp1252NoCase(text, "\xE4rztin"), 10u);
    EXPECT_EQ(findCp1252NoCase(text, "nar"), 20u);
    EXPECT_EQ(findCp1252NoCase(text,
                               "\xFC"
                               "bel"),
              26u);
    EXPECT_EQ(findCp1252NoCase(text, "arztx"), std::string::npos);
    EXPECT_EQ(findCp1252NoCase(text, "zt", 27), std::string::npos);
    EXPECT_EQ(findCp1252NoCase(text, "", 3), 3u);
    std::vector<std::size_t> alle;
    zudevav::suche::eachCp1252NoCase(text, "rzt", 0, [&alle](std::size_t at) {
        alle.push_back(at);
        return true;
    });
    EXPECT_EQ(alle, (std::vector<std::size_t>{1, 6, 11, 22}));
}

}  // namespace
