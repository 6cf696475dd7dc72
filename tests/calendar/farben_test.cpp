/*
 * Tests the colour helpers and the farben.txt file. Farbcode writes an Rgb as three
 * three-character decimal fields padded with 'x', Hexcode writes six upper-case hex digits, and
 * FarbcodeLesen reads a code back, keeping each field within 0..255. FarbenLaden fills six colour
 * roles and a picture entry from farben.txt and keeps the standard colours for anything the file
 * doesn't reach. FarbenSpeichern writes those seven entries as CRLF lines that load back the same.
 * Helligkeit and HelligkeitAendern move all three channels of a colour together, stopping at 0 and
 * 255.
 */
#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "zudevav/calendar/farben.h"

namespace {

using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;
using namespace zudevav;

TEST(Farbcode, PaddedDecimalsAndUpperCaseHex) {
    struct Fall {
        Rgb farbe;
        const char* code;
        const char* hex;
    };
    // For example, {31, 11, 143} pads to "x31", "x11" and "143", and in hex to 1F, 0B and 8F.
    for (const Fall f : {Fall{{31, 11, 143}, "x31x11143", "1F0B8F"}, Fall{{255, 255, 0}, "255255xx0", "FFFF00"},
                         Fall{{0, 0, 0}, "xx0xx0xx0", "000000"}, Fall{{0, 175, 175}, "xx0175175", "00AFAF"}}) {
        EXPECT_EQ(Farbcode(f.farbe), f.code);
        EXPECT_EQ(Hexcode(f.farbe), f.hex);
        EXPECT_EQ(FarbcodeLesen(f.code), f.farbe);
    }
    // A damaged code reads within 0..255.
    EXPECT_EQ(FarbcodeLesen("999abc"), (Rgb{255, 0, 0}));
}

TEST(FarbenLaden, AMissingFileGivesTheStandard) {
    TempDir dir;
    // Without a farben.txt every role keeps its standard colour, and bild holds the text "kein
    // Bildhintergrund".
    const Farben f = FarbenLaden(dir.path());
    EXPECT_EQ(f.hex(kMonatTitel), "FFFF00");
    EXPECT_EQ(f.hex(kMonatTitelHintergrund), "1F0B8F");
    EXPECT_EQ(f.hex(kTageText), "000000");
    EXPECT_EQ(f.hex(kTageTextHintergrund), "FFFFFF");
    EXPECT_EQ(f.hex(kFeiertage), "0000FF");
    EXPECT_EQ(f.hex(kSeiteHintergrund), "1F0B8F");
    EXPECT_EQ(f.bild, "kein Bildhintergrund");
}

TEST(FarbenLaden, AnEmptyLineStartsAgainAtTheFirstRole) {
    TempDir dir;
    // The fourth line follows an empty third one: it is role 1 again, and so on.
    writeBytes(dir / "farben.txt", "xx0xx0xx0\r\n255xx0xx0\r\n\r\nxx0xx0255\r\nxx0255xx0\r\n");
    const Farben f = FarbenLaden(dir.path());
    // Lines four and five overwrite roles 1 and 2, which the first two lines had already set.
    EXPECT_EQ(f.farbcode[kMonatTitel], "xx0xx0255");
    EXPECT_EQ(f.farbcode[kMonatTitelHintergrund], "xx0255xx0");
    EXPECT_EQ(f.farbcode[kTageText], "xx0xx0xx0");  // not reached: standard
}

TEST(FarbenLaden, AfterThePictureEntryTheNextLineIsRoleOne) {
    TempDir dir;
    // Six role lines come first, then the picture path; the eighth line wraps around to role 1.
    writeBytes(dir / "farben.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n/bild.bmp\r\nxx0xx0255\r\n");
    const Farben f = FarbenLaden(dir.path());
    EXPECT_EQ(f.bild, "/bild.bmp");
    EXPECT_EQ(f.farbcode[kMonatTitel], "xx0xx0255");
    // A role value such as "6" is stored as it was read, without any check.
    EXPECT_EQ(f.farbcode[kSeiteHintergrund], "6");
}

TEST(FarbenSpeichern, SevenLinesThatLoadBackTheSame) {
    TempDir dir;
    Farben f = StandardFarben();
    f.farbcode[kFeiertage] = Farbcode({200, 150, 100});
    f.bild = "";
    ASSERT_TRUE(FarbenSpeichern(dir.path(), f));
    // Six codes in role order, then the empty picture entry, each line ending in CRLF.
    EXPECT_EQ(readBytes(dir / "farben.txt"),
              "255255xx0\r\nx31x11143\r\nxx0xx0xx0\r\n255255255\r\n200150100\r\nx31x11143\r\n\r\n");
    EXPECT_EQ(FarbenLaden(dir.path()).farbcode, f.farbcode);
    // A missing folder still counts as success, but nothing is written and the folder is not
    // created.
    EXPECT_TRUE(FarbenSpeichern(dir / "fehlt", f));  // no folder: nothing written
    EXPECT_FALSE(std::filesystem::exists(dir / "fehlt"));
}

TEST(Helligkeit, SliderPositionAndMovingIt) {
    EXPECT_EQ(Helligkeit({10, 200, 100}), 100);
    // The step is added to every channel and each result is kept within 0..255: 200 + 100 stops at
    // 255, and 10 - 20 stops at 0.
    EXPECT_EQ(HelligkeitAendern({10, 200, 100}, 50), (Rgb{60, 250, 150}));
    EXPECT_EQ(HelligkeitAendern({10, 200, 100}, 100), (Rgb{110, 255, 200}));
    EXPECT_EQ(HelligkeitAendern({10, 200, 100}, -20), (Rgb{0, 180, 80}));
}

}  // namespace
