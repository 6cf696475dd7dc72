/*
 * Tests the text helpers: counting, cutting and searching UTF-8 text by characters, converting to
 * and from Windows-1252, folding case, and percent-encoding file paths. Positions returned by the
 * find functions start at 1, with 0 meaning not found.
 */
#include <gtest/gtest.h>

#include "common/case_fold.h"
#include "common/cp1252.h"
#include "common/percent_escape.h"
#include "common/utf8.h"

namespace {

using namespace common;

TEST(Utf8, CountsCutsAndFindsByCharacters) {
    const std::string s = "Grüße aus Köln";
    // 14 characters, although ü, ß and ö take two bytes each (17 bytes).
    EXPECT_EQ(utf8::length(s), 14u);
    EXPECT_EQ(utf8::left(s, 5), "Grüße");
    EXPECT_EQ(utf8::right(s, 4), "Köln");
    EXPECT_EQ(utf8::mid(s, 3, 3), "üße");
    EXPECT_EQ(utf8::mid(s, 11), "Köln");
    // "Köln" starts at character 11. Searching for "ö" from character 13 starts past the ö at 12,
    // so the result is 0. A start beyond the text also gives 0, while an empty needle at start 2
    // gives 2.
    EXPECT_EQ(utf8::find(s, "Köln"), 11u);
    EXPECT_EQ(utf8::find(s, "ö", 13), 0u);
    EXPECT_EQ(utf8::find(s, "x"), 0u);
    EXPECT_EQ(utf8::find("", ""), 0u);
    EXPECT_EQ(utf8::find("abc", "", 2), 2u);
    EXPECT_EQ(utf8::find("abc", "a", 9), 0u);
    // The first 4 characters "Grüß" take 6 bytes, because ü and ß are two bytes each; charIndex
    // maps byte 6 back to character 4.
    EXPECT_EQ(utf8::byteOffset(s, 4), 6u);
    EXPECT_EQ(utf8::charIndex(s, 6), 4u);
}

TEST(Utf8, MalformedBytesCountAsOneCharacterEach) {
    // 0xFF is never valid, and 0xC3 is followed by 'b' rather than a continuation byte, so each
    // counts as one character: 4 in all.
    const std::string s =
        "a\xFF\xC3"
        "b";
    EXPECT_EQ(utf8::length(s), 4u);
    EXPECT_EQ(utf8::left(s, 2), "a\xFF");
}

TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const std::string decoded = cp1252::decode(all);
    EXPECT_EQ(cp1252::encode(decoded), all);
    // Every byte, control and unassigned ones included, decodes to exactly one character.
    EXPECT_EQ(utf8::length(decoded), 256u);
}

TEST(Cp1252, MapsTheSpecialBytesAndTheUnassignedOnes) {
    EXPECT_EQ(cp1252::decode("\x80"), "€");
    EXPECT_EQ(cp1252::decode("\xE4\xF6\xFC\xDF"), "äöüß");
    EXPECT_EQ(cp1252::decode("\x84\x93"), "„“");
    // The five bytes unassigned in Windows-1252 decode to the code point of the same number, which
    // lets every byte round-trip.
    for (const unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(cp1252::toUnicode(b), static_cast<char32_t>(b));
    }
    EXPECT_EQ(cp1252::encode("Grüße €"),
              "Gr\xFC\xDF"
              "e \x80");
}

TEST(Cp1252, CharactersWithoutAByteBecomeQuestionMarks) {
    // A character with no Windows-1252 byte becomes '?', and so does a UTF-8 sequence cut off at
    // the end.
    EXPECT_EQ(cp1252::encode("a\u4E2Db"), "a?b");
    EXPECT_EQ(cp1252::encode("a\xC3"), "a?");
}

// The lower-case byte of every Windows-1252 letter.
int expectedLower(int b) {
    // A–Z and 0xC0–0xDE lower-case by adding 0x20, except 0xD7, which is not a letter. 0x8A, 0x8C
    // and 0x8E lower-case by adding 0x10, and 0x9F pairs with 0xFF.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
        return b + 0x20;
    }
    switch (b) {
        case 0x8A:
        case 0x8C:
        case 0x8E:
            return b + 0x10;
        case 0x9F:
            return 0xFF;
        default:
            return b;
    }
}

TEST(CaseFold, FoldsEveryWindows1252Letter) {
    for (int b = 0; b < 256; ++b) {
        const std::string upper = cp1252::decode(std::string(1, static_cast<char>(b)));
        const std::string lower = cp1252::decode(std::string(1, static_cast<char>(expectedLower(b))));
        EXPECT_EQ(toLower(upper), lower) << "byte " << b;
        if (expectedLower(b) != b) {
            EXPECT_EQ(toUpper(lower), upper) << "byte " << b;
        }
    }
    // ß has no upper-case form in Windows-1252, so it stays unchanged both ways.
    EXPECT_EQ(toLower("ß"), "ß");
    EXPECT_EQ(toUpper("ß"), "ß");
}

TEST(CaseFold, ComparesAndFindsIgnoringCase) {
    EXPECT_TRUE(equalsIgnoreCase("ÄRZTIN Müller", "ärztin MÜLLER"));
    EXPECT_FALSE(equalsIgnoreCase("Arzt", "Arzttermin"));
    // "Termin beim " is 12 characters, so "ÄRZT" is found at character 13.
    EXPECT_EQ(findIgnoreCase("Termin beim ÄRZT", "ärzt"), 13u);
    EXPECT_TRUE(containsIgnoreCase("KRANKENHAUS Süd", "krankenhaus"));
}

TEST(PercentEscape, AFileAddressNamesThePathsBytesAndIsOneWord) {
    // Every byte other than letters, digits, '/', '-', '_', '.' and '~' is encoded, including both
    // UTF-8 bytes of ü, the space, quotes, '#', '%', '&', '=' and '?'. The URL thus stays one
    // word.
    EXPECT_EQ(fileUrl("/home/a b/K\xC3\xBC"
                      "che \"x\"'<y>#1%&=?.txt"),
              "file:///home/a%20b/K%C3%BCche%20%22x%22%27%3Cy%3E%231%25%26%3D%3F.txt");
    EXPECT_EQ(fileUrl("/d/kalender-2025_neu.htm~"), "file:///d/kalender-2025_neu.htm~");
    EXPECT_EQ(percentDecodeBytes(percentEncodePath("/a b/\xC3\xA4\t")), "/a b/\xC3\xA4\t");
}

}  // namespace
