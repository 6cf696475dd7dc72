#include "common/row_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "common/appointment_file.h"
#include "common/cp1252.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/ordered_stretches.h"
#include "common/row_stream.h"
#include "common/utf8.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace common;
using testing_support::TempDir;
using testing_support::writeBytes;

// The row text the line reader makes of one raw line ("" when it makes no row).
std::string byTheReader(std::string_view raw, int entryYear = 2025) {
    LineReader reader(entryYear);
    LineCells cells;
    const std::string line = cp1252::decode(raw);
    std::string out;
    if (reader.readCells(line, cells)) {
        appendRowColumns(cells, out);
    }
    return out;
}

TEST(RowColumns, AnOrdinaryLineGivesTheReadersTextAndEveryOtherLineIsLeftToTheReader) {
    const struct {
        std::string line;  // UTF-8, stored as Windows-1252
        bool ordinary;
    } cases[] = {
        {"2028-09-06\t00:30\tMi\t3Q\t37KW\tW\u00e4sche abholen", true},
        {"2028-09-06\t00:30\t\t\t\tWäsche", true},                    // fields 3 to 5 empty
        {"2028-09-06\t00:30\tSo\t1Q\t01KW\tfalsch berechnet", true},  // recomputed
        {"2028-09-06\t00:30\tMittwoch\t\t7\tlange Felder", true},     // not where the save puts them
        {"2028-09-06\t00:30\tMittwoch, der sechste\t3Q\t37KW\tl\u00e4ngere Felder", true},
        {"2028-09-06\t24:00\tMi\t3Q\t37KW\tkeine Uhrzeit", true},
        {"2028-09-06\t00:30\t\t\t\tab\tcd\tefgh\tijkl", true},           // TABs where the save puts them
        {"2028-09-06\t00:30\tMi\t\t3Q\t37KW\tNotiz", true},              // shown as it stands
        {"2028-09-06\t00:30\tMi\t3Q\t37KW\tNotiz\tsiebtes Feld", true},  // the note ends at a TAB
        {"2028-09-06\t00:30\tMi\t3Q\t37KW\t12345678\t", true},           // a TAB after eight bytes
        {"2028-09-06\t00:30\tMi\t3Q\t37KW\t\u20ac\u201a\u0192\u00a0\u00ff\u00e4\u00f6\u00fc\u00df\u00c4", true},
        {"2024-02-29\t10:00\t\t\t\tSchalttag", true},
        {"2027-01-01\t10:00\t\t\t\tWoche 53", true},
        {"2028-09-06\t00:30\tMi\t3Q\t37KW\t*Geburtstag", false},  // moves into the entry year
        {"2028-09-06\t00:30\tMi\t3Q\t37KW\t", false},             // no note: no row
        {"2028-09-06\t00:30\tMi\t3Q\t37KW\t\tnach leerer Notiz", false},
        {"2028-09-06\t00:30\tMi\t3Q\tNotiz fehlt", false},
        {"2025-02-30\t10:00\t\t\t\tkein Tag", false},
        {"2025-13-01\t10:00\t\t\t\tkein Monat", false},
        {"1899-12-31\t10:00\t\t\t\tvor der Tafel", false},
        {"2025-5-02\t10:00\t\t\t\tkurzes Datum", false},
        {"02.05.2025\t10:00\t\t\t\tdeutsches Datum", false},
        {"2025-05-02\t9:00\t\t\t\tkurze Zeit", false},
        {"2025-05-02\t\t\t\t\tohne Zeit", false},
        {"MoDiMiDoFr\t07:00\t-Q\t-KW\t\tWecker", false},
        {"2025-05-02", false},
        {"", false},
        {"2028-09-06\t00:30\t\t\t\tmit\nZeilenumbruch", true},  // LF alone ends no line
        {"2028-09-06\t00:30\tMi\t3Q\t37KW\t" + std::string(4000, 'x'), true},
        {"2028-09-06\t00:30\tMi\t3Q\t37KW\t" + std::string(5000, 'x'), false},  // a long note
    };
    // Each line alone at the end of the text and before an ordinary line after CR LF or a lone CR:
    // the line's end is found, the next line's TABs are never taken for this line's.
    const std::string next = "2025-05-02\t10:00\tFr\t2Q\t18KW\tdanach";
    OrdinaryRowColumns ordinary;
    for (const auto& c : cases) {
        const std::string raw = cp1252::encode(c.line);
        for (const std::string end : {"", "\r", "\r\n"}) {
            const std::string text = end.empty() ? raw : raw + end + next + "\r\n";
            ByteBuffer out;
            out.append("davor\n");
            LineBefore before;
            const std::size_t taken = ordinary.appendLines(text, before, out);
            if (c.ordinary) {
                EXPECT_EQ(taken, text.size()) << c.line;
                EXPECT_EQ(out.view(), "davor\n" + byTheReader(raw) + (end.empty() ? "" : byTheReader(next))) << c.line;
                EXPECT_EQ(before.line, end.empty() ? raw : next) << c.line;
            } else {
                EXPECT_EQ(taken, 0u) << c.line;
                EXPECT_EQ(out.view(), "davor\n") << c.line;
                EXPECT_FALSE(before.known) << c.line;
            }
        }
    }
    // A line that ends before its note, ahead of an ordinary line: its TABs stop at its end.
    for (const std::string early :
         {"2028-09-06\t00:30\tMi\r", "2028-09-06\t00:30\t\t\t\r", "2028-09-06\t00:30\t\t\t\t\r",
          "2028-09-06\t00:30\tMi\t3Q\r\n", "2028-09-06\t00:30\t\r\n\t\t\t",
          "2028-09-06\t00:30\tMittwoch, der sechste\t3Q\r\n"}) {
        ByteBuffer out;
        LineBefore before;
        EXPECT_EQ(ordinary.appendLines(early + next, before, out), 0u) << early;
        EXPECT_EQ(out.size(), 0u) << early;
    }
}

