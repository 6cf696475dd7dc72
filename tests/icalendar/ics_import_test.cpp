/*
 * Tests importIcs, which turns iCalendar bytes into appointment file lines, notes and an optional
 * error with a line number. calendar() wraps body lines in a VCALENDAR, and event() wraps
 * properties in a VEVENT with a fixed UID and stamp. read() imports with today set to 2 May 2025.
 * brief() cuts each line down to date, time and note, so the case tables need not spell out the
 * computed columns. The cases cover common producers' forms, the exact line format, series without
 * a line form of their own, unstorable characters, carried lines and broken files.
 */
#include "zudevav/icalendar/ics_import.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"

namespace {

using zudevav::ical::IcsImport;
using zudevav::ical::IcsImportOptions;
using zudevav::ical::importIcs;

// A calendar around the given lines ("\n" becomes CR LF).
std::string calendar(const std::string& body) {
    std::string text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//DE\n" + body + "END:VCALENDAR\n";
    std::string out;
    // Every LF in the text becomes CR LF, the body's included, so the test bodies are written with
    // LF alone.
    for (const char c : text) {
        if (c == '\n') {
            out += "\r\n";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string event(const std::string& properties) {
    // Every event gets the same UID. iCalendar links a RECURRENCE-ID override to its series by
    // UID, and the "changed occurrence" case needs that link.
    return "BEGIN:VEVENT\nUID:test-1\nDTSTAMP:20250101T000000Z\n" + properties + "END:VEVENT\n";
}

IcsImport read(const std::string& bytes) {
    IcsImportOptions o;
    o.today = common::makeDate(2025, 5, 2);
    return importIcs(bytes, o);
}

// Date, time and note of each line: the other fields are the list writer's.
std::vector<std::string> brief(const IcsImport& r) {
    std::vector<std::string> out;
    for (const auto& line : r.lines) {
        // t2 ends the time field, so the prefix is date TAB time. t5 is the last tab, just before
        // the note. For example, "2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt" gives "2025-05-02\t10:00
        // Arzt".
        const auto t1 = line.find('\t');
        const auto t2 = line.find('\t', t1 + 1);
        const auto t5 = line.rfind('\t');
        out.push_back(line.substr(0, t2) + " " + line.substr(t5 + 1));
    }
    return out;
}

// A zone defined inside the file: UTC-4 from the second Sunday of March, UTC-5 from the first
// Sunday of November.
const std::string kNewYork =
    "BEGIN:VTIMEZONE\nTZID:America/New_York\nBEGIN:DAYLIGHT\nTZOFFSETFROM:-0500\nTZOFFSETTO:-0400\n"
    "DTSTART:20070311T020000\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\nTZNAME:EDT\nEND:DAYLIGHT\n"
    "BEGIN:STANDARD\nTZOFFSETFROM:-0400\nTZOFFSETTO:-0500\nDTSTART:20071104T020000\n"
    "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\nTZNAME:EST\nEND:STANDARD\nEND:VTIMEZONE\n";

TEST(IcsImport, EventsOfCommonProducersBecomeLines) {
    struct Case {
        const char* what;
        std::string ics;
        std::vector<std::string> lines;
    };
    // Times come out in the list's local time. 08:00 UTC becomes 10:00 in May and 09:00 in
    // January, and 09:00 in New York becomes 15:00. An all-day span becomes a "{" start and a "}"
    // end. DTEND is exclusive, so 20250711 ends on 10 July, and P3D from 1 July ends on 3 July. A
    // stay past midnight stays one line.
    const std::vector<Case> cases = {
        {"all day",
         calendar(event("DTSTART;VALUE=DATE:20250501\nDTEND;VALUE=DATE:20250502\nSUMMARY:Maifeiertag\n")),
         {"2025-05-01\t00:00 Maifeiertag"}},
        {"floating", calendar(event("DTSTART:20250502T100000\nSUMMARY:Arzt\n")), {"2025-05-02\t10:00 Arzt"}},
        {"UTC in summer and winter",
         calendar(event("DTSTART:20250502T080000Z\nSUMMARY:Sommer\n") +
                  event("DTSTART:20250115T080000Z\nSUMMARY:Winter\n")),
         {"2025-05-02\t10:00 Sommer", "2025-01-15\t09:00 Winter"}},
        {"zone defined in the file",
         calendar(kNewYork + event("DTSTART;TZID=America/New_York:20250502T090000\nSUMMARY:Telefonat\n")),
         {"2025-05-02\t15:00 Telefonat"}},
        {"zone of the system's database",
         calendar(event("DTSTART;TZID=Europe/London:20250502T090000\nSUMMARY:L\n")),
         {"2025-05-02\t10:00 L"}},
        {"mail program's zone name",
         calendar(event("DTSTART;TZID=\"W. Europe Standard Time\":20250502T090000\nSUMMARY:W\n")),
         {"2025-05-02\t09:00 W"}},
        {"over several days",
         calendar(event("DTSTART;VALUE=DATE:20250701\nDTEND;VALUE=DATE:20250711\nSUMMARY:Urlaub\n")),
         {"2025-07-01\t00:00 {Urlaub", "2025-07-10\t00:00 }Urlaub"}},
        {"duration of days",
         calendar(event("DTSTART;VALUE=DATE:20250701\nDURATION:P3D\nSUMMARY:Kur\n")),
         {"2025-07-01\t00:00 {Kur", "2025-07-03\t00:00 }Kur"}},
        {"timed over days",
         calendar(event("DTSTART:20250701T093000\nDTEND:20250703T180000\nSUMMARY:Messe\n")),
         {"2025-07-01\t09:30 {Messe", "2025-07-03\t18:00 }Messe"}},
        {"overnight stays one line",
         calendar(event("DTSTART:20250701T220000\nDTEND:20250702T020000\nSUMMARY:Fest\n")),
         {"2025-07-01\t22:00 Fest"}},
        {"count",
         calendar(event("DTSTART:20250505T100000\nRRULE:FREQ=WEEKLY;COUNT=3\nSUMMARY:Kurs\n")),
         {"2025-05-05\t10:00 Kurs", "2025-05-12\t10:00 Kurs", "2025-05-19\t10:00 Kurs"}},
        {"until and exdate",
         calendar(event("DTSTART:20250505T100000\nRRULE:FREQ=DAILY;UNTIL=20250508T235959Z\n"
                        "EXDATE:20250506T100000,20250507T100000\nSUMMARY:Reha\n")),
         {"2025-05-05\t10:00 Reha", "2025-05-08\t10:00 Reha"}},
        {"birthday",
         calendar(event("DTSTART;VALUE=DATE:19700315\nRRULE:FREQ=YEARLY\nSUMMARY:Geburtstag Anna\n")),
         {"1970-03-15\t00:00 *Geburtstag Anna"}},
        {"weekly for ever",
         calendar(event("DTSTART:20240506T180000\nRRULE:FREQ=WEEKLY;BYDAY=WE,MO\nSUMMARY:Chor\n")),
         {"MoMi\t18:00 Chor"}},
        {"daily for ever",
         calendar(event("DTSTART:20240101T080000\nRRULE:FREQ=DAILY\nSUMMARY:Tabletten\n")),
         {"MoDiMiDoFrSaSo\t08:00 Tabletten"}},
        {"folded and escaped",
         calendar(event("DTSTART:20250502T100000\nSUMMARY:Gr\xC3\n \xBC\xC3\x9F"
                        "e an M\xC3\xBCller\\, B\xC3\xA4"
                        "cker\\;\n"
                        "\t und C:\\\\Pfad\\nzweite Zeile\n")),
         {"2025-05-02\t10:00 Grüße an Müller, Bäcker; und C:\\Pfad¶zweite Zeile"}},
        {"location",
         calendar(event("DTSTART:20250502T100000\nSUMMARY:Zahnarzt\nLOCATION:Praxis Dr. Kühn\n")),
         {"2025-05-02\t10:00 Zahnarzt (Praxis Dr. Kühn)"}},
        {"markers of the note",
         calendar(event("DTSTART:20250502T100000\nSUMMARY:*{Projekt}\n")),
         {"2025-05-02\t10:00 •(Projekt)"}},
        {"changed occurrence",
         calendar(event("DTSTART:20250505T100000\nRRULE:FREQ=WEEKLY;COUNT=3\nSUMMARY:Kurs\n") +
                  event("RECURRENCE-ID:20250512T100000\nDTSTART:20250513T140000\nSUMMARY:Kurs verschoben\n")),
         {"2025-05-05\t10:00 Kurs", "2025-05-19\t10:00 Kurs", "2025-05-13\t14:00 Kurs verschoben"}},
        {"cancelled", calendar(event("DTSTART:20250502T100000\nSTATUS:CANCELLED\nSUMMARY:fällt aus\n")), {}},
        {"line ends without CR",
         "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20250502T100000\nSUMMARY:LF\nEND:VEVENT\nEND:VCALENDAR\n",
         {"2025-05-02\t10:00 LF"}},
        {"Windows-1252 file",
         common::cp1252::encode(calendar(event("DTSTART:20250502T100000\nSUMMARY:Geb\xC3\xBChr\n"))),
         {"2025-05-02\t10:00 Gebühr"}},
    };
    // Further rules the cases show: finite series are expanded, open yearly series become "*"
    // lines, and open weekly or daily series become weekday timers. Escapes are undone and "\n"
    // becomes "¶". A location is appended in parentheses. A leading "*" becomes "•" and braces
    // become parentheses. An override replaces its occurrence, and cancelled events vanish.
    for (const auto& c : cases) {
        const auto r = read(c.ics);
        // r.error is dereferenced only in the failure message, which gtest builds only when the
        // assertion fails, that is, only when an error is set.
        ASSERT_FALSE(r.error) << c.what << ": " << r.error->line << " " << r.error->message;
        EXPECT_EQ(brief(r), c.lines) << c.what;
    }
}

// These are the full lines. A dated line gets the weekday, quarter and week columns computed for
// its date. A weekday timer repeats its days in the weekday column and has "-" for quarter and
// week.
TEST(IcsImport, LinesAreWrittenAsTheListWriterWritesThem) {
    const auto r =
        read(calendar(event("DTSTART;VALUE=DATE:19700315\nRRULE:FREQ=YEARLY\nSUMMARY:Geburtstag Anna\n") +
                      event("DTSTART:20250428T073000\nRRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR\nSUMMARY:Bus\n")));
    ASSERT_FALSE(r.error);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"1970-03-15\t00:00\tSo\t1Q\t12KW\t*Geburtstag Anna",
                                                 "MoDiMiDoFr\t07:30\tMoDiMiDoFr\t-Q\t-KW\tBus"}));
}

TEST(IcsImport, SeriesWithoutALineOfTheirOwnAreWrittenOutWithANote) {
    // Every second week, and a weekly series that only begins after the next Monday.
    const auto r = read(calendar(event("DTSTART:20250505T100000\nRRULE:FREQ=WEEKLY;INTERVAL=2\nSUMMARY:Putzen\n") +
                                 event("DTSTART:20250602T100000\nRRULE:FREQ=WEEKLY\nSUMMARY:Kurs\n")));
    ASSERT_FALSE(r.error);
    ASSERT_EQ(r.notes.size(), 2u);
    EXPECT_NE(r.notes[0].find("Serie „Putzen“"), std::string::npos) << r.notes[0];
    EXPECT_NE(r.notes[0].find("2025-05-05 bis 2026-12-28"), std::string::npos) << r.notes[0];
    EXPECT_NE(r.notes[1].find("2025-06-02 bis 2026-12-28"), std::string::npos) << r.notes[1];
    // Neither series is written as a single line, so both are spelled out up to 28 December 2026.
    // From 5 May 2025 that is 86 weeks, so every second week gives 86/2+1 = 44 lines. From 2 June
    // it is 82 weeks, so weekly gives 83 lines.
    EXPECT_EQ(r.lines.size(), 44u + 83u);
}

// A character the list cannot store becomes "?", and a note counts it. A VTODO is not imported but
// noted, and its note comes first.
TEST(IcsImport, UnstorableCharactersAndOtherEntriesAreNoted) {
    const auto r = read(calendar(event("DTSTART:20250502T100000\nSUMMARY:Zug \xF0\x9F\x9A\x86 K\xC3\xB6ln\n") +
                                 "BEGIN:VTODO\nSUMMARY:Aufgabe\nEND:VTODO\n"));
    ASSERT_FALSE(r.error);
    EXPECT_EQ(brief(r), std::vector<std::string>{"2025-05-02\t10:00 Zug ? Köln"});
    ASSERT_EQ(r.notes.size(), 2u);
    EXPECT_NE(r.notes[0].find("Aufgaben"), std::string::npos);
    EXPECT_NE(r.notes[1].find("1 Zeichen"), std::string::npos);
}

// The event carries its list line in X-ZINDOR-ZEILE. With 10:00 to 11:00 the carried "{eintägig}"
// line comes back as written. Once the event moves to 12:00, the line is read from the standard
// fields instead, and the braces become parentheses.
TEST(IcsImport, LinesCarriedByAnEventAreTakenOnlyWhileTheEventIsUnchanged) {
    const std::string carried = "X-ZINDOR-ZEILE:2025-05-02\t10:00\t{eintägig}\n";
    auto r =
        read(calendar(event("DTSTART;TZID=Europe/Berlin:20250502T100000\nDTEND;TZID=Europe/Berlin:20250502T110000\n"
                            "SUMMARY:{eintägig}\n" +
                            carried)));
    EXPECT_EQ(brief(r), std::vector<std::string>{"2025-05-02\t10:00 {eintägig}"});
    r =
        read(calendar(event("DTSTART;TZID=Europe/Berlin:20250502T120000\nDTEND;TZID=Europe/Berlin:20250502T130000\n"
                            "SUMMARY:{eintägig}\n" +
                            carried)));
    EXPECT_EQ(brief(r), std::vector<std::string>{"2025-05-02\t12:00 (eintägig)"});
}

TEST(IcsImport, ABrokenFileNamesItsLineAndGivesNothing) {
    struct Case {
        std::string ics;
        int line;
        std::string message;
    };
    const std::string head = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n";
    const std::string tail = "END:VEVENT\r\nEND:VCALENDAR\r\n";
    const std::vector<Case> cases = {
        {"Hallo Welt\r\n", 1, "Keine iCalendar-Datei"},
        {"", 1, "leer"},
        {head + "SUMMARY:gut\r\nDTSTART:2025-13-45\r\n" + tail, 4, "DTSTART ist kein gültiges Datum: 2025-13-45"},
        {head + "DTSTART:20250502T100000\r\nDTEND:morgen\r\n" + tail, 4, "DTEND nicht lesbar: morgen"},
        {head + "DTSTART:20250502T100000\r\nRRULE:FREQ=NIE\r\n" + tail, 4, "RRULE nicht lesbar"},
        {head + "DTSTART:20250502T100000\r\nSUMMARY:lang\r\n und gefaltet\r\nkein Doppelpunkt\r\n" + tail, 6,
         "Keine gültige iCalendar-Zeile"},
        {head + "SUMMARY:ohne Beginn\r\n" + tail, 2, "ohne Beginn (DTSTART)"},
        {head + "DTSTART:20250502T100000\r\nEND:VTODO\r\nEND:VCALENDAR\r\n", 4,
         "END:VTODO passt nicht zu BEGIN:VEVENT in Zeile 2"},
        {head + "DTSTART:20250502T100000\r\nEND:VEVENT\r\n", 4, "END:VCALENDAR zu BEGIN:VCALENDAR in Zeile 1 fehlt"},
        {head + "DTSTART:20250502T100000\r\nEXDATE:20250509T100000,nie\r\n" + tail, 4, "EXDATE nicht lesbar: nie"},
        {"BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\nSUMMARY:danach\r\n", 3, "außerhalb von BEGIN:VCALENDAR"},
    };
    for (const auto& c : cases) {
        const auto r = read(c.ics);
        ASSERT_TRUE(r.error) << c.ics;
        EXPECT_EQ(r.error->line, c.line) << c.ics;
        // Only a part of the message is checked, by find.
        EXPECT_NE(r.error->message.find(c.message), std::string::npos) << r.error->message << " / " << c.message;
        // Nothing read before the error survives it.
        EXPECT_TRUE(r.lines.empty());
    }
}

}  // namespace
