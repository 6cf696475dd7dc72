/*
 * Tests the pick lists offered while entering a date, time or note, and how a chosen list line
 * becomes the value put in the field.
 */
#include <gtest/gtest.h>

#include "zudevav/entrybar/example_lists.h"

namespace {

using namespace zudevav;

TEST(ExampleLists, DateListInItsOrder) {
    std::vector<common::AppointmentRecord> rows{
        common::AppointmentRecord{"2025-05-02", "10:00", "", "", "", "Zahnarzt"}};
    const auto items = dateExamples(common::makeDate(2025, 5, 2), rows);
    // Five fixed entries, 9 patterns, 9 weekday timers, 367 days, a second "[Abbrechen]", and one
    // line per appointment row.
    ASSERT_EQ(items.size(), 5u + 9u + 9u + 367u + 1u + 1u);
    EXPECT_EQ(items[0], "  [Abbrechen]");
    EXPECT_EQ(items[1], "  Extra Fenster (größer)");
    EXPECT_EQ(items[2], "*  =*Jedes Jahr (Geburtstag...)");
    // Indices 0–4 are the fixed entries, 5–13 the patterns and 14–22 the weekday timers.
    EXPECT_EQ(items[5], "2025+40T  =Timer+ Nach 40 Tagen ");
    EXPECT_EQ(items[11], "2025+12M+1So  =Im 12 Monat 1.Sonntag (Zeitraum-Ende evtl. vergrößern)");
    EXPECT_EQ(items[14], "MoDiMiDoFr =Timer-  WOCHENPLANUNG");
    EXPECT_EQ(items[15], "So        =Timer-");
    EXPECT_EQ(items[22], "SaSo        =Timer- WOCHENENDE");
    EXPECT_EQ(items[23], "2025-01-01 Mi");
    // The days start at 2025-01-01 (index 23). 2 May is day 31+28+31+30+2 = 122 of the year, so it
    // sits 121 places further and carries "Heute".
    EXPECT_EQ(items[23 + 121], "2025-05-02 Fr Heute");
    EXPECT_EQ(items[23 + 366], "2026-01-02 Fr");
    EXPECT_EQ(items[23 + 367], "  [Abbrechen]");
    EXPECT_EQ(items.back(), "2025-05-02   Zahnarzt");
}

TEST(ExampleLists, TimeAndNoteLists) {
    const auto times = timeExamples(common::Time{9, 5, 0});
    // Index 1 to 48 are the half-hour steps from 00:00 to 23:30. Index 49 is 00:00 again, and
    // index 50 is the current time marked "Jetzt".
    ASSERT_EQ(times.size(), 1u + 49u + 1u + 1u);
    EXPECT_EQ(times[1], "00:00");
    EXPECT_EQ(times[48], "23:30");
    EXPECT_EQ(times[49], "00:00");
    EXPECT_EQ(times[50], "09:05 Jetzt");
    std::vector<common::AppointmentRecord> rows{common::AppointmentRecord{"", "", "", "", "", "zahnarzt"},
                                                common::AppointmentRecord{"", "", "", "", "", "Arzt"},
                                                common::AppointmentRecord{"", "", "", "", "", "Ärger"},
                                                common::AppointmentRecord{"", "", "", "", "", "Arzt"}};
    const auto notes = noteExamples(rows);
    // Two cancel entries, then the notes in byte order with repeats kept. 'A' comes before 'z',
    // which comes before the UTF-8 lead byte of 'Ä'.
    EXPECT_EQ(notes, (std::vector<std::string>{"  [Abbrechen]", "  [Abbrechen]", "Arzt", "Arzt", "zahnarzt", "Ärger"}));
}

TEST(ExampleLists, Choosing) {
    EXPECT_EQ(chooseDateExample("*  =*Jedes Jahr (Geburtstag...)").kind, DateChoice::Kind::Yearly);
    EXPECT_EQ(chooseDateExample("{  =Zeitraum Anfang").kind, DateChoice::Kind::PeriodStart);
    EXPECT_EQ(chooseDateExample("}  =Zeitraum Ende").kind, DateChoice::Kind::PeriodEnd);
    EXPECT_EQ(chooseDateExample("  Extra Fenster (größer)").kind, DateChoice::Kind::RecurrenceWindow);
    EXPECT_EQ(chooseDateExample("  [Abbrechen]").kind, DateChoice::Kind::None);
    // A pattern line yields Text with the part before the "  =" explanation; a day line yields
    // only its date.
    const auto pattern = chooseDateExample("2025+2W+Fr  =Nach 2 Wochen 1.Freitag");
    EXPECT_EQ(pattern.kind, DateChoice::Kind::Text);
    EXPECT_EQ(pattern.text, "2025+2W+Fr");
    EXPECT_EQ(chooseDateExample("2025-05-02 Fr Heute").text, "2025-05-02");
    EXPECT_EQ(chooseTimeExample("09:05 Jetzt"), "09:05");
    // The cancel line yields no time and an empty line no note.
    EXPECT_FALSE(chooseTimeExample("  [Abbrechen]"));
    EXPECT_EQ(chooseNoteExample("Zahnarzt"), "Zahnarzt");
    EXPECT_FALSE(chooseNoteExample(""));
}

}  // namespace