TEST(RowColumns, EveryByteInTheFieldsBeforeTheNoteIsTestedAsTheReaderTestsIt) {
    // Every byte at every place of the date, the time and the fields after them (a CR ends the
    // line before its note: no ordinary line): the line is taken exactly when its date and time have the file's own
    // form, the date exists (in the years the table holds) and a note follows the third TAB after the time; then its
    // text is the reader's.
    const std::string line = "2028-09-06\t00:30\tMi\t3Q\t37KW\tNotiz";
    OrdinaryRowColumns ordinary;
    for (std::size_t at = 0; at < line.find("Notiz"); ++at) {
        for (int b = 0; b < 256; ++b) {
            std::string raw = line;
            raw[at] = static_cast<char>(b);
            std::size_t note = 17;
            for (int tabs = 0; tabs < 3 && note != std::string::npos; ++tabs) {
                note = raw.find('\t', note);
                note = note == std::string::npos ? note : note + 1;
            }
            const bool ordinaryLine =
                b != '\r' && isYmdText(raw.substr(0, 10)) && raw[10] == '\t' && isHhNnText(raw.substr(11, 5)) &&
                raw[16] == '\t' && parseDate(raw.substr(0, 10)).has_value() && raw.substr(0, 4) >= "1900" &&
                raw.substr(0, 4) < "2200" && note < raw.size() && raw[note] != '\t' && raw[note] != '*';
            ByteBuffer out;
            LineBefore before;
            const std::size_t taken = ordinary.appendLines(raw + "\r\n", before, out);
            ASSERT_EQ(taken, ordinaryLine ? raw.size() + 2 : 0) << at << " " << b;
            if (ordinaryLine) {
                ASSERT_EQ(out.view(), byTheReader(raw)) << at << " " << b;
            }
        }
    }
}

