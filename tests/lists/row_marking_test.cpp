/*
 * Checks markRow, which gives a loaded row an icon, an upcoming flag and a yellow-text flag
 * measured against a fixed now, along with the medical-word test, the count text for upcoming rows
 * and the two placeholder rows. The rows are made by common::LineReader for 2025, as the loader
 * does, so the yearly rows already carry their 2025 date before they are marked. The third
 * argument of markRow is text of newly added lines: a row whose date directly followed by its note
 * appears in it gets kIconNew ahead of the medical icon.
 */
#include <gtest/gtest.h>

#include "common/appointment_file.h"
#include "zudevav/lists/row_marking.h"

namespace {

using common::AppointmentRecord;
using namespace zudevav;

// A row as the loader makes it from a file line.
AppointmentRecord row(const std::string& line) {
    // The read result is dereferenced at once, so each test line must be one the reader accepts.
    common::LineReader reader(2025);
    return *reader.read(line);
}

// Friday 2 May 2025, 09:05:00. A row at 09:05 is this very minute and counts as today, not as past
// or future.
const common::DateTime kNow{common::makeDate(2025, 5, 2), common::Time{9, 5, 0}};  // a Friday

TEST(RowMarking, IconRulesInOrder) {
    struct Case {
        const char* line;
        int icon;
        bool upcoming;
    };
    // A 1970 birthday is shown in 2025, so August is ahead and March behind. Holidays and Advent
    // are never upcoming here, even in December. An impossible date such as 30 February gets the
    // no-time icon and is not upcoming. Weekday timers are never upcoming. Medical words win over
    // the future icon.
    const Case cases[] = {
        {"2025-05-02\t10:00\t\t\t\tBesprechung", kIconFuture, true},  // today, later
        {"2025-05-02\t09:05\t\t\t\tJetzt", kIconToday, true},         // today, this minute
        {"2025-05-02\t08:00\t\t\t\tFrüh", kIconPast, false},          // today, earlier
        {"2025-05-01\t10:00\t\t\t\tGestern", kIconPast, false},
        {"2025-05-03\t10:00\t\t\t\tMorgen", kIconFuture, true},
        {"2025-05-04\t10:00\t\t\t\tSonntag", kIconFuture, true},  // a Sunday ahead
        {"2025-04-27\t10:00\t\t\t\tSonntag", kIconPast, false},   // a Sunday past
        {"2025-07-01\t08:00\t\t\t\t{Ferien", kIconPeriod, true},
        {"2025-04-01\t08:00\t\t\t\t}Ferien", kIconPeriodPast, false},
        {"1970-08-15\t00:00\t\t\t\t*Geburtstag", kIconYearly, true},  // shown 2025-08-15
        {"1970-03-15\t00:00\t\t\t\t*Geburtstag", kIconYearlyPast, false},
        {"2025-12-25\t00:00\t\t\t\t#1. Weihnachtstag", kIconHoliday, false},
        {"2025-11-30\t00:00\t\t\t\t#1. Advent", kIconAdvent, false},
        {"2025-05-03\t\t\t\t\tOhne Uhrzeit", kIconNoTime, true},
        {"2025-05-02\t\t\t\t\tHeute ohne Uhrzeit", kIconNoTime, true},
        {"2025-02-30\t10:00\t\t\t\tKein Datum", kIconNoTime, false},
        {"MoDiMiDoFr\t07:00\t\t\t\tAufstehen", kIconTimer, false},
        {"2025-05-03\t10:00\t\t\t\tZahnÄRZTIN", kIconMedical, true},
        {"2025-05-03\t10:00\t\t\t\tReha-Sport", kIconMedical, true},
    };
    for (const auto& c : cases) {
        const RowMark mark = markRow(row(c.line), kNow, "");
        // The line is streamed with each failure so the failing case can be told apart.
        EXPECT_EQ(mark.icon, c.icon) << c.line;
        EXPECT_EQ(mark.upcoming, c.upcoming) << c.line;
    }
}

TEST(RowMarking, SundaysAreYellowAndNewLinesGetTheirIcon) {
    // Only the Sunday row, 4 May, gets yellow text; the Saturday row, 3 May, does not.
    EXPECT_TRUE(markRow(row("2025-05-04\t10:00\t\t\t\tA"), kNow, "").yellowText);
    EXPECT_FALSE(markRow(row("2025-05-03\t10:00\t\t\t\tA"), kNow, "").yellowText);
    const auto added = row("2025-05-03\t10:00\t\t\t\tArzt Neu");
    // Here the whole "2025-05-03Arzt Neu" appears in the new-lines text. In the next check only
    // "2025-05-03Arzt" does, so the row falls back to its medical icon.
    EXPECT_EQ(markRow(added, kNow, "2025-05-01Alt2025-05-03Arzt Neu").icon, kIconNew);
    EXPECT_EQ(markRow(added, kNow, "2025-05-03Arzt").icon, kIconMedical);
}

TEST(RowMarking, MedicalWordsAreFoundInAnyCase) {
    const char* notes[] = {
        "Zahnarzt",      "ÄRZTIN", "Tierärztin",   "Klinikum", "KRANKENHAUS", "Reha-Sport", "verkürzt",
        "Herzt",         "rzt",    "Krankenkasse", "Kli nik",  "zArZt",       "Ärzt",       "Krankenhaus-Besuch",
        "Rehabilitation"};
    for (const char* note : notes) {
        const auto line = std::string("2025-05-03\t10:00\t\t\t\t") + note;
        // Each note is checked both through the icon and through isMedicalNote, so the icon
        // follows isMedicalNote exactly. The list mixes casings with near misses such as verkürzt,
        // Herzt and Kli nik.
        EXPECT_EQ(markRow(row(line), kNow, "").icon == kIconMedical, isMedicalNote(note)) << note;
    }
    EXPECT_FALSE(isMedicalNote("verkürzt"));
    EXPECT_TRUE(isMedicalNote("ÄRZTIN"));
}

TEST(RowMarking, UpcomingTextAndPlaceholders) {
    EXPECT_EQ(upcomingText(3, 10), "noch 3 von 10 Einträgen");
    // With zero upcoming rows the text is empty rather than "noch 0 von 10".
    EXPECT_EQ(upcomingText(0, 10), "");
    EXPECT_EQ(emptyFilePlaceholder().date(), "keine Einträge");
    EXPECT_EQ(emptyFilePlaceholder().note(), "Die Datei ist leer oder verschoben. Siehe Hilfe (?).");
    // The placeholder for an empty period has an empty note, unlike the one for an empty file.
    EXPECT_EQ(emptyPeriodPlaceholder().note(), "");
}

}  // namespace
