/*
 * Checks the recurrence stepper against fixed calendar expectations for 2010 and a few other
 * periods. The helper `series` parses a pattern with the start date's year, lets `stepPattern` run
 * without a cancel check, and collects each produced day as a YMD string. The tests cover four
 * things: known first days and counts, patterns that must yield nothing, how a cancel callback and
 * the step cap end a run, and a wide cross-check against the day-by-day search in
 * `testing_support::literalSteps`.
 */
#include "zudevav/recurrence/stepping.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/date_format.h"
#include "common/date_parse.h"
#include "tests/recurrence/literal_stepping.h"

namespace {

using zudevav::recurrence::parsePattern;
using zudevav::recurrence::stepPattern;

// Dereferences the parse result without checking it, so every text handed in here must be a date
// that `common::parseDate` accepts.
common::Date date(const char* text) {
    return *common::parseDate(text);
}

// The pattern is parsed against the year of `from`, so a pattern without its own year takes 2010
// by default; the empty `{}` passes no cancel check, and the start day itself never appears in the
// output (see the "+1T" case, which begins on 2 January).
std::vector<std::string> series(const std::string& pattern, const char* from = "2010-01-01",
                                const char* to = "2010-12-31") {
    std::vector<std::string> out;
    const auto start = date(from);
    stepPattern(parsePattern(pattern, common::yearOf(start)), start, date(to), {},
                [&](const common::Date& d) { out.push_back(common::formatYmd(d)); });
    return out;
}

using Dates = std::vector<std::string>;

// 1 January 2010 is a Friday.
TEST(TimerplusSchritte, SeriesOf2010) {
    // `first` is compared only as a prefix, while `count` checks the full length of the series.
    struct Case {
        const char* pattern;
        const char* from;
        const char* to;
        Dates first;  // the series begins with these days
        std::size_t count;
    };
    // Example for "+2W": 1 January is a Friday, and 14 days later is 15 January; steps of 14 days
    // then run through the year for 26 results.
    const Case cases[] = {
        {"+2W", "2010-01-01", "2010-12-31", {"2010-01-15", "2010-01-29", "2010-02-12"}, 26},
        {"+2W+Fr", "2010-01-01", "2010-12-31", {"2010-01-15", "2010-01-29", "2010-02-12"}, 26},
        {"+40T+1Fr", "2010-01-01", "2010-12-31", {"2010-02-12", "2010-03-26", "2010-05-07", "2010-06-18"}, 8},
        {"+1M+3So", "2010-01-01", "2010-12-31", {"2010-01-17", "2010-02-21", "2010-03-21", "2010-04-18"}, 12},
        {"+6M+So", "2010-01-01", "2010-12-31", {"2010-06-06", "2010-12-05"}, 2},
        {"+12M+1So", "2010-01-01", "2010-12-31", {"2010-12-05"}, 1},
        {"+12M+1So", "2010-01-01", "2011-12-31", {"2010-12-05", "2011-12-04"}, 2},
        {"+Q+Fr", "2010-01-01", "2010-12-31", {"2010-01-01", "2010-04-02", "2010-07-02", "2010-10-01"}, 4},
        {"+2Q+3Fr", "2010-01-01", "2010-12-31", {"2010-04-16", "2010-10-15"}, 2},
        {"2010+2M+1So",
         "2010-01-01",
         "2010-12-31",
         {"2010-02-07", "2010-04-04", "2010-06-06", "2010-08-01", "2010-10-03", "2010-12-05"},
         6},
        {"+1W+Sa", "2010-01-01", "2010-12-31", {"2010-01-09", "2010-01-16", "2010-01-23"}, 51},
        // Each found Sunday begins a new calendar week and moves the count on by one.
        {"+1W+So", "2010-01-01", "2010-12-31", {"2010-01-10", "2010-01-24", "2010-02-07"}, 26},
        {"+2W+So", "2010-01-01", "2010-12-31", {"2010-01-17", "2010-02-07", "2010-02-28"}, 17},
        // January's first Sunday lies before the start.
        {"+1M+1So", "2010-01-15", "2010-12-31", {"2010-02-07", "2010-03-07"}, 11},
        // February has four Fridays: its fifth, counted from 1 February, is 5 March; March is skipped.
        {"+1M+5Fr", "2010-01-01", "2010-12-31", {"2010-01-29", "2010-03-05", "2010-04-30"}, 8},
        {"+1M+31",
         "2010-01-01",
         "2010-12-31",
         {"2010-01-31", "2010-03-03", "2010-05-01", "2010-07-01", "2010-08-31", "2010-10-01", "2010-12-01"},
         7},
        {"+1M+29", "2012-01-01", "2012-12-31", {"2012-01-29", "2012-02-29", "2012-03-29"}, 12},
        // January's first day lies before the start.
        {"+1M", "2010-01-31", "2010-12-31", {"2010-02-01", "2010-03-01"}, 11},
        {"+1T", "2010-01-01", "2010-01-04", {"2010-01-02", "2010-01-03", "2010-01-04"}, 3},
        // The second Tuesday after the step moves the count on by two Sunday weeks: every fourth week.
        {"+2W+2Di", "2010-01-01", "2010-12-31", {"2010-01-26", "2010-02-23", "2010-03-23"}, 13},
    };
    // Each case names its pattern and period in the trace, so a failure inside the loop shows
    // which row broke.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.from + ".." + c.to);
        const Dates got = series(c.pattern, c.from, c.to);
        // ASSERT stops this case before the prefix slice below could read past the end of a
        // too-short result.
        ASSERT_GE(got.size(), c.first.size());
        // The cast turns the unsigned size into the signed offset that iterator arithmetic
        // expects.
        EXPECT_EQ(Dates(got.begin(), got.begin() + static_cast<long>(c.first.size())), c.first);
        EXPECT_EQ(got.size(), c.count);
    }
}

