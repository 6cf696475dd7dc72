/*
 * Tests for the appointment file code: parsing tab-separated text into AppointmentRecord rows,
 * filling derived cells, dropping repeats, moving yearly entries, counting holidays, and writing
 * the rows back as Windows-1252 with CRLF. Several tests build a reference with plainRows, which
 * runs a LineReader over the decoded lines, and require parseAppointmentBytes to give the same
 * rows. That includes a file over 4 MB, which is parsed in two halves and can be delivered to two
 * sinks. The file tests work inside a TempDir and cover load, save, append, a missing file and a
 * save that fails.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "common/appointment_file.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace common;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

// Parses text that is already decoded, setting only the entry-bar year. No progress callback is
// set, so the callback cannot stop the load.
LoadResult load(std::string_view text, int year = 2025) {
    LoadOptions o;
    o.entryYear = year;
    return parseAppointments(text, o);
}

// Joins cells 0 through last with '|' so that a whole record can be compared as one string. With
// the default last of 9 this gives ten cells; cells the record never set come back as "", as the
// first test shows for cell 9.
std::string cells(const AppointmentRecord& r, std::size_t last = 9) {
    std::string s;
    for (std::size_t i = 0; i <= last; ++i) {
        s += (i ? "|" : "") + std::string(r.cell(i));
    }
    return s;
}

TEST(AppointmentRecord, CellsAreIndependentAndTabsCannotSplitThem) {
    AppointmentRecord r{"2025-05-02", "10:00", "Fr"};
    EXPECT_EQ(r.cell(0), "2025-05-02");
    EXPECT_EQ(r.cell(9), "");
    // The tab inside the note turns into a space, so the line the record writes still has exactly
    // six tab-separated fields.
    r.setCell(5, "Notiz\tmit TAB");
    r.setCell(1, "");
    EXPECT_EQ(r.note(), "Notiz mit TAB");
    EXPECT_EQ(r.cell(2), "Fr");
    // fileLine joins only cells 0 to 5. Cell 1, set empty, leaves two tabs next to each other, and
    // the empty cells 3 and 4 leave three in a row.
    EXPECT_EQ(r.fileLine(), "2025-05-02\t\tFr\t\t\tNotiz mit TAB");
    EXPECT_FALSE(r.isCut());
    // A default record counts as cut, and LineWriter skips cut rows; the test at 353 relies on
    // this.
    EXPECT_TRUE(AppointmentRecord{}.isCut());
}

TEST(AppointmentRecord, CellsWithoutAnyTextAreEmptyCells) {
    // Default text views point nowhere; the record must not hand such a pointer to a C library search.
    AppointmentRecord r;
    // Default views, an empty braced view and literals are mixed here; every view without text
    // must come out as an empty cell.
    r.assign({std::string_view{}, std::string_view{}, "Fr", std::string_view{}, {}, "Notiz"});
    EXPECT_EQ(r.fileLine(), "\t\tFr\t\t\tNotiz");
}

TEST(LineReader, DatedLineReadsBackAndIsWrittenByteForByte) {
    const std::string line = "2000-01-02\t00:00\tSo\t1Q\t02KW\tMeine Notiz";
    const auto result = load(line + "\r\n");
    ASSERT_EQ(result.rows.size(), 1u);
    // A dated, non-yearly line leaves cells 6 and 7 empty. Cell 8 holds the raw date and time run
    // together ("2000-01-02" + "00:00"), and cell 9 holds the raw date.
    EXPECT_EQ(cells(result.rows[0]), "2000-01-02|00:00|So|1Q|02KW|Meine Notiz|||2000-01-0200:00|2000-01-02");
    EXPECT_EQ(composeAppointments(result.rows).text, line + "\r\n");
}

TEST(LineReader, RecomputesEmptyFieldsAndNormalisesDateAndTime) {
    const auto result = load("2024-05-01\t10:00\t\t\t\tArzt\r\n02.01.2000\t9:5\tXX\t9Q\t99KW\tUmgestellt\r\n");
    ASSERT_EQ(result.rows.size(), 2u);
    // The empty weekday, quarter and week cells are filled in from the date: 2024-05-01 is a
    // Wednesday ("Mi") in quarter 2 and week 18.
    EXPECT_EQ(writeLine(result.rows[0]), "2024-05-01\t10:00\tMi\t2Q\t18KW\tArzt");
    // The German date 02.01.2000 and the time 9:5 become 2000-01-02 and 09:05. The wrong cells XX,
    // 9Q and 99KW are recomputed, while cells 8 and 9 keep the text exactly as it was in the file.
    EXPECT_EQ(cells(result.rows[1]), "2000-01-02|09:05|So|1Q|02KW|Umgestellt|||02.01.20009:5|02.01.2000");
}

TEST(LineReader, SkipsWhatThePartSaysAndKeepsTheRest) {
    const std::string text =
        "2025-01-01\t10:00\tMi\t1Q\t01KW\tfünf Felder fehlt\r\n"  // five fields... has six: kept
        "2025-01-02\t10:00\tDo\t1Q\t01KW\r\n"                     // five fields: dropped
        "2025-01-03\t10:00\tFr\t1Q\t01KW\t\r\n"                   // empty note: dropped
        "\r\n"                                                    // empty line: dropped
        "keine Einträge\t\t\t\t\tkeine Einträge\r\n"              // placeholder row: dropped
        "2025-01-04\t10:00\tSa\t1Q\t01KW\tsieben\tFelder\r\n";    // seventh field ignored
    const auto result = load(text);
    // Of the six lines only the first and the last survive; the note of the last line stops at its
    // sixth field.
    ASSERT_EQ(result.rows.size(), 2u);
    EXPECT_EQ(result.rows[1].note(), "sieben");
    EXPECT_EQ(writeLine(result.rows[1]), "2025-01-04\t10:00\tSa\t1Q\t01KW\tsieben");
}

TEST(LineReader, ConsecutiveDuplicatesLoadOnceDistantOnesTwiceAndSaveOnce) {
    const std::string a = "2025-03-01\t08:00\tSa\t1Q\t09KW\tA\r\n";
    const std::string b = "2025-03-02\t08:00\tSo\t1Q\t10KW\tB\r\n";
    // A line that directly follows an identical line is dropped at load, so a+a+b gives two rows.
    EXPECT_EQ(load(a + a + b).rows.size(), 2u);
    // A repeat that is not adjacent survives the load as a third row, but the writer drops any
    // line it has already written, so only two lines are saved.
    const auto apart = load(a + b + a);
    ASSERT_EQ(apart.rows.size(), 3u);
    const auto saved = composeAppointments(apart.rows);
    EXPECT_EQ(saved.lines, 2u);
    EXPECT_EQ(saved.text, a + b);
}

TEST(LineWriter, DropsARepeatIgnoringCaseButKeepsAShorterNote) {
    // The filter compares whole lines: "Arzt" after "Arzttermin" at the same date and time is kept
    // (a plain substring test would lose it); "arzt" after "Arzt" is a repeat.
    const auto result = load(
        "2025-03-01\t08:00\tSa\t1Q\t09KW\tArzttermin\r\n"
        "2025-03-01\t08:00\tSa\t1Q\t09KW\tArzt\r\n"
        "2025-03-01\t08:00\tSa\t1Q\t09KW\tarzt\r\n");
    // The loader keeps all three rows, so its check for adjacent repeats does not ignore case; the
    // writer's check does.
    ASSERT_EQ(result.rows.size(), 3u);
    const auto saved = composeAppointments(result.rows);
    EXPECT_EQ(saved.lines, 2u);
    EXPECT_EQ(saved.text,
              "2025-03-01\t08:00\tSa\t1Q\t09KW\tArzttermin\r\n"
              "2025-03-01\t08:00\tSa\t1Q\t09KW\tArzt\r\n");
}

TEST(DuplicateFilter, ALineIsARepeatExactlyWhenItEqualsAnEarlierOneIgnoringCase) {
    // Lines of every length around the eight-byte words the filter hashes in, with the difference
    // in a word or in the tail, ASCII and not.
    struct Fall {
        std::string_view line;
        bool neu;
    };
    // neu says whether insert must report the line as new. The cases show that ß is not matched to
    // "ss", that Ÿ folds to ÿ, that × and ÷ do not fold, and that a trailing space makes a line
    // new.
    const Fall faelle[] = {
        {"2025-03-01\t08:00\tSa\t1Q\t09KW\tArzt", true},
        {"2025-03-01\t08:00\tSA\t1q\t09kw\tARZT", false},
        {"2025-03-01\t08:00\tSa\t1Q\t09KW\tArzu", true},  // the tail differs
        {"2025-03-02\t08:00\tSa\t1Q\t09KW\tArzt", true},  // a word differs
        {"2025-03-01\t08:00\tSa\t1Q\t09KW\tÄrztin", true},
        {"2025-03-01\t08:00\tSa\t1Q\t09KW\täRZTIN", false},
        {"2025-03-01\t08:00\tSa\t1Q\t09KW\tärztin ", true},
        {"abcdefgh", true},
        {"ABCDEFGH", false},
        {"ABCDEFG", true},
        {"Notiz: Straße Ÿ", true},
        {"notiz: strasse ÿ", true},
        {"NOTIZ: STRAßE ÿ", false},  // Ÿ folds to ÿ, which lies outside the letters of one bit
        {"a×b", true},
        {"a÷b", true},  // one bit apart, but no letters
        {"A×B", false},
        {"@[", true},  // the characters beside A-Z are not capitals of those beside a-z
        {"`{", true},
        {"`{", false},
        {"", true},
        {"", false},
    };
    common::DuplicateFilter filter;
    std::vector<std::string> written;
    for (const Fall& f : faelle) {
        // The callback returns the n-th accepted line. written grows only when a line is new, so
        // index n always points to the n-th accepted line.
        const bool neu = filter.insert(f.line, [&](std::uint32_t n) { return written.at(n); });
        EXPECT_EQ(neu, f.neu) << f.line;
        if (neu) {
            written.emplace_back(f.line);
        }
    }
}

// A '*' note marks a yearly entry. Cell 0 moves into the entry year, and cell 6 gets the elapsed
// years: 2025 - 1970 = 55. The written line keeps the first year, 1970.
TEST(LineReader, YearlyEntryMovesIntoTheEntryBarYearAndKeepsItsFirstYear) {
    const std::string line = "1970-03-15\t00:00\tSo\t1Q\t12KW\t*Geburtstag Anna";
    const auto result = load(line + "\r\n", 2025);
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0].cell(0), "2025-03-15");
    EXPECT_EQ(result.rows[0].cell(6), "55");
    EXPECT_EQ(writeLine(result.rows[0]), line);
}

// 2025 has no 29 February, so the entry falls on the 28th. Cell 6 is 2025 - 2000 = 25.
TEST(LineReader, YearlyEntryOn29FebruaryFallsOn28FebruaryInOtherYears) {
    const auto result = load("2000-02-29\t\tDi\t1Q\t10KW\t*Schaltjahrkind\r\n", 2025);
    ASSERT_EQ(result.rows.size(), 1u);
    EXPECT_EQ(result.rows[0].cell(0), "2025-02-28");
    EXPECT_EQ(result.rows[0].cell(6), "25");
    EXPECT_EQ(writeLine(result.rows[0]), "2000-02-29\t\tDi\t1Q\t10KW\t*Schaltjahrkind");
}

// A timer line, whose date cell is made of weekday letters, keeps every cell. Cells 6 to 8 stay
// empty and cell 9 holds the raw text. The impossible 2025-02-30 and the time word "morgens" are
// also written back unchanged.
TEST(LineReader, TimersAndUnconvertibleDatesStayAsTheyAre) {
    const std::string timer = "MoDiMiDoFr\t07:00\tMoDiMiDoFr\t-Q\t-KW\tAufstehen";
    const auto result = load(timer + "\r\n2025-02-30\tmorgens\t\t\t\tKein Tag\r\n");
    ASSERT_EQ(result.rows.size(), 2u);
    EXPECT_EQ(cells(result.rows[0]), "MoDiMiDoFr|07:00|MoDiMiDoFr|-Q|-KW|Aufstehen||||MoDiMiDoFr");
    EXPECT_EQ(writeLine(result.rows[0]), timer);
    EXPECT_EQ(result.rows[1].cell(0), "2025-02-30");
    EXPECT_EQ(result.rows[1].cell(1), "morgens");
    EXPECT_EQ(writeLine(result.rows[1]), "2025-02-30\tmorgens\t\t\t\tKein Tag");
}

// Only '#' lines dated in the entry year are counted: the 2025 Christmas line and 1 May give 2,
// and the 2024 line does not count.
TEST(LineReader, CountsHolidaysOfTheEntryBarYearOnly) {
    const auto result = load(
        "2025-12-25\t\tDo\t4Q\t52KW\t#1. Weihnachtstag\r\n"
        "2024-12-25\t\tMi\t4Q\t52KW\t#1. Weihnachtstag\r\n"
        "2025-05-01\t\tDo\t2Q\t18KW\t#Tag der Arbeit\r\n",
        2025);
    EXPECT_EQ(result.holidayCount, 2);
}

// A lone CR ends a line and a lone LF stays in the note, so row 1 reads "B\nC". The last line has
// no line ending and is still read.
TEST(LineReader, LineEndsAtCrLfOrLoneCrAndALoneLfStaysInside) {
    const auto result =
        load("2025-01-01\t\tMi\t1Q\t01KW\tA\r2025-01-02\t\tDo\t1Q\t01KW\tB\nC\r\n2025-01-03\t\tFr\t1Q\t01KW\tD");
    ASSERT_EQ(result.rows.size(), 3u);
    EXPECT_EQ(result.rows[1].note(), "B\nC");
    EXPECT_EQ(result.rows[2].note(), "D");
}

TEST(LineReader, ProgressCallbackCanStopALongLoad) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += "2025-01-01\t\tMi\t1Q\t01KW\tZeile " + std::to_string(i) + "\r\n";
    }
    LoadOptions o;
    o.entryYear = 2025;
    std::size_t calls = 0;
    // The callback gets the row count every 100 rows. At 100 and 200 it returns true; at 300 it
    // returns false and the load stops. That gives 3 calls and 300 rows.
    o.every100Rows = [&](std::size_t rows) {
        ++calls;
        return rows < 300;
    };
    const auto result = parseAppointments(text, o);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.rows.size(), 300u);
    EXPECT_EQ(calls, 3u);
}

// Lines of every kind the loader meets, as Windows-1252 bytes: those in the file's own form take
// the loader's short way, the others the long one.
const std::vector<std::string>& trickyLines() {
    // Covers bad dates and times, blanks, umlauts, years at and beyond the limits, yearly entries,
    // holidays, timers, dropped lines and 5000-character notes. Two holidays fall in 2025: the
    // 2025-12-25 line and the "#lang" line on 2025-05-06.
    static const std::vector<std::string> lines = {
        "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt M\xFC"
        "ller \x80 5",
        "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt M\xFC"
        "ller \x80 5",  // repeated: dropped
        "2025-05-02\t10:00\t\t\t\tUndefiniert \x81\x8D\x8F\x90\x9D und \xFF",
        "2024-12-30\t\tXX\t9Q\t99KW\tFelder neu berechnet",
        "2025-12-31\t23:59\tMi\t4Q\t53KW\tJahresende",
        "0100-01-01\t00:00\t\t\t\tErstes Jahr",
        "9999-12-31\t00:00\t\t\t\tLetztes Jahr",
        "0050-01-01\t10:00\t\t\t\tJahr unter 100",
        "0000-01-01\t10:00\t\t\t\tJahr null",
        "2025-02-29\t10:00\t\t\t\tkein Tag",
        "2025-13-01\t10:00\t\t\t\tkein Monat",
        "2025-2-3\t9:5\t\t\t\tkurze Form",
        "02.01.2000\t10:00\t\t\t\tdeutsche Form",
        " 2025-05-02\t10:00\t\t\t\tmit Blank",
        "2025-05-02 \t10:00\t\t\t\tBlank dahinter",
        "2025-05-02\xE4\t10:00\t\t\t\tUmlaut im Datum",
        "2025-05-02\t10:00\xE4\t\t\t\tUmlaut in der Zeit",
        "2025-05-02\t9:05\t\t\t\tZeit einstellig",
        "2025-05-02\t09:05:30\t\t\t\tmit Sekunden",
        "2025-05-02\t25:00\t\t\t\tZeit zu gro\xDF",
        "2025-05-02\tmorgens\t\t\t\tZeit als Wort",
        "2025-05-02\t 10:00\t\t\t\tZeit mit Blank",
        "1970-03-15\t00:00\tSo\t1Q\t12KW\t*Geburtstag \xC4nne",
        "2000-02-29\t\tDi\t1Q\t10KW\t*Schaltjahrkind",
        "2025-02-30\t\t\t\t\t*kein Tag j\xE4hrlich",
        "2025-12-25\t\tDo\t4Q\t52KW\t#1. Weihnachtstag",
        "2024-12-25\t\tMi\t4Q\t52KW\t#1. Weihnachtstag",
        "MoDiMiDoFr\t07:00\tMoDiMiDoFr\t-Q\t-KW\tAufstehen",
        "Sa\t\t\t\t\tWochenende \xFC",
        "keine Eintr\xE4ge\t\t\t\t\tkeine Eintr\xE4ge",
        "2025-05-02\t10:00\tFr\t2Q\t18KW",
        "2025-05-02\t10:00\tFr\t2Q\t18KW\t",
        "2025-05-02\t10:00\tFr\t2Q\t18KW\tsieben\tFelder \xFC",
        "2025-05-03\t10:00\tSa\t2Q\t18KW\t{Urlaub\nmit Zeilenumbruch}",
        "",
        "2025-05-04",
        "\t\t\t\t\tnur Notiz",
        "2025-05-05\t10:00\t\t\t\t*lang " + std::string(5000, '\xE4'),  // long lines take the long way
        "2025-05-06\t10:00\t\t\t\t#lang " + std::string(5000, 'a'),
    };
    return lines;
}

// The rows of a text by the long way: the reader's plain steps over the decoded lines.
std::vector<AppointmentRecord> plainRows(std::string_view bytes, int year, int* holidays = nullptr) {
    // The reader keeps the entry year and the holiday count across calls. read gives an empty
    // optional for a line it drops; forEachLine goes on while the callback returns true.
    LineReader reader(year);
    std::vector<AppointmentRecord> rows;
    forEachLine(cp1252::decode(bytes), [&](std::string_view line) {
        if (auto row = reader.read(line)) {
            rows.push_back(*row);
        }
        return true;
    });
    if (holidays != nullptr) {
        *holidays = reader.holidayCount();
    }
    return rows;
}

TEST(LineReader, EveryKindOfLineGivesTheCellsOfThePlainSteps) {
    // Every line is tried with CRLF endings and then with lone CR endings; both must split the
    // same way.
    for (const char* end : {"\r\n", "\r"}) {
        std::string bytes;
        for (const std::string& line : trickyLines()) {
            bytes += line + end;
        }
        int holidays = 0;
        const std::vector<AppointmentRecord> plain = plainRows(bytes, 2025, &holidays);
        // LoadOptions{2025, {}} sets the entry year and no progress callback.
        const LoadResult loaded = parseAppointmentBytes(bytes, LoadOptions{2025, {}});
        ASSERT_EQ(loaded.rows.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            // Rows are compared through joined(), the form the sinks receive.
            EXPECT_EQ(loaded.rows[i].joined(), plain[i].joined()) << i;
        }
        EXPECT_EQ(loaded.holidayCount, holidays);
        EXPECT_EQ(holidays, 2);
    }
}

// Collects the joined rows a load hands out.
struct JoinedRows final : JoinedRowSink {
    // Each row reaches the sink as its joined text, in load order.
    void add(std::string_view joined) override { rows.emplace_back(joined); }
    std::vector<std::string> rows;
};

TEST(LineReader, ALargeFileReadInTwoHalvesGivesTheSameRows) {
    // Over 4 MB the loader parses two halves at once; the result must equal a plain line-by-line
    // read, also for repeats next to the split, for lines with umlauts and for every kind of line
    // (the cut falls among them).
    std::string bytes;
    for (int i = 0; i < 150000; ++i) {
        const std::string note = "Notiz \xe4 " + std::to_string(i / 3);  // every line three times in a row
        bytes +=
            "2025-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10) + "\t10:00\t\t\t\t" + note + "\r\n";
        // Every 1000th line adds the whole tricky set, so the split point falls among varied lines
        // wherever it lands.
        if (i % 1000 == 0) {
            for (const std::string& line : trickyLines()) {
                bytes += line + "\r\n";
            }
        }
    }
    // Ten lone CRs at the end make empty lines, which are all dropped.
    bytes += std::string(10, '\r');
    // 4u << 20 is 4,194,304 bytes, the size above which the load is split in two.
    ASSERT_GT(bytes.size(), 4u << 20);
    const LoadResult parallel = parseAppointmentBytes(bytes, LoadOptions{2025, {}});
    int holidays = 0;
    const std::vector<AppointmentRecord> plain = plainRows(bytes, 2025, &holidays);
    ASSERT_EQ(parallel.rows.size(), plain.size());
    EXPECT_TRUE(parallel.rows == plain);
    EXPECT_EQ(parallel.holidayCount, holidays);
    // Handed to two sinks: the first's rows, then the second's, are the same rows.
    JoinedRows first;
    JoinedRows second;
    const JoinedLoadResult joined = parseAppointmentBytes(bytes, LoadOptions{2025, {}}, first, second);
    EXPECT_FALSE(joined.cancelled);
    EXPECT_EQ(joined.holidayCount, holidays);
    // A non-empty second sink shows that the second half really went to it.
    EXPECT_FALSE(second.rows.empty());
    ASSERT_EQ(first.rows.size() + second.rows.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Row i comes from first while i < first.rows.size(); after that it comes from second, at
        // i minus that size.
        const std::string& row = i < first.rows.size() ? first.rows[i] : second.rows[i - first.rows.size()];
        ASSERT_EQ(row, plain[i].joined()) << i;
    }
    // Stopped by the progress callback: the first sink holds the rows read so far.
    LoadOptions stopping{2025, [](std::size_t rows) { return rows < 500; }};
    JoinedRows head;
    JoinedRows rest;
    const JoinedLoadResult stopped = parseAppointmentBytes(bytes, stopping, head, rest);
    EXPECT_TRUE(stopped.cancelled);
    ASSERT_EQ(head.rows.size(), 500u);
    EXPECT_EQ(head.rows[499], plain[499].joined());
    // Each line is 24 bytes, and 200000 of them make 4,800,000 bytes, above the split size. Every
    // line repeats the one before it, including across the split, so one row and one holiday
    // remain.
    std::string repeated;
    for (int i = 0; i < 200000; ++i) {
        repeated += "2025-01-01\t\t\t\t\t#Gleich\r\n";
    }
    const LoadResult one = parseAppointmentBytes(repeated, LoadOptions{2025, {}});
    EXPECT_EQ(one.rows.size(), 1u);
    EXPECT_EQ(one.holidayCount, 1);
}

TEST(LineWriter, SkipsCutRowsAndWritesTimersAsTheyStand) {
    // rows[1] stays default and so is cut; the writer skips it and writes two lines.
    std::vector<AppointmentRecord> rows(3);
    rows[0] = AppointmentRecord{"FrSaSo", "14:00", "FrSaSo", "-Q", "-KW", "Sport"};
    rows[2] = AppointmentRecord{"2025-05-02", "", "Fr", "2Q", "18KW", "Ohne Zeit"};
    const auto saved = composeAppointments(rows);
    EXPECT_EQ(saved.lines, 2u);
    EXPECT_EQ(saved.text, "FrSaSo\t14:00\tFrSaSo\t-Q\t-KW\tSport\r\n2025-05-02\t\tFr\t2Q\t18KW\tOhne Zeit\r\n");
}

TEST(AppointmentFile, LoadsAndSavesWindows1252WithCrLf) {
    TempDir dir;
    const auto file = dir / "zindor.txt";
    // In Windows-1252, \xFC decodes to ü and \x80 to €; the note below checks that decoding.
    const std::string bytes = "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt M\xFCller \x80 5\r\n";
    writeBytes(file, bytes);
    const auto loaded = loadAppointmentFile(file, LoadOptions{2025, {}});
    ASSERT_TRUE(loaded.ok());
    ASSERT_EQ(loaded->rows.size(), 1u);
    EXPECT_EQ(loaded->rows[0].note(), "Zahnarzt Müller € 5");
    const auto saved = saveAppointmentFile(file, loaded->rows);
    ASSERT_TRUE(saved.ok());
    // The save reports how many lines it wrote.
    EXPECT_EQ(*saved, 1u);
    EXPECT_EQ(readBytes(file), bytes);
}

TEST(AppointmentFile, SaveOfManyRowsDropsEveryRepeatAndMatchesTheComposedText) {
    // Enough rows to grow the duplicate table several times; every row comes back later in upper
    // case and must be dropped, every other row kept in order.
    std::vector<AppointmentRecord> rows;
    for (int i = 0; i < 5000; ++i) {
        rows.push_back(AppointmentRecord{"2025-01-01", "", "Mi", "1Q", "01KW", "Notiz äö " + std::to_string(i)});
    }
    // Adds 2500 upper-case repeats of the even rows. All of them must be dropped, leaving 5000
    // lines.
    for (int i = 0; i < 5000; i += 2) {
        rows.push_back(AppointmentRecord{"2025-01-01", "", "MI", "1q", "01kw", "NOTIZ ÄÖ " + std::to_string(i)});
    }
    TempDir dir;
    const auto saved = saveAppointmentFile(dir / "zindor.txt", rows);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(*saved, 5000u);
    const auto composed = composeAppointments(rows);
    EXPECT_EQ(composed.lines, 5000u);
    // The file must hold exactly the Windows-1252 encoding of the text composeAppointments builds
    // from the same rows.
    EXPECT_EQ(readBytes(dir / "zindor.txt"), cp1252::encode(composed.text));
}

TEST(AppointmentFile, MissingFileIsAnEmptyList) {
    TempDir dir;
    const auto loaded = loadAppointmentFile(dir / "zindor.txt", LoadOptions{});
    ASSERT_TRUE(loaded.ok());
    EXPECT_TRUE(loaded->fileMissing);
    EXPECT_TRUE(loaded->rows.empty());
}

TEST(AppointmentFile, AppendAddsCrLfAndCreatesTheFile) {
    TempDir dir;
    const auto file = dir / "zindor.txt";
    // Each call appends the text followed by CRLF; the first call also creates the file.
    ASSERT_TRUE(appendAppointmentLines(file, "2025-01-01\t\tMi\t1Q\t01KW\t#Neujahr"));
    ASSERT_TRUE(appendAppointmentLines(file, "2025-12-25\t\tDo\t4Q\t52KW\t#Weihnachten"));
    EXPECT_EQ(readBytes(file), "2025-01-01\t\tMi\t1Q\t01KW\t#Neujahr\r\n2025-12-25\t\tDo\t4Q\t52KW\t#Weihnachten\r\n");
}

TEST(AppointmentFile, FailedSaveLeavesTheOldFileAndSaysSo) {
    // A file size limit makes the write fail like a full disk does, even for root.
    TempDir dir;
    const auto file = dir / "zindor.txt";
    writeBytes(file, "alt\r\n");
    std::vector<AppointmentRecord> rows;
    for (int i = 0; i < 100; ++i) {
        rows.push_back(AppointmentRecord{"2025-01-01", "", "Mi", "1Q", "01KW", "neu " + std::to_string(i)});
    }
    // With SIGXFSZ ignored, going over the 64-byte limit makes the write fail with an error
    // instead of ending the process. The 100 rows are far longer than 64 bytes.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const auto saved = saveAppointmentFile(file, rows);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved.ok());
    EXPECT_NE(saved.error().find("kann nicht geschrieben werden"), std::string::npos);
    EXPECT_EQ(readBytes(file), "alt\r\n");
    // Only the original file is left in the directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left
}

}  // namespace
