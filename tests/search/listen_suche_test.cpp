#include "zudevav/search/listen_suche.h"

#include <gtest/gtest.h>

#include "platform/fake/scripted_event_pump.h"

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

TEST(ListenSuche, InputBeforeTheSearchDoesNotStopIt) {
    auto rows = liste();
    platform::fake::ScriptedEventPump pump;
    pump.pendingOnCalls({1});
    EXPECT_FALSE(listeDurchsuchen(rows, "Arzt", pump).abgebrochen);
}

}  // namespace
