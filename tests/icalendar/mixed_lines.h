#pragma once
// A generated appointment file of every kind of line the iCalendar mapping knows: timed and
// all-day lines, yearly lines (29 February too), weekday timers, holidays and periods, with notes
// that hold umlauts, commas, semicolons and backslashes. The same for the same seed.
#include <cstddef>
#include <string>

namespace testing_support {

// The file text (UTF-8, CR LF) of n lines; no two lines are equal.
std::string mixedLines(std::size_t n, unsigned seed);

}  // namespace testing_support
