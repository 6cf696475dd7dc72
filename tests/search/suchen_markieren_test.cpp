/*
 * Tests SuchenMarkieren, which reads the page named by an address, writes a marked copy as
 * suche.htm into the given folder and returns a result. The result holds ausgang, quelle,
 * quelleGefunden, trefferGesamt and a status text in pfad. Each run gets a FixedClock so the
 * header's time is fixed, and a ScriptedEventPump that the search polls for waiting input, with an
 * optional progress callback. The cases cover a golden copy, escaping of the search text, random
 * and malformed pages, pages without a body, missing pages, cancellation, UTF-8 pages and a 50 MiB
 * page.
 */
#include "zudevav/search/suchen_markieren.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/fake/scripted_event_pump.h"
#include "tests/support/golden.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;
using zudevav::suche::SuchenMarkieren;
using Ausgang = zudevav::suche::SuchenMarkierenErgebnis::Ausgang;

// A fixed time keeps the header text, and with it the golden file, the same on every run.
const common::FixedClock kUhr{"2025-05-02T09:05"};

std::string adresseVon(const std::filesystem::path& p) {
    // The "#12" fragment is dropped when the address is read: the first test expects quelle to be
    // the plain path.
    return "file://" + p.string() + "#12";
}

TEST(SuchenMarkieren, WritesTheHighlightedCopyWithHeaderAndFooter) {
    TempDir dir;
    const auto seite = dir / "seite.htm";
    writeBytes(seite, readBytes(testing_support::dataFile("search/seite.htm")));
    platform::fake::ScriptedEventPump pump;
    const auto r = SuchenMarkieren(adresseVon(seite), "Arzt termin", dir.path(), kUhr, pump);
    EXPECT_EQ(r.ausgang, Ausgang::Geschrieben);
    EXPECT_EQ(r.quelle, seite);
    // "Termine:" after the body tag goes in front of the next line: arzt twice, termin twice.
    EXPECT_EQ(r.trefferGesamt, 4u);
    // pfad carries the status text, "4x gefunden" for four hits, not a path.
    EXPECT_EQ(r.pfad, "4x gefunden");
    testing_support::ExpectGolden("search/suche.htm",
                                  testing_support::OhneOrdner(readBytes(dir / "suche.htm"), dir.path()));
}

TEST(SuchenMarkieren, TheSearchTextIsEscapedInHeaderAndFooterButMarksWorkOnTheRawPage) {
    TempDir dir;
    writeBytes(dir / "s.htm", "<html><body>\r\nfett: <b>x</b>\r\n</body></html>\r\n");
    platform::fake::ScriptedEventPump pump;
    const auto r = SuchenMarkieren(adresseVon(dir / "s.htm"), "<b>", dir.path(), kUhr, pump);
    const std::string kopie = readBytes(dir / "suche.htm");
    EXPECT_EQ(r.trefferGesamt, 1u);
    EXPECT_NE(kopie.find("<font size=4>&lt;b&gt;</font>"), std::string::npos);
    EXPECT_EQ(kopie.find("<font size=4><b></font>"), std::string::npos);
    // The mark wraps the raw "<b>" tag text of the page, while header and footer show it escaped.
    EXPECT_NE(kopie.find("title=weiter><b></a></nobr></b>x</b>"), std::string::npos);
}

TEST(SuchenMarkieren, BadSearchTextsAndBadPagesGiveTheUsualResult) {
    TempDir dir;
    // A fixed seed makes the random binary page the same on each run.
    std::mt19937 zufall(7);
    std::string binaer(200000, '\0');
    for (auto& c : binaer) {
        c = static_cast<char>(zufall());
    }
    // Each line is a body line over 2 MiB long, with one "Arzt" in the middle.
    const std::string langeZeile = "<body>" + std::string(1 << 20, 'x') + "Arzt" + std::string(1 << 20, 'y');
    struct Fall {
        std::string seite;
        std::string suchtext;
    };
    // Every case, from a page without a body to an empty search text, must still end Geschrieben,
    // give a status that fits its hit count, and leave a copy no shorter than the page.
    for (const auto& f : {Fall{"<html>ohne Koerper: Arzt</html>", "Arzt"}, Fall{binaer, "a"},
                          Fall{langeZeile + "\r\n" + langeZeile, "arzt"}, Fall{"<body>\"Zitat\" 100% <", "\"Zitat\""},
                          Fall{"<body>\"Zitat\" 100% <", "%"}, Fall{"<body>\"Zitat\" 100% <", "<"},
                          Fall{"<body>Text", "   "}, Fall{"<body>Text", ""}}) {
        writeBytes(dir / "p.htm", f.seite);
        platform::fake::ScriptedEventPump pump;
        const auto r = SuchenMarkieren(adresseVon(dir / "p.htm"), f.suchtext, dir.path(), kUhr, pump);
        EXPECT_EQ(r.ausgang, Ausgang::Geschrieben) << f.suchtext;
        // The status text rule: 0 hits gives "Nicht gefunden", n hits gives "<n>x gefunden".
        EXPECT_EQ(r.pfad, r.trefferGesamt == 0 ? "Nicht gefunden" : std::to_string(r.trefferGesamt) + "x gefunden");
        EXPECT_GE(readBytes(dir / "suche.htm").size(), f.seite.size()) << f.suchtext;
    }
}

