/*
 * Tests SeitenMarkierer, which is fed a page one line at a time through zeile(), finished with
 * ende() and read back with text(). The copy it yields has every match of the search words wrapped
 * in a numbered anchor mark, a header after the body tag's line and a footer before the closing
 * body tag. The helpers kopf and markiere build the header data and keep that call order. Separate
 * cases check markierwoerter's word forms, escaping in kopftext, pages without a body, words
 * without case, empty words, single-byte pages and the size limit given as the last constructor
 * argument.
 */
#include "zudevav/search/seiten_markierer.h"

#include <gtest/gtest.h>

#include "common/html_page.h"

namespace {

using zudevav::suche::Kopfangaben;
using zudevav::suche::markierwoerter;
using zudevav::suche::Seitenkodierung;
using zudevav::suche::SeitenMarkierer;

// Only the search text varies, so an expected header can be rebuilt with kopftext(kopf(...)) from
// the same values.
Kopfangaben kopf(const std::string& suchtextHtml = "s") {
    return {suchtextHtml, "/d/suche.htm", "/d/seite.htm", "Fr 02.05.2025 09:05", "Zindor"};
}

// Feeds the lines and returns the copy.
std::string markiere(SeitenMarkierer& m, std::initializer_list<std::string_view> zeilen) {
    // Lines are passed without their line ends, and the expected copies show "\r\n" added after
    // each one.
    for (const auto z : zeilen) {
        m.zeile(z);
    }
    // ende() comes before text() because a page read as a single line only gets its marks and
    // footer once ende() runs.
    m.ende();
    return m.text();
}

// Turning each word into a (gross, klein) pair lets EXPECT_EQ compare whole results against brace
// lists.
std::vector<std::pair<std::string, std::string>> formen(const std::string& suchtext) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& w : markierwoerter(suchtext)) {
        out.emplace_back(w.gross, w.klein);
    }
    return out;
}

TEST(Markierwoerter, CapitalisedAndLowerFormOfEachWordOrQuotedPhrase) {
    using F = std::vector<std::pair<std::string, std::string>>;
    // Each plain word gets a capitalised and a lower form, whatever case it was typed in.
    EXPECT_EQ(formen("Arzt termin"), (F{{"Arzt", "arzt"}, {"Termin", "termin"}}));
    // A quoted phrase stays one entry, and only its first letter is changed.
    EXPECT_EQ(formen("\"Zahn arzt\""), (F{{"Zahn arzt", "zahn arzt"}}));
    // "übel" gives "Übel", so the capital form also works on a first letter that takes two bytes.
    EXPECT_EQ(formen("arzt \"Zahn arzt\" übel"), (F{{"arzt", "arzt"}, {"Zahn arzt", "zahn arzt"}, {"Übel", "übel"}}));
    // Two spaces give three empty pairs, so every space splits and empty words are kept; the "   "
    // marker case shows they mark nothing.
    EXPECT_EQ(formen("  "), (F{{"", ""}, {"", ""}, {"", ""}}));
}

TEST(SeitenMarkierer, MarksEveryWordWithOneAnchorPerLineAndChainsThem) {
    // 1 << 20 is a size limit of 1 MiB, far above this page.
    SeitenMarkierer m("arzt", Seitenkodierung::Cp1252, kopf("arzt"), 1 << 20);
    const std::string kopie = markiere(m, {"<body>", "Arzt und arzt", "nichts", "Zahnarzt</body>"});
    // Three hits: "Arzt", "arzt" and the "arzt" inside "Zahnarzt"; "nichts" has none.
    EXPECT_EQ(m.treffer(), 3u);
    // The header is followed directly by the next line (the rest of the body tag's line goes first).
    EXPECT_EQ(kopie, "<body>\r\n" + common::encodePageCp1252(zudevav::suche::kopftext(kopf("arzt"))) +
                         zudevav::suche::marke(1, "Arzt") + " und " + zudevav::suche::marke(1, "arzt") + "\r\n" +
                         "nichts\r\n" + "Zahn" + zudevav::suche::marke(2, "arzt") +
                         zudevav::suche::fusstext(2, "arzt") + "</body></td></tr></table>\r\n");
    // The last anchor, suchen003, links to suchen000, so the chain of marks leads back to the
    // start.
    EXPECT_NE(kopie.find("<a name=suchen003></a><b style=color:black;background-color:yellow><a href=#suchen000"),
              std::string::npos);
}

