// The note's RTF reader and writer: files of other word processors, bad input, round trips.
#include <gtest/gtest.h>

#include <string>

#include "notepad/rtf/document.h"
#include "notepad/rtf/reader.h"
#include "notepad/rtf/writer.h"

namespace notepad::rtf {
namespace {

Document read(const std::string& rtf) {
    auto doc = readRtf(rtf);
    EXPECT_TRUE(doc.has_value());
    return doc ? *doc : Document{};
}

// A note as a word processor writes it: header, tables, a generator destination, formats.
constexpr const char* kWordProcessorNote =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1031"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset0 Times New Roman{\\*\\panose 02020603}"
    ";}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "{\\*\\generator Riched20 10.0.19041}{\\info{\\author Anna}}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\qc\\f0\\fs32\\lang7 Titel\\par\r\n"
    "\\pard\\fs22 Ein \\b fetter\\b0 , ein \\i schr\\'e4ger\\i0  und ein \\ul unterstrichener\\ulnone  Teil.\\par\r\n"
    "\\cf1 Rot\\cf0 , \\f1\\fs28 gr\\'f6\\'dfer\\f0\\fs22 , \\strike weg\\strike0 , \\highlight2 markiert\\highlight0 "
    ".\\par\r\n"
    "}\r\n";

TEST(RtfReader, ReadsTextFormatsAndParagraphsOfAWordProcessorNote) {
    const Document doc = read(kWordProcessorNote);
    ASSERT_EQ(doc.paragraphs.size(), 3u);
    EXPECT_EQ(plainText(doc),
              "Titel\nEin fetter, ein schräger und ein unterstrichener Teil.\nRot, größer, weg, markiert.");
    EXPECT_EQ(doc.paragraphs[0].align, Align::Center);
    EXPECT_EQ(doc.paragraphs[1].align, Align::Left);
    EXPECT_EQ(doc.paragraphs[0].spans[0].format.size, 16);
    EXPECT_EQ(doc.paragraphs[0].spans[0].format.font, "Arial");
    const auto& p1 = doc.paragraphs[1].spans;
    ASSERT_EQ(p1.size(), 7u);
    EXPECT_EQ(p1[1].text, "fetter");
    EXPECT_TRUE(p1[1].format.bold);
    EXPECT_EQ(p1[3].text, "schräger");
    EXPECT_TRUE(p1[3].format.italic);
    EXPECT_EQ(p1[5].text, "unterstrichener");
    EXPECT_TRUE(p1[5].format.underline);
    EXPECT_EQ(p1[0].format.size, 11);
    const auto& p2 = doc.paragraphs[2].spans;
    EXPECT_EQ(p2[0].text, "Rot");
    EXPECT_EQ(p2[0].format.color, common::rgb(255, 0, 0));
    EXPECT_FALSE(p2[1].format.color.has_value());
    EXPECT_EQ(p2[2].text, "größer");
    EXPECT_EQ(p2[2].format.font, "Times New Roman");
    EXPECT_EQ(p2[2].format.size, 14);
    EXPECT_TRUE(p2[4].format.strike);
    EXPECT_EQ(p2[6].text, "markiert");
    EXPECT_EQ(p2[6].format.highlight, common::rgb(0, 0, 255));
}

struct TextCase {
    const char* rtf;
    const char* text;
};

class RtfText : public testing::TestWithParam<TextCase> {};

TEST_P(RtfText, ReadsTheText) {
    EXPECT_EQ(plainText(read(GetParam().rtf)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfText,
    testing::Values(
        // Escapes, tab, line break and the characters given by control words.
        TextCase{"{\\rtf1 a\\{b\\}c\\\\d\\tab e\\line f\\emdash\\~g}", "a{b}c\\d\te\nf\u2014\u00A0g"},
        // \uN with its fallback skipped, \uc2 skipping two, negative values, a surrogate pair.
        TextCase{"{\\rtf1 \\u8364?x\\uc2\\u8364\\'80\\'80y\\uc1\\u-4064?\\u-10179?\\u-8704?}", "€x€y\uF020😀"},
        // The fallback counts a control word as one character and ends at a group.
        TextCase{"{\\rtf1\\uc3 \\u246{ab}c}", "öabc"},
        // Another code page, and a font's character set.
        TextCase{"{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", "При"},
        TextCase{"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset238 Arial CE;}}\\f1 \\'9a\\f0 \\'9a}", "šš"},
        // Unknown words and "\*" destinations are skipped; fields show their result.
        TextCase{"{\\rtf1\\foo12 a{\\*\\unknown b}{\\*\\bkmkstart x}c{\\field{\\*\\fldinst HYPERLINK}{\\fldrslt "
                 "Link}}}",
                 "acLink"},
        TextCase{"{\\rtf1 {\\pict\\wmetafile8 0102}{\\stylesheet{\\s0 Normal;}}Text\\bin3 {}}x}", "Textx"},
        // Line ends in the file are no text; a control symbol newline is a paragraph.
        TextCase{"{\\rtf1 a\r\nb\\\r\nc}", "ab\nc"},
        // What comes after the document's group is not read; an unclosed group ends with the input.
        TextCase{"{\\rtf1 a}b", "a"}, TextCase{"{\\rtf1 a{\\b b", "ab"}));

TEST(RtfReader, NoRtfIsNotReadAsRtfAndOpensAsPlainText) {
    EXPECT_FALSE(readRtf("Hallo {\\rtf1 x}").has_value());
    EXPECT_TRUE(isRtf(" \r\n{\\rtf1 x}"));
    EXPECT_EQ(plainText(readNote("Zeile 1\r\nK\xe4se\rEnde")), "Zeile 1\nKäse\nEnde");
    EXPECT_EQ(plainText(readNote("K\xc3\xa4se")), "Käse");
}

TEST(RtfReader, DeepNestingAndHugeParametersStayBounded) {
    std::string deep = "{\\rtf1 a";
    for (int i = 0; i < 100000; ++i) {
        deep += "{\\b x";
    }
    deep += "}";
    const Document doc = read(deep);
    // The groups beyond the depth limit are dropped with their text.
    EXPECT_EQ(plainText(doc).size(), static_cast<std::size_t>(kMaxDepth));
    EXPECT_EQ(plainText(read("{\\rtf1\\fs-99999999999 a\\cf4294967297 b\\u99999999999999999999 c d}")), "ab\uFFFD d");
    EXPECT_EQ(plainText(read("{\\rtf1\\uc99999999999 \\u65 0123456789abcdefXY}")), "AXY");
}

Document sample() {
    Document doc;
    doc.paragraphs.clear();
    CharFormat plain{"Arial", 12};
    CharFormat fett = plain;
    fett.bold = true;
    fett.color = common::rgb(31, 11, 143);
    CharFormat rest{"Liberation Serif", 9.5, false, true, true, true, common::rgb(1, 2, 3), common::rgb(255, 255, 0)};
    doc.paragraphs.push_back(Paragraph{Align::Center, {Span{"Überschrift {1}\\", fett}}});
    doc.paragraphs.push_back(Paragraph{Align::Left, {}});
    doc.paragraphs.push_back(
        Paragraph{Align::Right, {Span{"a\tb\u2028c ", plain}, Span{"€ ✓ 😀 Ω", rest}, Span{" 12", plain}}});
    doc.paragraphs.push_back(Paragraph{Align::Justify, {Span{"Ende", plain}}});
    return doc;
}

TEST(RtfWriter, WhatItWritesReadsBackTheSame) {
    const Document doc = sample();
    const std::string rtf = writeRtf(doc);
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0", 0), 0u);
    EXPECT_NE(rtf.find("\\'dcberschrift \\{1\\}\\\\"), std::string::npos);
    EXPECT_NE(rtf.find("\\u10003?"), std::string::npos);
    EXPECT_EQ(read(rtf), doc);
    // Only ASCII in the file.
    for (const char c : rtf) {
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    }
}

TEST(RtfWriter, AFontNameOutsideTheCodePageReadsBackTheSame) {
    // The writer gives such a name as \\uN? in the font table; the reader takes it back.
    Document doc;
    doc.paragraphs[0].spans.push_back(Span{"Привет", CharFormat{"Кириллица Sans", 11}});
    doc.paragraphs[0].spans.push_back(Span{" und", CharFormat{"Arial", 11}});
    const std::string rtf = writeRtf(doc);
    EXPECT_NE(rtf.find("\\u1050?"), std::string::npos) << rtf;
    EXPECT_EQ(read(rtf), doc);
    EXPECT_EQ(
        read("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 \\u1050?\\'e8 A;}}\\f0 x}").paragraphs[0].spans[0].format.font,
        "Ки A");
}

TEST(RtfWriter, FaceNamesTheFontTableCannotHoldAreWrittenAsTheyReadBack) {
    struct Fall {
        std::string face;
        std::string gelesen;
    };
    for (const Fall& f : {Fall{" ", "Arial"}, Fall{"A;B", "AB"}, Fall{"\x01X ", "X"}, Fall{"", "Arial"}}) {
        Document doc;
        doc.paragraphs[0].spans.push_back(Span{"x", CharFormat{f.face, 11}});
        const Document einmal = read(writeRtf(doc, WriteDefaults{"Arial", 12}));
        EXPECT_EQ(einmal.paragraphs[0].spans.at(0).format.font, f.gelesen) << f.face;
        EXPECT_EQ(read(writeRtf(einmal, WriteDefaults{"Arial", 12})), einmal) << f.face;
    }
}

TEST(RtfWriter, EmptyAndEndingWithAnEmptyParagraphRoundTrip) {
    for (const std::string text : {"", "a\n", "\n\n", "x"}) {
        const Document doc = fromPlainText(text, CharFormat{"Arial", 12});
        EXPECT_EQ(plainText(read(writeRtf(doc))), text);
    }
}

TEST(RtfDocument, FormatsApplyToARangeAcrossParagraphs) {
    Document doc = fromPlainText("abc\ndef", CharFormat{"Arial", 12});
    CharFormat bold;
    bold.bold = true;
    FormatMask mask;
    mask.bold = true;
    applyFormat(doc, 1, 4, bold, mask);  // "bc", the paragraph end, "d"
    ASSERT_EQ(doc.paragraphs[0].spans.size(), 2u);
    EXPECT_EQ(doc.paragraphs[0].spans[1].text, "bc");
    EXPECT_TRUE(doc.paragraphs[0].spans[1].format.bold);
    EXPECT_EQ(doc.paragraphs[0].spans[1].format.font, "Arial");
    EXPECT_EQ(doc.paragraphs[1].spans[0].text, "d");
    EXPECT_TRUE(doc.paragraphs[1].spans[0].format.bold);
    EXPECT_FALSE(doc.paragraphs[1].spans[1].format.bold);
    insertText(doc, 3, "X\nY");
    EXPECT_EQ(plainText(doc), "abcX\nY\ndef");
    EXPECT_TRUE(doc.paragraphs[0].spans.back().format.bold);  // typing continues the format before
    EXPECT_EQ(visibleCharacters(doc), 8u);
    EXPECT_EQ(editorLength(doc), 10u);
}

}  // namespace
}  // namespace notepad::rtf
