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

        // The first k cells only: the text up to the k-th TAB, and that TAB's position.
        for (std::size_t k = 1; k <= 4; ++k) {
            std::size_t ende = 0;
            for (std::size_t tabs = 0; ende < text.size(); ++ende) {
                if (text[ende] == '\t' && ++tabs == k) {
                    break;
                }
            }
            std::string vorne = text.substr(0, ende);
            vorne.erase(std::remove(vorne.begin(), vorne.end(), '\t'), vorne.end());
            std::string erste;
            ASSERT_EQ(appendFoldedCells(text, k, erste), ende) << text;
            ASSERT_EQ(erste, common::toLower(vorne)) << k << " " << text;
        }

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

// Random short texts and needles from few letters, so that first and last bytes often fit where
// the middle does not: the search must agree with the standard one at every length and place.
TEST(TextFold, ContainsAgreesWithTheStandardSearch) {
    std::mt19937 zufall(9);
    const std::string buchstaben = "aab\xC3\xA4";
    auto zufallstext = [&](std::size_t laenge) {
        std::string t;
        for (std::size_t i = 0; i < laenge; ++i) {
            t += buchstaben[zufall() % buchstaben.size()];
        }
        return t;
    };
    for (int runde = 0; runde < 20000; ++runde) {
        const std::string text = zufallstext(zufall() % 40);
        const std::string wort = zufallstext(zufall() % 7);
        ASSERT_EQ(contains(text, wort), text.find(wort) != std::string::npos) << text << " / " << wort;
    }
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
