#pragma once
// The Timerplus pattern ("Abstandsformel"): "+", year, "+", interval, and optionally "+", position.
//   "+2W+1Fr"        every second week, then the first Friday
//   "2010+2M+1So"    in 2010 every second month, its first Sunday (the "+" in front is added)
//   "+1M+31"         each month its 31st day counted from the 1st
//   "+4Wochen+1Sonntag" equals "+4W+1So"; blanks and case do not matter
// Everything after a fourth "+" is ignored.
#include <string>
#include <string_view>

namespace zudevav::recurrence {

enum class Unit { None, Days, Weeks, Months, Quarters };

struct ParsedPattern {
    double year = 0;         // shown in the heading only
    double count = 1;        // N: step N units at a time (at least 1)
    Unit unit = Unit::None;  // none: the pattern yields no lines
    std::string unitLetter;  // "t", "w", "m" or "q" as typed, lower-cased; empty for none
    double position = 1;     // n: the n-th matching day of a taken step (at least 1)
    std::string weekday;     // the first two characters of the weekday word, lower-cased; empty: any day
};

// Normalisation of the typed pattern for a period that starts in startYear:
//   "2010+2M+1So" -> "+2010+2M+1So" (a leading number gets a "+" in front)
//   "+1M+3So"     -> "+2010+1M+3So" (the start year is put in front when the pattern lacks it)
//   "+2 W + 1 Fr" -> "+2010+2W+1Fr" ("++" becomes "+" in one pass, then blanks go)
std::string normalisePattern(std::string_view pattern, int startYear);

// Normalises and reads the pieces. A count is the leading number of its piece; the unit word (or
// weekday word) is the piece with every occurrence of that number's decimal text removed; a piece
// without a leading number above 0 counts 1. "+2011+2M+1So" for a start in 2010 reads year 2010,
// N 2011 with no unit, n 2 and weekday "m": no lines.
ParsedPattern parsePattern(std::string_view pattern, int startYear);

// "TIMERPLUS = +2010+2W+1FR"; the position is left out when n is 1 and no weekday is given
// ("TIMERPLUS = +2010+2W"), the unit letter when there is no unit.
std::string patternHeading(const ParsedPattern& p);

// The decimal text of a number as the system writes it: whole numbers plainly ("12"), others with
// the decimal comma ("1,5").
std::string numberText(double v);

// A count as a whole number for stepping; a count that is not whole (or beyond 10^15) is never
// reached and gives -1.
long long wholeCount(double count);

}  // namespace zudevav::recurrence