// Empty text, unknown letters, fractions, zero or negative amounts, overflowing numbers, an amount
// too large for the one-year span and a pattern with only a position all lead to an empty series
// over 2010.
TEST(TimerplusSchritte, PatternsThatGiveNoDays) {
    const char* const patterns[] = {
        "",      "+",       "+++",       "+2011+2M+1So", "+2X",           "+40", "+999999999T", "+14M+1So",
        "+2010", "+1M+1Xy", "+1M+1.5Fr", "+1.5T",        "+1T+999999999", "abc", "+1e400T",     "+0+0+0",
        "+0W",   "+&H10T",  "+T+0.5",    "Do",           "+-3T",
    };
    for (const char* p : patterns) {
        EXPECT_TRUE(series(p).empty()) << p;
    }
}

// The cancel callback runs before each step; once it returns false, stepPattern stops and returns
// false, and the days already produced stay with the sink.
TEST(TimerplusSchritte, ACancelledStepEndsTheSeriesAndStepsAreCappedAtSpanPlusOne) {
    std::size_t calls = 0;
    std::vector<common::Date> days;
    const auto collect = [&](const common::Date& d) { days.push_back(d); };
    // `++calls < 4` is true on calls 1 to 3 and false on call 4, so exactly three days are
    // collected.
    EXPECT_FALSE(stepPattern(
        parsePattern("+1T", 2010), date("2010-01-01"), date("2010-12-31"), [&] { return ++calls < 4; }, collect));
    EXPECT_EQ(days.size(), 3u);  // three steps ran; the fourth was refused before it began

    // A count that is never reached still ends after span + 1 steps.
    calls = 0;
    // The callback always allows the next step, so only the cap ends this run: the span from 1 to
    // 31 January is 30 days, so the cap is 31 steps and stepPattern reports true.
    EXPECT_TRUE(stepPattern(
        parsePattern("+999999999T", 2010), date("2010-01-01"), date("2010-01-31"), [&] { return ++calls > 0; },
        collect));
    EXPECT_EQ(calls, 31u);
}

// The direct computation of the n-th matching day gives what the literal day-by-day search gives.
TEST(TimerplusSchritte, SameDaysAsTheLiteralSearch) {
    // Crossed with 12 positions and 6 periods, the 13 intervals give 936 pattern and period pairs,
    // all run through both methods.
    const char* const intervals[] = {"T", "2T", "13T", "W", "2W", "5W", "M", "2M", "5M", "12M", "Q", "2Q", "3Q"};
    const char* const positions[] = {"", "+1", "+3", "+5", "+29", "+31", "+40", "+Fr", "+2So", "+5Fr", "+3Mo", "+7Sa"};
    // The periods include a year boundary (1999 to 2000), a single leap day and a span of more
    // than one year, so month lengths and year changes meet every interval.
    const std::pair<const char*, const char*> periods[] = {
        {"2010-01-01", "2010-12-31"}, {"2010-01-15", "2010-03-10"}, {"2011-11-30", "2013-02-28"},
        {"1999-12-31", "2000-01-01"}, {"2012-02-29", "2012-02-29"}, {"2016-05-17", "2016-11-05"},
    };
    for (const auto& [from, to] : periods) {
        const auto start = date(from);
        const auto end = date(to);
        for (const char* i : intervals) {
            for (const char* pos : positions) {
                // An empty position yields a bare interval such as "+M", which tests the path
                // without a position.
                const std::string pattern = std::string("+") + i + pos;
                SCOPED_TRACE(pattern + " " + from + ".." + to);
                const auto parsed = parsePattern(pattern, common::yearOf(start));
                std::vector<common::Date> fast;
                stepPattern(parsed, start, end, {}, [&](const common::Date& d) { fast.push_back(d); });
                // The whole vector is compared, so order, duplicates and count must match the
                // literal search exactly.
                EXPECT_EQ(fast, testing_support::literalSteps(parsed, start, end));
            }
        }
    }
}

}  // namespace
