/*
 * Tests the link page builder. linkzeile turns one list entry into an anchor line with a matching
 * href, title and text, and linkAdresse percent-encodes an address. linkseiteErstellen reads
 * meinehomepage.txt from a folder, writes meinehomepage.htm there and reports the outcome and the
 * entries it used. Each page test runs in a fresh temporary folder with a fixed clock and a
 * scripted event pump; the pump's onProcessEvents hook lets a test raise the cancel flag while the
 * page is being written.
 */
#include "zudevav/web/linkseite.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/cp1252.h"
#include "platform/fake/scripted_event_pump.h"
#include "tests/support/golden.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;
using namespace zudevav::web;

// A fixed clock, so nothing the builder takes from the time differs between runs, which the golden
// file comparison needs.
const common::FixedClock kUhr{"2025-05-02T09:05"};

TEST(Linkzeile, EachKindOfEntryGetsItsLink) {
    struct Fall {
        const char* eintrag;
        const char* zeile;
    };
    for (const Fall f : {
             Fall{"c:\\daten\\liste.txt",
                  "<a href=\"file:///c:\\daten\\liste.txt\" title=\"c:\\daten\\liste.txt\">"
                  "c:\\daten\\liste.txt</a><br>"},
             Fall{"/home/u/Mein Ordner/liste.pdf",
                  "<a href=\"file:///home/u/Mein%20Ordner/liste.pdf\" title=\"/home/u/Mein Ordner/liste.pdf\">"
                  "/home/u/Mein Ordner/liste.pdf</a><br>"},
             Fall{"HTTP://beispiel.de/x",
                  "<a href=\"HTTP://beispiel.de/x\" title=\"HTTP://beispiel.de/x\">"
                  "HTTP://beispiel.de/x</a><br>"},
             Fall{"https://beispiel.de/a b?x=1&y=%20",
                  "<a href=\"https://beispiel.de/a%20b?x=1&amp;y=%20\" title=\"https://beispiel.de/a b?x=1&amp;y=%20\">"
                  "https://beispiel.de/a b?x=1&amp;y=%20</a><br>"},
             Fall{"WWW.beispiel.de",
                  "<a href=\"http://WWW.beispiel.de\" title=\"WWW.beispiel.de\">WWW.beispiel.de</a><br>"},
             Fall{"beispiel.de", "<a href=\"http://www.beispiel.de\" title=\"beispiel.de\">beispiel.de</a><br>"},
         }) {
        // Streaming the entry names the failing case in the test output.
        EXPECT_EQ(linkzeile(f.eintrag), f.zeile) << f.eintrag;
    }
}

TEST(Linkzeile, AnEntryNeverAddsMarkupToThePage) {
    for (const char* eintrag : {"x\" onmouseover=\"alert(1)", "<script>alert(1)</script>", "a.de><img src=x>",
                                "http://a.de/\"><script>", "www.a.de' onclick='x", "/tmp/<b>.htm"}) {
        const std::string zeile = linkzeile(eintrag);
        // One link: its three quotes-delimited parts and nothing else that is markup.
        EXPECT_EQ(zeile.find("<script"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("<img"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("<b>"), std::string::npos) << zeile;
        // A correct line has exactly four quotes (two each for href and title) and three '<' and
        // '>' (from <a, </a> and <br>), so any quote or bracket that passes through unescaped
        // raises a count.
        EXPECT_EQ(std::count(zeile.begin(), zeile.end(), '"'), 4) << zeile;
        EXPECT_EQ(std::count(zeile.begin(), zeile.end(), '<'), 3) << zeile;
        EXPECT_EQ(std::count(zeile.begin(), zeile.end(), '>'), 3) << zeile;
    }
    // %zz is no valid escape, so its % becomes %25; %41 is valid and stays. The blank becomes %20,
    // the quote %22, and ä its UTF-8 bytes C3 A4.
    EXPECT_EQ(linkAdresse("a%zz b%41\"ä"), "a%25zz%20b%41%22%C3%A4");
}

TEST(Linkseite, AnEmptyListGetsTheThreeDefaultEntries) {
    TempDir dir;
    // A list of blank lines only counts as empty.
    writeBytes(dir / "meinehomepage.txt", "\r\n\r\n");
    platform::fake::ScriptedEventPump pump;
    bool abgebrochen = false;
    const auto r = linkseiteErstellen(dir.path(), kUhr, pump, abgebrochen);
    EXPECT_EQ(r.ausgang, LinkseiteErgebnis::Ausgang::Geschrieben);
    EXPECT_EQ(r.eintraege, standardEintraege());
    ASSERT_EQ(r.eintraege.size(), 3u);
    EXPECT_EQ(r.eintraege[2], "(noch) keine Einträge gefunden (siehe Menü Internet)");
    EXPECT_EQ(suchmaschine(r.eintraege), "duckduckgo.com? ...suchmaschine");  // no "?suchmaschine" to remove
    // The folder part is removed before comparing because the temporary folder changes on every
    // run.
    testing_support::ExpectGolden("web/meinehomepage.htm",
                                  testing_support::OhneOrdner(readBytes(dir / "meinehomepage.htm"), dir.path()));
}

TEST(Linkseite, ListsTheUsersEntriesAndStopsWhenCancelled) {
    TempDir dir;
    std::string liste;
    // Each entry is followed by a blank line, and the search engine line comes first, giving 151
    // entries.
    for (int i = 0; i < 150; ++i) {
        liste += "seite" + std::to_string(i) + ".de\r\n\r\n";
    }
    writeBytes(dir / "meinehomepage.txt", "Such.de?SUCHMASCHINE&q=\r\n" + liste);
    platform::fake::ScriptedEventPump pump;
    bool abgebrochen = false;
    auto r = linkseiteErstellen(dir.path(), kUhr, pump, abgebrochen);
    EXPECT_EQ(r.eintraege.size(), 151u);
    // The marker is removed regardless of its case, and the rest of the line comes back
    // lower-cased.
    EXPECT_EQ(suchmaschine(r.eintraege), "such.de&q=");
    std::string seite = readBytes(dir / "meinehomepage.htm");
    EXPECT_NE(seite.find("title=\"seite149.de\">"), std::string::npos);
    EXPECT_NE(seite.find("<a href=\"" + dir.path().string() + "/meinehomepage.htm#registrierealsstartseite\" >"),
              std::string::npos);

    // From now on every event processing sets the cancel flag. The page then ends after seite97,
    // yet it is still closed with </html>.
    pump.onProcessEvents = [&] { abgebrochen = true; };
    r = linkseiteErstellen(dir.path(), kUhr, pump, abgebrochen);
    EXPECT_EQ(r.ausgang, LinkseiteErgebnis::Ausgang::Abgebrochen);
    seite = readBytes(dir / "meinehomepage.htm");
    EXPECT_NE(seite.find("title=\"seite97.de\">"), std::string::npos);
    EXPECT_EQ(seite.find("title=\"seite98.de\">"), std::string::npos);
    EXPECT_NE(seite.find("</html>"), std::string::npos);

    // A folder that does not exist yields KeinOrdner.
    EXPECT_EQ(linkseiteErstellen(dir / "fehlt", kUhr, pump, abgebrochen).ausgang,
              LinkseiteErgebnis::Ausgang::KeinOrdner);
}

}  // namespace
