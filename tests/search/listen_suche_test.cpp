#include "zudevav/search/listen_suche.h"
#include "zudevav/search/listen_suche_zeilen.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <cstdint>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

#include "common/appointment_file.h"
#include "common/cp1252.h"
#include "common/line_stream.h"
#include "platform/fake/scripted_event_pump.h"
#include "tests/support/temp_dir.h"

namespace {

using common::AppointmentRecord;
using zudevav::suche::listeDurchsuchen;

std::vector<AppointmentRecord> liste() {
    return {
        AppointmentRecord{"2024-05-01", "10:00", "Mi", "2Q", "18KW", "Zahnarzt"},
        AppointmentRecord{"2023-01-09", "08:00", "Mo", "1Q", "02KW", "Einkauf"},
        AppointmentRecord{"2025-03-15", "09:30", "Sa", "1Q", "11KW", "Arzttermin Müller"},
        AppointmentRecord{"MoDiMiDoFr", "07:00", "MoDiMiDoFr", "-Q", "-KW", "Aufstehen"},
    };
}

std::vector<std::string> notizen(const std::vector<AppointmentRecord>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) {
        out.emplace_back(r.note());
    }
    return out;
}

TEST(ListenSuche, EveryMatchingWordCountsAndHitsGoToTheTopLatestFirst) {
    auto rows = liste();
    platform::fake::ScriptedEventPump pump;
    const auto r = listeDurchsuchen(rows, "Arzt Termin", pump);
    EXPECT_FALSE(r.abgebrochen);
    EXPECT_EQ(r.trefferzahl, 3u);  // Zahnarzt once, Arzttermin twice
    EXPECT_EQ(r.pfad, "3 gefunden");
    EXPECT_FALSE(r.feldRot);
    EXPECT_EQ(r.sichtbareZeile, 3u);
    EXPECT_EQ(notizen(rows), (std::vector<std::string>{"Arzttermin Müller", "Zahnarzt", "Einkauf", "Aufstehen"}));
    EXPECT_EQ(r.reihenfolge, (std::vector<std::size_t>{2, 0, 1, 3}));
    EXPECT_EQ(r.treffer, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(rows[0].cell(AppointmentRecord::kRank), "2025-03-1509:30");
    EXPECT_EQ(rows[1].cell(AppointmentRecord::kRank), "2024-05-0110:00");
    EXPECT_EQ(rows[2].cell(AppointmentRecord::kRank), "");
}

TEST(ListenSuche, ComparesGermanLettersWithoutCaseOverAllVisibleCells) {
    struct Fall {
        const char* suchtext;
        std::size_t treffer;
    };
    for (const Fall f :
         {Fall{"MÜLLER", 1}, Fall{"müller", 1}, Fall{"18kw", 1}, Fall{"mo", 2}, Fall{"1Q11KW", 1}, Fall{"Urlaub", 0}}) {
        auto rows = liste();
        platform::fake::ScriptedEventPump pump;
        EXPECT_EQ(listeDurchsuchen(rows, f.suchtext, pump).trefferzahl, f.treffer) << f.suchtext;
    }
}

TEST(ListenSuche, AnEmptyWordMatchesEveryRowThatHasText) {
    for (const char* suchtext : {" Arzt", "Arzt ", "Arzt  Termin", ""}) {
        auto rows = liste();
        rows.push_back(AppointmentRecord{});  // a cut row: no text at all
        platform::fake::ScriptedEventPump pump;
        const auto r = listeDurchsuchen(rows, suchtext, pump);
        const std::size_t getroffen = static_cast<std::size_t>(std::count(r.treffer.begin(), r.treffer.end(), true));
        EXPECT_EQ(getroffen, 4u) << "'" << suchtext << "'";
        EXPECT_FALSE(r.treffer.back()) << "'" << suchtext << "'";
    }
}

TEST(ListenSuche, NoHitTurnsTheFieldRedAndEmptiesEverySortKey) {
    auto rows = liste();
    rows[1].setCell(AppointmentRecord::kRank, "2023-01-0908:00");  // left from an earlier search
    platform::fake::ScriptedEventPump pump;
    const auto r = listeDurchsuchen(rows, "Urlaub", pump);
    EXPECT_EQ(r.pfad, "0 gefunden");
    EXPECT_TRUE(r.feldRot);
    EXPECT_EQ(notizen(rows), notizen(liste()));
    for (const auto& row : rows) {
        EXPECT_EQ(row.cell(AppointmentRecord::kRank), "");
    }
}

TEST(ListenSuche, WaitingInputStopsTheSearchWithoutSorting) {
    std::vector<AppointmentRecord> rows(250, AppointmentRecord{"2024-01-01", "10:00", "Mo", "1Q", "01KW", "Arzt"});
    rows.back().setCell(AppointmentRecord::kNote, "Zahnarzt zuletzt");
    platform::fake::ScriptedEventPump pump;
    pump.pendingOnCalls({2});  // the first call only takes what came before the search
    const auto r = listeDurchsuchen(rows, "arzt", pump);
    EXPECT_TRUE(r.abgebrochen);
    EXPECT_TRUE(r.reihenfolge.empty());
    EXPECT_EQ(rows.back().note(), "Zahnarzt zuletzt");
    EXPECT_EQ(rows.front().cell(AppointmentRecord::kRank), "2024-01-0110:00");  // looked at before the stop
    EXPECT_EQ(rows[200].cell(AppointmentRecord::kRank), "");                    // never reached
}

// A long list is searched in two halves at once: the order and the counts must be those of one
// pass, hits with equal keys keep their list order across the halves, and input waiting while the
// first half is searched stops both.
TEST(ListenSuche, ALongListIsSortedAsOnePassWouldSortIt) {
    const std::size_t n = 120'000;
    std::vector<AppointmentRecord> rows(n, AppointmentRecord{"2024-01-01", "10:00", "Mo", "1Q", "01KW", "Einkauf"});
    struct Treffer {
        std::size_t zeile;
        const char* datum;
        const char* notiz;
    };
    const Treffer treffer[] = {{5, "2024-03-01", "Arzt a"},
                               {59'999, "2024-03-01", "Arzt b"},
                               {60'000, "2024-03-01", "Arzt c"},
                               {60'001, "2025-01-01", "Arzt Arzt d"},
                               {119'999, "2023-01-01", "Zahnarzt e"}};
    for (const auto& t : treffer) {
        rows[t.zeile].setCell(AppointmentRecord::kDate, t.datum);
        rows[t.zeile].setCell(AppointmentRecord::kNote, t.notiz);
    }
    rows[70'000].setCell(AppointmentRecord::kRank, "alt");  // a key from an earlier search
    platform::fake::ScriptedEventPump pump;
    const auto r = listeDurchsuchen(rows, "arzt", pump);
    ASSERT_FALSE(r.abgebrochen);
    EXPECT_EQ(r.trefferzahl, 5U);  // a row counts once per word, not per place
    EXPECT_EQ(r.pfad, "5 gefunden");
    const std::vector<std::string> alle = notizen(rows);
    const std::vector<std::string> oben(alle.begin(), alle.begin() + 5);
    EXPECT_EQ(oben, (std::vector<std::string>{"Arzt Arzt d", "Arzt a", "Arzt b", "Arzt c", "Zahnarzt e"}));
    EXPECT_EQ(r.reihenfolge[5], 0U);
    EXPECT_EQ(r.reihenfolge[60'010], 60'009U);  // the rows without a word keep their order
    EXPECT_EQ(r.reihenfolge.back(), 119'998U);
    EXPECT_EQ(std::count(r.treffer.begin(), r.treffer.end(), true), 5);
    EXPECT_EQ(rows[70'001].cell(AppointmentRecord::kRank), "");  // the old key of row 70,000 is gone

    platform::fake::ScriptedEventPump warten;
    warten.pendingOnCalls({2});
    const auto gestoppt = listeDurchsuchen(rows, "Einkauf", warten);
    EXPECT_TRUE(gestoppt.abgebrochen);
    EXPECT_TRUE(gestoppt.reihenfolge.empty());
    EXPECT_EQ(rows[0].note(), "Arzt Arzt d");
}

// Keys alike in their first sixteen bytes, of other lengths, with bytes above 127 and zero bytes:
// the packed comparison must sort as the byte-wise text comparison does, ties in their order.
TEST(ListenSuche, SortKeysCompareAsTextsDo) {
    std::mt19937 zufall(3);
    const std::string teile[] = {"2024-05-01", "10:00", "2024-05-0110:0", std::string("\0", 1), "\xC3\xA4", "z", ""};
    std::vector<std::string> keys;
    for (int i = 0; i < 3000; ++i) {
        std::string key;
        for (int t = static_cast<int>(zufall() % 4); t > 0; --t) {
            key += teile[zufall() % std::size(teile)];
        }
        keys.push_back(key);
    }
    std::vector<std::size_t> erwartet(keys.size());
    std::iota(erwartet.begin(), erwartet.end(), std::size_t{0});
    std::stable_sort(erwartet.begin(), erwartet.end(), [&](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
    EXPECT_EQ(zudevav::suche::absteigendeReihenfolge(keys), erwartet);
}

TEST(ListenSuche, InputBeforeTheSearchDoesNotStopIt) {
    auto rows = liste();
    platform::fake::ScriptedEventPump pump;
    pump.pendingOnCalls({1});
    EXPECT_FALSE(listeDurchsuchen(rows, "Arzt", pump).abgebrochen);
}

// The rows the search of the file hands out, in their order.
struct Dateitreffer {
    common::Result<zudevav::suche::DateiSuchergebnis> ergebnis;
    std::vector<std::string> zeilen;
};
Dateitreffer dateiDurchsuchen(const std::filesystem::path& datei, std::string_view suchtext,
                              const zudevav::suche::Dateisuchgrenzen& grenzen) {
    std::vector<std::string> zeilen;
    auto ergebnis = zudevav::suche::terminedateiDurchsuchen(
        datei, suchtext, 2025, [&](std::string_view zeile) { zeilen.emplace_back(zeile); }, grenzen);
    return {std::move(ergebnis), std::move(zeilen)};
}

TEST(ListenSuche, TheSearchOfAFileFindsWhatTheSearchOfItsLoadedRowsFinds) {
    // Timers, a yearly entry moved into the year, a line without a valid date, a repeated line, a
    // line without a note, lines ending in a lone CR, umlauts in Windows-1252: the rows and their
    // computed cells are the loader's, so a word may also hit a weekday, a week or the years of a
    // birthday.
    const std::string datei = common::cp1252::encode(
        "2024-05-01\t10:00\t\t\t\tZahnarzt M\u00fcller\r\n"
        "2024-05-01\t10:00\t\t\t\tZahnarzt M\u00fcller\r\n"
        "1990-03-15\t00:00\t\t\t\t*Geburtstag \u00c4nne\r\n"
        "MoDiMiDoFr\t7:00\t\t\t\tAufstehen\r\n"
        "2023-13-40\t08:00\t\t\t\tArzt ohne Datum\r\n"
        "2025-03-15\t09:30\tSa\t1Q\t11KW\tarzttermin\r\n"
        "2025-03-16\t09:30\t\t\t\t\r\n"
        "2024-05-01\t10:00\t\t\t\tArzt nach CR\r"
        "2024-05-01\t10:00\t\t\t\tZahnarzt M\u00fcller\r"
        "2025-03-17\t09:30\tUrlaub\t\tArzt\tB\u00fcro\r\n"  // the cells before the note are computed
        "keine Eintr\u00e4ge\t\t\t\t\tx\r\n");
    // Once, and twice around the end of the first piece the file is read in (with many rows of
    // one sort key between).
    std::string zweimal = datei;
    while (zweimal.size() < common::kLinePiece + 1000) {
        zweimal += "2019-07-07\t00:00\t\t\t\tF\xfcller\r\n";
    }
    zweimal += datei;
    testing_support::TempDir dir;
    platform::fake::ScriptedEventPump pump;
    // In memory, and with a few hundred bytes of hits in memory, so the hits go as many sorted runs
    // into the temporary file, merged two or three at a time (equal keys across runs and stretches).
    std::vector<zudevav::suche::Dateisuchgrenzen> grenzen(3);
    grenzen[1].speicher = common::SpillOptions{300, 2, {}};
    grenzen[2].speicher = common::SpillOptions{500, 3, {}};
    for (const std::string& text : {datei, zweimal}) {
        testing_support::writeBytes(dir / "zindor.txt", text);
        for (const char* suchtext : {"arzt", "ÄNNE", "zahnarzt MÜLLER", "ÄNNE mi", "35", "so 1q", "00Sa", "Mo  ",
                                     "07:00mo", "kw", "Urlaub", "f\u00fcller arzt"}) {
            auto rows = common::parseAppointmentBytes(text, common::LoadOptions{2025, {}}).rows;
            const auto liste = listeDurchsuchen(rows, suchtext, pump);
            const std::size_t getroffen =
                static_cast<std::size_t>(std::count(liste.treffer.begin(), liste.treffer.end(), true));
            std::vector<std::string> erwartet;
            for (std::size_t i = 0; i < getroffen; ++i) {
                erwartet.emplace_back(rows[i].fileLine());
            }
            for (auto g : grenzen) {
                // Read in one stretch, and in two at once (cut in the middle of the file).
                for (const std::uint64_t zweiTeileAb : {UINT64_MAX, std::uint64_t{0}}) {
                    g.zweiTeileAb = zweiTeileAb;
                    const auto ausDatei = dateiDurchsuchen(dir / "zindor.txt", suchtext, g);
                    ASSERT_TRUE(ausDatei.ergebnis) << suchtext;
                    EXPECT_EQ(ausDatei.ergebnis->trefferzahl, liste.trefferzahl) << suchtext;
                    EXPECT_EQ(ausDatei.ergebnis->pfad, liste.pfad) << suchtext;
                    EXPECT_EQ(ausDatei.zeilen, erwartet) << suchtext << " budget " << g.speicher.budget;
                }
            }
        }
    }
}

// A temporary file that cannot be made or written: the search fails with the reason and hands
// out no row; without need of it (few hits) it is never made.
TEST(ListenSuche, AFailedTemporaryFileIsAnErrorWithoutRows) {
    testing_support::TempDir dir;
    std::string text;
    for (int i = 0; i < 100; ++i) {
        text += "2024-05-0" + std::to_string(1 + i % 9) + "\t10:00\t\t\t\tArzt\r\n";
    }
    testing_support::writeBytes(dir / "zindor.txt", text);
    int geoeffnet = 0;
    const std::function<common::Result<common::SpillFile>()> oeffnen[] = {
        [&]() -> common::Result<common::SpillFile> {
            ++geoeffnet;
            return common::Status::failure("Zwischendatei kann nicht angelegt werden: /weg (nicht gefunden)");
        },
        [&]() -> common::Result<common::SpillFile> {
            ++geoeffnet;
            return common::SpillFile(::open("/dev/full", O_RDWR | O_CLOEXEC));
        },
    };
    for (const auto& oeffne : oeffnen) {
        for (const std::uint64_t zweiTeileAb : {UINT64_MAX, std::uint64_t{0}}) {
            zudevav::suche::Dateisuchgrenzen grenzen{zweiTeileAb, common::SpillOptions{300, 32, oeffne}};
            const auto gesucht = dateiDurchsuchen(dir / "zindor.txt", "arzt", grenzen);
            ASSERT_FALSE(gesucht.ergebnis);
            EXPECT_NE(gesucht.ergebnis.error().find("Zwischendatei kann nicht"), std::string::npos)
                << gesucht.ergebnis.error();
            EXPECT_TRUE(gesucht.zeilen.empty());
        }
    }
    geoeffnet = 0;
    zudevav::suche::Dateisuchgrenzen genug{0, common::SpillOptions{1 << 20, 32, oeffnen[0]}};
    const auto gesucht = dateiDurchsuchen(dir / "zindor.txt", "arzt", genug);
    ASSERT_TRUE(gesucht.ergebnis) << gesucht.ergebnis.error();
    EXPECT_EQ(gesucht.zeilen.size(), 100u);
    EXPECT_EQ(geoeffnet, 0);
}

}  // namespace