TEST(SuchenMarkieren, APageWithoutBodyIsCopiedUnmarkedAndNotFound) {
    TempDir dir;
    const std::string seite = "<html>\r\nArzt\r\n</html>\r\n";
    writeBytes(dir / "p.htm", seite);
    platform::fake::ScriptedEventPump pump;
    const auto r = SuchenMarkieren(adresseVon(dir / "p.htm"), "Arzt", dir.path(), kUhr, pump);
    EXPECT_EQ(r.pfad, "Nicht gefunden");
    // Without a body tag, the copy matches the page byte for byte, including its CRLF endings.
    EXPECT_EQ(readBytes(dir / "suche.htm"), seite);
}

TEST(SuchenMarkieren, AMissingPageGivesAnEmptyCopy) {
    TempDir dir;
    platform::fake::ScriptedEventPump pump;
    // An http address, a file that does not exist and an empty address each leave quelleGefunden
    // false and replace the old "alt" with an empty suche.htm.
    for (const char* adresse : {"http://www.beispiel.de/", "file:///gibt/es/nicht.htm", ""}) {
        writeBytes(dir / "suche.htm", "alt");
        const auto r = SuchenMarkieren(adresse, "Arzt", dir.path(), kUhr, pump);
        EXPECT_FALSE(r.quelleGefunden);
        EXPECT_EQ(r.pfad, "Nicht gefunden");
        EXPECT_EQ(readBytes(dir / "suche.htm"), "");
    }
}

TEST(SuchenMarkieren, WaitingInputWritesNothing) {
    TempDir dir;
    std::string seite = "<body>\r\n";
    for (int i = 0; i < 500; ++i) {
        seite += "Zeile mit Arzt\r\n";
    }
    writeBytes(dir / "p.htm", seite);
    writeBytes(dir / "suche.htm", "alt");
    platform::fake::ScriptedEventPump pump;
    // With the pump scripted by pendingOnCalls({3}), the run stops after the progress callback has
    // run twice and leaves the old suche.htm as it was.
    pump.pendingOnCalls({3});
    int punkte = 0;
    const auto r = SuchenMarkieren(adresseVon(dir / "p.htm"), "Arzt", dir.path(), kUhr, pump, [&] { ++punkte; });
    EXPECT_EQ(r.ausgang, Ausgang::Abgebrochen);
    EXPECT_EQ(punkte, 2);
    EXPECT_EQ(readBytes(dir / "suche.htm"), "alt");
}

TEST(SuchenMarkieren, AUtf8PageStaysUtf8) {
    TempDir dir;
    // The meta charset marks the page as UTF-8, and its lines end in LF alone.
    writeBytes(dir / "u.htm", "<meta charset=utf-8><body>\nMüll und Straße\n</body>");
    platform::fake::ScriptedEventPump pump;
    // Two hits: "müll" matches "Müll" and "straße" matches "Straße", while "STRASSE" finds
    // nothing, so ß is not folded to ss.
    const auto r = SuchenMarkieren(adresseVon(dir / "u.htm"), "müll STRASSE straße", dir.path(), kUhr, pump);
    const std::string kopie = readBytes(dir / "suche.htm");
    EXPECT_EQ(r.trefferGesamt, 2u);
    EXPECT_NE(kopie.find("title=weiter>Müll</a>"), std::string::npos);
    EXPECT_NE(kopie.find("Anführungszeichen"), std::string::npos);
}

// A page of 50 MB is copied whole (its time is measured in bench/search_bench; a hang meets the
// test's process timeout).
TEST(SuchenMarkieren, ALargePageIsCopiedWithoutAHit) {
    TempDir dir;
    std::string seite = "<html><body>\r\n";
    // Rows are repeated until the page holds at least 50 MiB, none of them containing the search
    // word.
    while (seite.size() < (50u << 20)) {
        seite += "<tr><td>2025-05-02 Fr</td><td>10:00 Zahnarzt Dr. M\xFCller, danach Einkauf</td></tr>\r\n";
    }
    seite += "</body></html>\r\n";
    writeBytes(dir / "gross.htm", seite);
    platform::fake::ScriptedEventPump pump;
    const auto r = SuchenMarkieren(adresseVon(dir / "gross.htm"), "Urlaub", dir.path(), kUhr, pump);
    EXPECT_EQ(r.pfad, "Nicht gefunden");
    EXPECT_GE(readBytes(dir / "suche.htm").size(), seite.size());
}

}  // namespace
