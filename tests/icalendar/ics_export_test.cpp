/*
 * Tests that turn appointment rows into an export plan and the plan into iCalendar text. rowsOf
 * parses file text for entry year 2025, options() fixes today to 2 May 2025, and kNow fixes the
 * writer's clock, so every run sees the same window, year and stamp. The planExport tests check
 * which rows become events, how period starts and ends pair up, how holidays, windows, UIDs and
 * notes are handled. The IcsWriter tests compare the calendar with a golden file and with the
 * writer's reference output, and check the stamp, the zone and the alarms.
 */
#include <gtest/gtest.h>

#include "common/appointment_file.h"
#include "tests/icalendar/mixed_lines.h"
#include "tests/support/golden.h"
#include "zudevav/icalendar/export_plan.h"
#include "zudevav/icalendar/ics_writer.h"

namespace {

using zudevav::ical::ExportOptions;
using zudevav::ical::IcsWriter;
using zudevav::ical::planExport;

// Keeps only the parsed rows and drops the loader's other results, such as its holiday count. The
// second LoadOptions member is left empty.
std::vector<common::AppointmentRecord> rowsOf(const std::string& text) {
    return common::parseAppointments(text, common::LoadOptions{2025, {}}).rows;
}

// Only today is set; every other option keeps its default. The holiday test shows that this
// default leaves holidays out.
ExportOptions options() {
    ExportOptions o;
    o.today = common::makeDate(2025, 5, 2);
    return o;
}

// The export moment is 09:05:00 local time on 2 May 2025. The stamp test expects it as 07:05:00
// UTC, two hours earlier under summer time.
const common::DateTime kNow{common::makeDate(2025, 5, 2), {9, 5, 0}};

// Where two long texts part (gtest's own diff of megabytes takes too long).
std::string firstDifference(const std::string& a, const std::string& b) {
    // Stops at the first byte where the texts differ. If one text is a prefix of the other, it
    // stops at the shorter length.
    std::size_t pos = 0;
    while (pos < a.size() && pos < b.size() && a[pos] == b[pos]) {
        ++pos;
    }
    // Shows up to 200 bytes before the split and 200 after it, from both texts. For example, a
    // split at byte 1000 prints bytes 800 to 1199 of each. Near the start the window begins at 0,
    // so the subtraction cannot wrap.
    const std::size_t from = pos < 200 ? 0 : pos - 200;
    return "at byte " + std::to_string(pos) + ":\n" + a.substr(from, 400) + "\n----\n" + b.substr(from, 400);
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // Each search restarts one byte after the last hit, so overlapping hits count too. For
    // example, "aa" in "aaa" counts 2.
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) {
        ++n;
    }
    return n;
}

// The end "}Ferien" stands before its start in the file, yet it still closes the Ferien period. A
// bare "}" closes the open Kur. "}verwaist" has no open start, so it becomes an event of its own,
// which makes three events.
TEST(IcsExport, APeriodEndJoinsTheOpenStartOfItsNameElseTheLatestOpenOne) {
    const auto plan = planExport(rowsOf("2025-07-20\t00:00\t\t\t\t}Ferien\r\n"
                                        "2025-07-01\t00:00\t\t\t\t{Ferien\r\n"
                                        "2025-07-05\t00:00\t\t\t\t{Kur\r\n"
                                        "2025-07-25\t00:00\t\t\t\t}\r\n"
                                        "2025-08-01\t00:00\t\t\t\t}verwaist\r\n"),
                                 options());
    ASSERT_EQ(plan.events.size(), 3u);
    EXPECT_EQ(plan.events[0].shape.summary, "Ferien");
    EXPECT_EQ(plan.events[0].shape.start, common::makeDate(2025, 7, 1));
    EXPECT_EQ(plan.events[0].shape.end, common::makeDate(2025, 7, 20));
    // Start and end name each other, so the event needs no carried lines.
    EXPECT_FALSE(plan.events[0].carryLines);
    EXPECT_EQ(plan.events[1].shape.summary, "Kur");
    EXPECT_EQ(plan.events[1].shape.end, common::makeDate(2025, 7, 25));
    EXPECT_TRUE(plan.events[1].carryLines);  // "}" alone is not "}Kur"
    // The orphan end is kept as an event holding its one line unchanged.
    EXPECT_EQ(plan.events[2].lines.size(), 1u);
    EXPECT_EQ(plan.events[2].lines[0].note, "}verwaist");
}

