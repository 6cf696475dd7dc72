#pragma once
// Run times as the info box shows them (Zeit_SekUmrechnung).
//   3725 s            -> "01:02:05"
//   90061 s at 10:00  -> "25:01:01 >1Tag"  (hour changes from now, then the day changes)
//   200000 s at 10:00 -> "55:33:20 >2Tage"
#include <string>

#include "common/date_types.h"

namespace pendix {

// The date and time the given number of seconds after t (before it for a negative number).
common::DateTime addSeconds(const common::DateTime& t, long long seconds);

// The duration text of n seconds; now matters only beyond one day, where the hours and days are
// counted as changes of the hour and of the date between now and now plus n seconds.
std::string Zeit_SekUmrechnung(long long seconds, const common::DateTime& now);

}  // namespace pendix
