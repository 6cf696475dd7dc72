/*
 * Tests neueZeile, which builds a file line from date, time and note texts, and istWochentimer,
 * which tells whether a text names weekdays for a weekly timer.
 */
#include "zudevav/store/neuer_eintrag.h"

#include <gtest/gtest.h>

namespace {

using zudevav::store::istWochentimer;
using zudevav::store::neueZeile;

TEST(NeueZeile, CellsAsTheListWriterComputesThem) {
    struct Fall {
        const char* datum;
        const char* uhr;
        const char* notiz;
        const char* zeile;
    };
    // "9:5" is padded to 09:05, a D.M.Y date becomes ISO, a weekday timer gets -Q and -KW, and a
    // time that is not a clock time is kept exactly as written.
    const Fall faelle[] = {
        {"2025-05-02", "9:5", "Zahnarzt", "2025-05-02\t09:05\tFr\t2Q\t18KW\tZahnarzt"},
        {"02.01.2000", "", "Meine Notiz", "2000-01-02\t\tSo\t1Q\t2KW\tMeine Notiz"},
        {"2000-12-31", "00:00", "Silvester", "2000-12-31\t00:00\tSo\t4Q\t54KW\tSilvester"},
        {"MoDiMiDoFr", "07:00", "Aufstehen", "MoDiMiDoFr\t07:00\tMoDiMiDoFr\t-Q\t-KW\tAufstehen"},
        {"2025-05-02", "später", "Uhr bleibt", "2025-05-02\tspäter\tFr\t2Q\t18KW\tUhr bleibt"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(neueZeile(f.datum, f.uhr, f.notiz).fileLine(), f.zeile) << f.datum;
    }
}

TEST(NeueZeile, WeeklyTimerTexts) {
    for (const char* ja : {"Mo", "FrSaSo", "MoDiMiDoFr", "Freitag", "Sa So"}) {
        EXPECT_TRUE(istWochentimer(ja)) << ja;
    }
    // A lower-case "fr", a weekday followed by extra letters ("Mox"), an empty text and a date are
    // all rejected.
    for (const char* nein : {"", "morgen", "Mox", "2025-05-02", "fr"}) {
        EXPECT_FALSE(istWochentimer(nein)) << nein;
    }
}

}  // namespace