// By default the "#" holiday line is left out, and a note names the --feiertage option. With
// feiertage on, the holiday becomes an event whose alarms follow holidayAlarms, while the ordinary
// appointment keeps its alarms.
TEST(IcsExport, HolidaysOnlyWhenAskedAndTheirAlarmsFollowTheAlarmSetting) {
    const std::string text = "2025-04-18\t00:00\t\t\t\t#Karfreitag\r\n2025-04-19\t10:00\t\t\t\tEinkauf\r\n";
    auto plan = planExport(rowsOf(text), options());
    ASSERT_EQ(plan.events.size(), 1u);
    ASSERT_EQ(plan.notes.size(), 1u);
    EXPECT_NE(plan.notes[0].find("--feiertage"), std::string::npos);
    auto o = options();
    o.feiertage = true;
    o.holidayAlarms = false;
    plan = planExport(rowsOf(text), o);
    ASSERT_EQ(plan.events.size(), 2u);
    EXPECT_TRUE(plan.events[0].shape.holiday);
    EXPECT_FALSE(plan.events[0].alarms);
    EXPECT_TRUE(plan.events[1].alarms);
}

TEST(IcsExport, TheWindowKeepsWhatTouchesIt) {
    auto o = options();
    o.von = common::makeDate(2025, 6, 1);
    o.bis = common::makeDate(2025, 6, 30);
    // The window is June 2025. The timed lines of 31 May and 1 July fall out. The Kur period from
    // 20 May to 2 June stays because its end lies inside. The 1970 yearly line recurs on 10 June;
    // the July one does not, and the one first due in 2026 has no date yet. The weekday timer is
    // kept.
    const auto plan = planExport(rowsOf("2025-05-31\t10:00\t\t\t\tdavor\r\n"
                                        "2025-06-15\t10:00\t\t\t\tdrin\r\n"
                                        "2025-07-01\t10:00\t\t\t\tdanach\r\n"
                                        "2025-05-20\t00:00\t\t\t\t{Kur\r\n"
                                        "2025-06-02\t00:00\t\t\t\t}Kur\r\n"
                                        "1970-06-10\t00:00\t\t\t\t*Geburtstag\r\n"
                                        "1970-07-10\t00:00\t\t\t\t*Hochzeitstag\r\n"
                                        "2026-06-10\t00:00\t\t\t\t*erst nächstes Jahr\r\n"
                                        "MoFr\t08:00\t\t\t\tTimer\r\n"),
                                 o);
    std::vector<std::string> kept;
    for (const auto& e : plan.events) {
        kept.push_back(e.shape.summary);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"drin", "Kur", "Geburtstag", "Timer"}));
    EXPECT_EQ(plan.events.back().shape.start, common::makeDate(2025, 6, 2));  // first Monday from von
}

// Two equal lines with another line between them give one event.
TEST(IcsExport, TheSameLineGivesTheSameUidAndOneEvent) {
    const auto a = planExport(rowsOf("2025-06-15\t10:00\t\t\t\tZahnarzt\r\nX\r\n2025-06-15\t10:00\t\t\t\tZahnarzt\r\n"),
                              options());
    ASSERT_EQ(a.events.size(), 1u);
    // Filling the weekday, quarter and week columns does not change the UID, but changing the note
    // does.
    const auto b = planExport(rowsOf("2025-06-15\t10:00\tSo\t2Q\t24KW\tZahnarzt\r\n"), options());
    EXPECT_EQ(a.events[0].uid, b.events[0].uid);
    // Only the UID's length is checked, against a sample of the expected form.
    EXPECT_EQ(a.events[0].uid.size(), std::string("zindor-0123456789abcdef@zindor").size());
    const auto c = planExport(rowsOf("2025-06-15\t10:00\t\t\t\tZahnarzt!\r\n"), options());
    EXPECT_NE(a.events[0].uid, c.events[0].uid);
}

