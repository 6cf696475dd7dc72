// Export then import gives the same lines: over a generated file of every kind of line, once with
// the lines the events carry and once from the events' standard fields alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/appointment_file.h"
#include "tests/icalendar/mixed_lines.h"
#include "zudevav/icalendar/export_plan.h"
#include "zudevav/icalendar/ics_import.h"
#include "zudevav/icalendar/ics_writer.h"

namespace {

using namespace zudevav::ical;

// Export and import share this date for today.
const common::Date kToday = common::makeDate(2025, 5, 2);

// Holds the plan for inspecting events, the calendar text, and each parsed row in writeLine's
// form. That form is what the import must give back.
struct RoundTrip {
    ExportPlan plan;
    std::string ics;
    std::vector<std::string> original;
};

RoundTrip exportLines(const std::string& text) {
    RoundTrip r;
    // Each row written back by writeLine gives the normalized line, computed columns included. The
    // export takes holidays too and stamps 09:05 on kToday.
    const auto rows = common::parseAppointments(text, common::LoadOptions{2025, {}}).rows;
    for (const auto& row : rows) {
        r.original.push_back(*common::writeLine(row));
    }
    ExportOptions o;
    o.today = kToday;
    o.feiertage = true;
    r.plan = planExport(rows, o);
    r.ics = IcsWriter({kToday, {9, 5, 0}}).calendar(r.plan.events);
    return r;
}

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Both sides are sorted, because the import does not keep the file's order.
TEST(IcsRoundTrip, TenThousandMixedLinesComeBackAsTheyWere) {
    const auto r = exportLines(testing_support::mixedLines(10000, 2025));
    ASSERT_EQ(r.original.size(), 10000u);
    IcsImportOptions o;
    o.today = kToday;
    const auto back = importIcs(r.ics, o);
    ASSERT_FALSE(back.error) << back.error->line << ": " << back.error->message;
    EXPECT_EQ(sorted(back.lines), sorted(r.original));
    // back.notes.front() is only evaluated when the expectation fails, that is, when notes is not
    // empty.
    EXPECT_TRUE(back.notes.empty()) << back.notes.front();
}

TEST(IcsRoundTrip, TheStandardFieldsAloneGiveBackEveryLineThatCarriesNothing) {
    const auto r = exportLines(testing_support::mixedLines(10000, 99));
    std::vector<std::string> expected;
    std::size_t carried = 0;
    for (const auto& e : r.plan.events) {
        if (e.carryLines) {
            ++carried;
            continue;
        }
        // The expected lines come only from events that carry nothing. Each is normalized by
        // reading it as a file line and writing it back.
        for (const auto& l : linesOf(e.shape)) {
            common::LineReader reader(2025);
            expected.push_back(*common::writeLine(*reader.read(l.date + "\t" + l.time + "\t\t\t\t" + l.note)));
        }
    }
    // Most lines need nothing but the standard fields.
    EXPECT_LT(carried * 5, r.plan.events.size());
    std::string stripped;
    std::size_t pos = 0;
    bool skip = false;
    // Drops every X-ZINDOR-ZEILE property together with its continuation lines, which start with a
    // space. Any other line ends the skipping. Every line is taken to end in CR LF.
    while (pos < r.ics.size()) {
        const std::size_t end = r.ics.find("\r\n", pos) + 2;
        const std::string_view line(r.ics.data() + pos, end - pos);
        if (line.starts_with("X-ZINDOR-ZEILE")) {
            skip = true;
        } else if (!line.starts_with(" ")) {
            skip = false;
        }
        if (!skip) {
            stripped += line;
        }
        pos = end;
    }
    // Events that carried lines come back as their standard fields say; the others exactly.
    IcsImportOptions o;
    o.today = kToday;
    const auto back = importIcs(stripped, o);
    ASSERT_FALSE(back.error) << back.error->message;
    const auto all = sorted(back.lines);
    // Only inclusion is checked. Lines of carrying events come back in their standard form and are
    // not compared.
    for (const auto& line : expected) {
        EXPECT_TRUE(std::binary_search(all.begin(), all.end(), line)) << line;
    }
}

}  // namespace