TEST(RowColumns, ALineEqualToTheLineBeforeItMakesNoRow) {
    const std::string a = "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt";
    const std::string b = "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzu";
    OrdinaryRowColumns ordinary;
    ByteBuffer out;
    LineBefore before{a, true};  // the line before the text
    const std::string text = a + "\r\n" + b + "\r\n" + b + "\r" + a + "\r\n" + a;
    EXPECT_EQ(ordinary.appendLines(text, before, out), text.size());
    EXPECT_EQ(out.view(), byTheReader(b) + byTheReader(a));
    EXPECT_EQ(before.line, a);
}

TEST(RowColumns, TheDatesTableNeverDiffersFromTheReader) {
    OrdinaryRowColumns ordinary;
    // Every day the table holds, twice (learnt, then from the table).
    for (int round = 0; round < 2; ++round) {
        for (Date d = makeDate(1900, 1, 1); yearOf(d) < 2200; d = addDays(d, 1)) {
            const std::string raw = formatYmd(d) + "\t08:15\tXx\tXx\tXx\tTermin";
            ByteBuffer out;
            LineBefore before;
            ASSERT_EQ(ordinary.appendLines(raw, before, out), raw.size()) << raw;
            ASSERT_EQ(out.view(), byTheReader(raw)) << raw;
        }
    }
}

TEST(Cp1252, DecodingAFieldEqualsDecodingThePartBeforeItsTabOrCr) {
    // Every byte at every place of texts shorter and longer than the eight and sixteen bytes looked
    // at once.
    for (std::size_t size = 1; size <= 40; ++size) {
        for (std::size_t at = 0; at < size; ++at) {
            for (int b = 1; b < 256; ++b) {
                std::string bytes = std::string("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN").substr(0, size);
                bytes[at] = static_cast<char>(b);
                if (at + 2 < size) {
                    bytes[size - 1] = '\xe4';  // a letter beyond ASCII after it, in the last eight bytes
                }
                std::string out(3 * bytes.size(), '\0');
                char* end = out.data();
                const std::size_t decoded = cp1252::decodeFieldInto(bytes, end);
                out.resize(static_cast<std::size_t>(end - out.data()));
                const std::size_t fieldEnd = std::min(bytes.find_first_of("\t\r"), bytes.size());
                ASSERT_EQ(decoded, fieldEnd) << size << " " << at << " " << b;
                ASSERT_EQ(out, cp1252::decode(bytes.substr(0, fieldEnd))) << size << " " << at << " " << b;
                out.assign(3 * bytes.size(), '\0');
                out.resize(static_cast<std::size_t>(cp1252::decodeInto(bytes, out.data()) - out.data()));
                std::string oneByOne;
                for (const char c : bytes) {
                    utf8::appendCodePoint(oneByOne, cp1252::toUnicode(static_cast<unsigned char>(c)));
                }
                ASSERT_EQ(out, oneByOne) << size << " " << at << " " << b;
            }
        }
    }
}

// A file of every kind of line, with repeated lines, line ends of every kind and lines longer
// than the smallest stretches, so the cuts fall everywhere.
std::string gemischteDatei() {
    std::string text;
    const char* lines[] = {
        "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n",
        "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n",
        "1970-03-15\t00:00\t\t\t\t*Geburtstag \xc4nne\r\n",
        "FrSaSo\t14:00\t\t\t\tWochenende\r",
        "02.05.2025\t9:00\t\t\t\tmit\nZeilenumbruch\r\n",
        "2025-05-01\t\t\t\t\t#Feiertag\r\n",
        "\r\n",
        "\r\n",
        "2025-05-02\t10:00\t\t\t\t\r\n",
        "2025-05-03\t10:00\t\t\t\tmit\nZeilenumbruch\r\n",
        "2025-05-03\t10:00\tSa\r\n",
        "2025-05-03\t10:00\tSa\t2Q\t18KW\tNotiz\tweitere\tFelder\r",
        "2031-12-31\t23:59\tMi\t4Q\t01KW\tB\xfcro \x80 Rechnung mit einer l\xe4ngeren Notiz dahinter\r\n",
        "2031-12-31\t23:59\tMi\t4Q\t01KW\tB\xfcro \x80 Rechnung mit einer l\xe4ngeren Notiz dahinter\r\n",
    };
    for (int i = 0; i < 40; ++i) {
        text += lines[(i * 7) % std::size(lines)];
        text += lines[i % std::size(lines)];
    }
    return text + "2025-05-02\t11:00\t\t\t\tletzte ohne Ende";
}