// Two lines give no event: one whose first field is neither a date nor a weekday, and one on 30
// February. Each gives a note instead. The first note quotes date, time and note joined by tabs,
// without the empty middle columns.
TEST(IcsExport, LinesWithoutDateOrWeekdayAreLeftOutWithANote) {
    const auto plan =
        planExport(rowsOf("Urlaub\t10:00\t\t\t\tirgendwann\r\n2025-02-30\t10:00\t\t\t\tnie\r\n"), options());
    EXPECT_TRUE(plan.events.empty());
    ASSERT_EQ(plan.notes.size(), 2u);
    EXPECT_NE(plan.notes[0].find("Urlaub\t10:00\tirgendwann"), std::string::npos);
}

// The sample file, exported with holidays on, is compared with the stored golden calendar.
TEST(IcsWriter, TheExampleFileAsCalendar) {
    const auto text = testing_support::readBytes(testing_support::dataFile("icalendar/termine.txt"));
    auto o = options();
    o.feiertage = true;
    const auto plan = planExport(common::parseAppointmentBytes(text, common::LoadOptions{2025, {}}).rows, o);
    IcsWriter writer(kNow);
    testing_support::ExpectGolden("icalendar/termine.ics", writer.calendar(plan.events));
}

// Over 3000 generated lines, calendar() must give exactly the bytes of referenceCalendar().
// firstDifference keeps the failure message short.
TEST(IcsWriter, KeptTextGivesLibicalsOwnBytes) {
    auto o = options();
    o.feiertage = true;
    o.holidayAlarms = false;
    const auto plan = planExport(rowsOf(testing_support::mixedLines(3000, 7)), o);
    IcsWriter writer(kNow);
    const std::string fast = writer.calendar(plan.events);
    const std::string reference = writer.referenceCalendar(plan.events);
    EXPECT_TRUE(fast == reference) << firstDifference(fast, reference);
    // Each planned event must open exactly one VEVENT.
    EXPECT_EQ(count(fast, "BEGIN:VEVENT"), plan.events.size());
}

// A single timed appointment without an end. The stamp is in UTC, and the event lasts one hour in
// Europe/Berlin. It has four alarms: one hour, 30 minutes and 15 minutes before the start, and at
// the start. The resource also contains the zone's definition.
TEST(IcsWriter, StampIsTheExportTimeInUtcAndEveryEventRingsFourTimes) {
    const auto plan = planExport(rowsOf("2025-06-15\t10:00\t\t\t\tZahnarzt\r\n"), options());
    IcsWriter writer(kNow);
    const std::string ics = writer.resource(plan.events[0]);
    EXPECT_NE(ics.find("DTSTAMP:20250502T070500Z\r\n"), std::string::npos);
    EXPECT_NE(ics.find("DTSTART;TZID=Europe/Berlin:20250615T100000\r\n"), std::string::npos);
    EXPECT_NE(ics.find("DTEND;TZID=Europe/Berlin:20250615T110000\r\n"), std::string::npos);
    EXPECT_EQ(count(ics, "BEGIN:VALARM"), 4u);
    for (const char* trigger : {"TRIGGER:-PT1H\r\n", "TRIGGER:-PT30M\r\n", "TRIGGER:-PT15M\r\n", "TRIGGER:PT0S\r\n"}) {
        EXPECT_NE(ics.find(trigger), std::string::npos) << trigger;
    }
    EXPECT_NE(ics.find("BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n"), std::string::npos);
}

}  // namespace
