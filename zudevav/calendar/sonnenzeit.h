#pragma once
// Sun times for a fixed place in the middle of Germany (10 degrees east, 50 degrees north) in
// German civil time: the hourly search with quadratic interpolation of the sun's altitude.
// The results can be off by a few minutes; places in Germany differ by up to about 15 minutes.
#include <string>

#include "common/date_types.h"

namespace zudevav {

// 2 (summer time) from the last Sunday of March through the last Sunday of October, both days
// included; 1 (MEZ) otherwise.
int Zeitzone(const common::Date& date);

// The time of an event on the date, "hh:nn": k = 1 sunrise, 2 civil dawn, 3 nautical dawn,
// 4 astronomical dawn; negative k the matching evening event. Markers: "**:**" when the sun
// stays above the event's altitude all day, "..:.." when it stays below, "--:--" when the asked
// event does not happen although the other one does. 2024-06-21: k = 2, 1, -1, -2 give 04:26,
// 05:11, 21:33, 22:18.
std::string Sonnenzeit(int k, const common::Date& date);

}  // namespace zudevav
