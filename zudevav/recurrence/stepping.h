#pragma once
// The date stepping of a Timerplus pattern over a period (start and end included).
//
// Days and weeks count from the start: the first step lies N units after it and the start day itself
// is never a line ("+2W" from Friday 2010-01-01 gives 01-15, 01-29, ...). Months count from the first
// day of the start's month and quarters from 1 January of the start's year, so "+6M" from January
// gives June and December and "+2Q" the second and fourth quarters; steps whose day lies before the
// start are counted but give no line. In a taken step the n-th matching day counted from the step's
// first day is the line ("+1M+5Fr": February 2010 has four Fridays, so its fifth is 5 March), and the
// next interval counts from that day in the unit: days, Sunday calendar weeks, month or quarter
// boundaries ("+1W+So" therefore gives every second Sunday, and "+1M+31" skips the month after a
// short one).
#include <functional>

#include "common/date_types.h"
#include "zudevav/recurrence/pattern.h"

namespace zudevav::recurrence {

// Calls found for every day of the series in date order. keepGoing runs at the start of each step
// (at most span + 1 of them, span = days from start to end); when it answers false the stepping
// ends and false is returned. A pattern without a unit, a start after the end or a date outside
// the years 100 to 9999 gives no days.
bool stepPattern(const ParsedPattern& pattern, const common::Date& start, const common::Date& end,
                 const std::function<bool()>& keepGoing, const std::function<void(const common::Date&)>& found);

}  // namespace zudevav::recurrence
