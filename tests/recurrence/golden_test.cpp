// Long series against stored output under tests/data/recurrence/ (tests/support/golden.h says how
// to rewrite them after an intended change).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/clock.h"
#include "common/text_file.h"
#include "tests/support/golden.h"
#include "tests/support/temp_dir.h"
#include "zudevav/recurrence/timerplus.h"
#include "zudevav/recurrence/wochen_rhythmus.h"

namespace {

namespace rec = zudevav::recurrence;

// Output as the command line prints it: one line per appointment, each ended by LF.
std::string lfLines(const std::string& crlfText) {
    // The text carries CR LF before each line, so the pieces between separators include empty
    // ones; skipping them avoids blank lines in the output.
    std::string out;
    common::forEachLine(crlfText, [&](std::string_view line) {
        if (!line.empty()) {
            out.append(line);
            out.push_back('\n');
        }
        return true;
    });
    return out;
}

// Every file of this suite lives under the "recurrence/" folder of the stored outputs.
void compareWithGolden(const std::string& name, const std::string& actual) {
    testing_support::ExpectGolden("recurrence/" + name, actual);
}

// A stored file name, the pattern, the range bounds in ISO form, the time of day and the note of
// each appointment.
struct SeriesCase {
    const char* file;
    const char* pattern;
    const char* from;
    const char* to;
    const char* time;
    const char* note;
};

class TimerplusGolden : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(TimerplusGolden, MatchesTheStoredSeries) {
    const SeriesCase& c = GetParam();
    rec::TimerplusContext context;
    // Fixing "today" keeps the output independent of the day the test runs.
    context.heute = common::FixedClock("2010-01-01T00:00").today();
    const auto r = rec::TimerplusBerechnen(c.pattern, c.time, c.note, false, c.from, c.to, context);
    // Every line is preceded by CR LF, so the first line of the output is the heading.
    compareWithGolden(c.file, r.heading + "\n" + lfLines(r.text));
}

INSTANTIATE_TEST_SUITE_P(
    Series, TimerplusGolden,
    ::testing::Values(
        SeriesCase{"zwei_wochen_freitag_2010_2019.txt", "+2W+1Fr", "2010-01-01", "2019-12-31", "18:30", "Stammtisch"},
        SeriesCase{"monat_fuenfter_freitag_2000_2029.txt", "+1M+5Fr", "2000-01-01", "2029-12-31", "00:00", "Treffen"},
        SeriesCase{"vierzig_tage_2010_2030.txt", "+40T+1Fr", "2010-01-01", "2030-12-31", "07:15", "Ölwechsel"},
        SeriesCase{"quartal_dritter_montag_2000_2099.txt", "2000+Q+3Mo", "2000-01-01", "2099-12-31", "10:00",
                   "Quartalsbericht"},
        SeriesCase{"woche_sonntag_2011_2013.txt", "+1W+So", "2011-03-15", "2013-08-31", "09:00", "Gottesdienst"}),
    [](const auto& param) {
        // Gtest parameter names may hold only letters, digits and underscores, so the extension is
        // cut at the first dot: "woche_sonntag_2011_2013.txt" becomes "woche_sonntag_2011_2013".
        std::string name = param.param.file;
        return name.substr(0, name.find('.'));
    });

TEST(WochenRhythmusGolden, FourWeekRotaOverTwoYears) {
    // Four rows, one per week of the rota; the last row is the only one marked false, with the
    // text "frei".
    std::vector<rec::WochenZeile> rows = {
        {true, "Frühdienst", 0}, {true, "Spätdienst", 0}, {true, "Frühdienst", 0}, {false, "frei", 0}};
    // This output has no heading, so only the lines are compared.
    compareWithGolden("wochenrhythmus_4_wochen_2010_2011.txt",
                      lfLines(rec::Wochen_Rhythmus(rows, 1, "2010-01-06", "2011-12-31", "06:00", {})));
}

}  // namespace