TEST(RowColumns, TheStretchesInOrderGiveTheRowsOfOneReading) {
    TempDir dir;
    writeBytes(dir / "zindor.txt", gemischteDatei());
    std::string expected;
    RowStreamCalls calls;
    calls.row = [&](const LineCells& cells) { appendRowColumns(cells, expected); };
    ASSERT_TRUE(streamAppointmentFile(dir / "zindor.txt", 2025, calls));
    ASSERT_GT(expected.size(), 1000u);
    for (const std::uint64_t stretch : {1, 2, 7, 30, 64, 200, 4096, 1 << 20}) {
        std::string rows;
        std::size_t deliveries = 0;
        const auto done = forEachStretchInOrder(
            dir / "zindor.txt", stretch,
            [&](const StretchTask& task, ByteBuffer& out) {
                return appendRowColumnsOfStretch(dir / "zindor.txt", 2025, task, out);
            },
            [&](std::string_view text) {
                rows += text;
                ++deliveries;
            });
        ASSERT_TRUE(done) << stretch;
        EXPECT_EQ(rows, expected) << stretch;
        if (stretch < 64) {
            EXPECT_GT(deliveries, 20u) << stretch;
        }
    }
}

TEST(OrderedStretches, TheFirstFailingStretchEndsTheWorkAfterTheStretchesBeforeIt) {
    TempDir dir;
    std::string text;
    for (int i = 0; i < 100; ++i) {
        text += "zeile " + std::to_string(i) + "\r\n";
    }
    writeBytes(dir / "f.txt", text);
    const auto startOf = [](std::string_view delivered) { return std::stoull(std::string(delivered)); };
    std::vector<std::uint64_t> all;
    ASSERT_TRUE(forEachStretchInOrder(
        dir / "f.txt", 50,
        [&](const StretchTask& task, ByteBuffer& out) {
            out.append(std::to_string(task.stretch.from));
            return Status{};
        },
        [&](std::string_view from) { all.push_back(startOf(from)); }));
    ASSERT_GT(all.size(), 10u);
    // Stretches from the middle on fail: the ones before them are delivered, in order, then the
    // first failing one's error ends the work.
    std::vector<std::uint64_t> before;
    std::copy_if(all.begin(), all.end(), std::back_inserter(before), [&](auto from) { return from < text.size() / 2; });
    const std::uint64_t firstFailing = all[before.size()];
    for (const bool throws : {false, true}) {
        std::vector<std::uint64_t> delivered;
        const auto done = forEachStretchInOrder(
            dir / "f.txt", 50,
            [&](const StretchTask& task, ByteBuffer& out) {
                const std::string from = std::to_string(task.stretch.from);
                if (task.stretch.from >= text.size() / 2) {
                    if (throws) {
                        throw std::runtime_error("kaputt bei " + from);
                    }
                    return Status::failure("kaputt bei " + from);
                }
                out.append(from);
                return Status{};
            },
            [&](std::string_view from) { delivered.push_back(startOf(from)); });
        ASSERT_FALSE(done);
        EXPECT_EQ(done.error(), "kaputt bei " + std::to_string(firstFailing));
        EXPECT_EQ(delivered, before);
    }
}

}  // namespace