TEST(SeitenMarkierer, TheHeaderShowsThePathsAsText) {
    Kopfangaben k = kopf();
    // Characters that have a meaning in HTML show how the paths are escaped in the header.
    k.ziel = "/a<b>/suche.htm";
    k.quelle = "/x&y/<script>s.htm";
    const std::string h = zudevav::suche::kopftext(k);
    EXPECT_NE(h.find("<br>Datei: /a&lt;b&gt;/suche.htm\r\n<br>Kopie von: /x&amp;y/&lt;script&gt;s.htm<br>"),
              std::string::npos);
    EXPECT_EQ(h.find("<script>"), std::string::npos);
}

TEST(SeitenMarkierer, APageWithoutBodyIsCopiedUnmarked) {
    SeitenMarkierer m("arzt", Seitenkodierung::Cp1252, kopf(), 1 << 20);
    // Without a body tag, no header or footer is added and each line is copied with "\r\n".
    EXPECT_EQ(markiere(m, {"<html>Arzt", "arzt</html>"}), "<html>Arzt\r\narzt</html>\r\n");
    EXPECT_EQ(m.treffer(), 0u);
    EXPECT_FALSE(m.koerperGefunden());
}

TEST(SeitenMarkierer, TheRestOfTheBodyLineIsMarkedEvenWithoutAnotherLine) {
    // A page whose lines end in LF alone is read as one line.
    SeitenMarkierer m("arzt", Seitenkodierung::Cp1252, kopf(), 1 << 20);
    const std::string kopie = markiere(m, {"<html><body>\nArzt\n</body></html>"});
    EXPECT_EQ(m.treffer(), 1u);
    EXPECT_NE(kopie.find(zudevav::suche::marke(1, "Arzt")), std::string::npos);
    EXPECT_NE(kopie.find("Anfang: "), std::string::npos);
    // The 27 characters are "</html>" plus the footer's "</td></tr></table>" and "\r\n", so the
    // footer closes the table the header opened.
    EXPECT_EQ(kopie.substr(kopie.size() - 27), "</html></td></tr></table>\r\n");
}

TEST(SeitenMarkierer, AWordWithoutCaseIsMarkedOnceNotInsideItsOwnMark) {
    SeitenMarkierer m("2025", Seitenkodierung::Cp1252, kopf(), 1 << 20);
    const std::string kopie = markiere(m, {"<body>", "Jahr 2025"});
    // "2025" has the same upper and lower form, yet only one mark appears, so the second form is
    // not found again inside the first mark.
    EXPECT_EQ(kopie.substr(kopie.find("Jahr")), "Jahr " + zudevav::suche::marke(1, "2025") + "\r\n");
}

TEST(SeitenMarkierer, EmptyWordsMarkNothing) {
    SeitenMarkierer m("   ", Seitenkodierung::Cp1252, kopf(), 1 << 20);
    const std::string kopie = markiere(m, {"<body>", "Text"});
    EXPECT_EQ(m.treffer(), 0u);
    // With nothing to mark, the copy ends in the last line unchanged.
    EXPECT_EQ(kopie.substr(kopie.size() - 6), "Text\r\n");
}

TEST(SeitenMarkierer, WindowsPagesMatchUmlautsByteForByte) {
    SeitenMarkierer m("müll", Seitenkodierung::Cp1252, kopf(), 1 << 20);
    // The search word is given in UTF-8, but the page holds single bytes; both cases still match,
    // giving 2 hits.
    const std::string kopie = markiere(m, {"<body>", "M\xFCll und m\xFCll"});
    EXPECT_EQ(m.treffer(), 2u);
    EXPECT_NE(kopie.find(zudevav::suche::marke(1, "M\xFCll")), std::string::npos);
    EXPECT_NE(kopie.find("Anf\xFChrungszeichen"), std::string::npos);  // the header in the page's code
}

TEST(SeitenMarkierer, RepeatedShortWordsStopAtTheSizeLimit) {
    // Each one-letter word also marks inside the marks of the words before it.
    const std::string zeile(2000, 'a');
    SeitenMarkierer m("a e i o r t", Seitenkodierung::Cp1252, kopf(), 8 << 20);
    const std::string kopie = markiere(m, {"<body>", zeile});
    EXPECT_TRUE(m.gekuerzt());
    // The copy may pass the limit by a bounded amount; the test allows 10000 bytes.
    EXPECT_LE(kopie.size(), (8u << 20) + 10000u);
    // Every "a" in the line gets at least one mark before the copy is cut.
    EXPECT_GE(m.treffer(), 2000u);
}

}  // namespace
