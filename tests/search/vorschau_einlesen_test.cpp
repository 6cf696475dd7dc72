/*
 * Tests the preview helpers. vorschauZeile turns one tab-separated line into an AppointmentRecord
 * or rejects it. VorschauEinlesen reads zindor_temp.txt from a folder, calling the event pump's
 * processEvents as it goes and stopping once the caller's cancel flag is set. vorschauSpalten
 * gives the preview's column captions and widths, and importZusammenfuegen with
 * trennzeichenErsetzen joins an imported text to the current one and turns the import's separator
 * into TABs.
 */
#include "zudevav/search/vorschau_einlesen.h"

#include <gtest/gtest.h>

#include "platform/fake/scripted_event_pump.h"
#include "tests/support/temp_dir.h"

namespace {

using common::AppointmentRecord;
using namespace zudevav::suche;

// The first seven cells are joined with "|" so a whole row can be compared as one string.
std::string zellen(const AppointmentRecord& r) {
    std::string s;
    for (std::size_t i = 0; i < 7; ++i) {
        s += (i ? "|" : "") + std::string(r.cell(i));
    }
    return s;
}

TEST(VorschauZeile, BuildsThePreviewRowOrSkipsTheLine) {
    struct Fall {
        const char* zeile;
        const char* erwartet;  // nullptr: skipped
    };
    // Dates are normalised and the weekday, quarter and week cells are worked out again from the
    // date. For example, "02.01.2000" with "Xx", "9Q", "99KW" becomes 2000-01-02, So, 1Q, 02KW,
    // and 9:05 becomes 09:05. An impossible date is kept, copied into the weekday cell, and gets
    // "-Q" and "-KW". A line is skipped if it is the empty-file placeholder, has an empty note,
    // lacks the note cell or is empty.
    for (const Fall f : {
             Fall{"2024-05-01\t10:00\t\t\t\tArzt", "2024-05-01|10:00|Mi|2Q|18KW|Arzt|"},
             Fall{"02.01.2000\t9:05\tXx\t9Q\t99KW\tMeine Notiz\tsieben",
                  "2000-01-02|09:05|So|1Q|02KW|Meine Notiz|sieben"},
             Fall{"MoDiMiDoFr\t07:00\tMoDiMiDoFr\t-Q\t-KW\tAufstehen", "MoDiMiDoFr|07:00|MoDiMiDoFr|-Q|-KW|Aufstehen|"},
             Fall{"2025-02-30\t25:00\t\t\t\tkein Datum", "2025-02-30|25:00|2025-02-30|-Q|-KW|kein Datum|"},
             Fall{"keine Einträge\t\t\t\t\tDie Datei ist leer", nullptr},
             Fall{"2024-05-01\t10:00\tMi\t2Q\t18KW\t", nullptr},
             Fall{"2024-05-01\t10:00\tMi\t2Q\t18KW", nullptr},
             Fall{"", nullptr},
         }) {
        AppointmentRecord row;
        const bool ok = vorschauZeile(f.zeile, row);
        EXPECT_EQ(ok, f.erwartet != nullptr) << f.zeile;
        if (ok && f.erwartet != nullptr) {
            EXPECT_EQ(zellen(row), f.erwartet);
        }
    }
}

TEST(VorschauEinlesen, ReadsTheScratchFileAndStopsWhenCancelled) {
    testing_support::TempDir dir;
    std::string text;
    for (int i = 0; i < 250; ++i) {
        text += "2024-05-01\t10:00\tMi\t2Q\t18KW\tArzt " + std::to_string(i) + "\r\n";
    }
    // The last of the 251 lines uses a single-byte character, which comes back as the UTF-8 note
    // "Müll".
    testing_support::writeBytes(dir / "zindor_temp.txt", text +
                                                             "2024-05-01\t10:00\t\t\t\tM\xFC"
                                                             "ll\r\n");
    platform::fake::ScriptedEventPump pump;
    bool abgebrochen = false;
    const auto alle = VorschauEinlesen(dir.path(), pump, abgebrochen);
    EXPECT_FALSE(alle.abgebrochen);
    ASSERT_EQ(alle.zeilen.size(), 251u);
    EXPECT_EQ(alle.zeilen.back().note(), "Müll");
    // Reading 251 lines calls processEvents twice.
    EXPECT_EQ(pump.processEventsCalls, 2u);

    // The flag is set from inside processEvents, so reading stops after 99 rows and reports
    // abgebrochen.
    pump.onProcessEvents = [&] { abgebrochen = true; };  // Esc while pending input runs
    const auto teil = VorschauEinlesen(dir.path(), pump, abgebrochen);
    EXPECT_TRUE(teil.abgebrochen);
    EXPECT_EQ(teil.zeilen.size(), 99u);

    // A folder without the scratch file gives dateiFehlt rather than an error.
    EXPECT_TRUE(VorschauEinlesen(dir / "fehlt", pump, abgebrochen).dateiFehlt);
}

TEST(VorschauSpalten, HaveTheirCaptionsAndWidths) {
    // With 9000 passed in, the note column gets 4500 and the last of the eight columns gets width
    // 0.
    const auto s = vorschauSpalten(9000);
    ASSERT_EQ(s.size(), 8u);
    EXPECT_EQ(s[0].titel, "Datum");
    EXPECT_EQ(s[1].breite, 800);
    EXPECT_EQ(s[5].titel, "Notiz (Vorschaufenster)");
    EXPECT_EQ(s[5].breite, 4500);
    EXPECT_EQ(s[7].breite, 0);
}

TEST(Import, TheSeparatorIsReplacedInTheImportedPartOnly) {
    const auto t = importZusammenfuegen("2024-05-01\t10:00\tMi\t2Q\t18KW\tA;B", "2025-01-01;10:00;Mi;1Q;01KW;C;D");
    // blauAb is where the imported part starts in the joined text, which puts the two parts on
    // separate lines joined by CRLF.
    EXPECT_EQ(t.text.substr(t.blauAb), "2025-01-01;10:00;Mi;1Q;01KW;C;D");
    // Only ";" from blauAb on becomes a TAB, so "A;B" in the current part stays as it is.
    EXPECT_EQ(trennzeichenErsetzen(t.text, t.blauAb, ";"),
              "2024-05-01\t10:00\tMi\t2Q\t18KW\tA;B\r\n2025-01-01\t10:00\tMi\t1Q\t01KW\tC\tD");
    // An empty separator, like a blauAb past the end, leaves the text unchanged; a separator of
    // several characters such as ", " becomes a single TAB.
    EXPECT_EQ(trennzeichenErsetzen(t.text, t.blauAb, ""), t.text);
    EXPECT_EQ(trennzeichenErsetzen("a, b", 0, ", "), "a\tb");
    EXPECT_EQ(trennzeichenErsetzen("a;b", 99, ";"), "a;b");
}

}  // namespace
