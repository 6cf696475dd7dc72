/*
 * Tests Sonnenzeit, which gives a sun event on a date as an "HH:MM" clock string, and Zeitzone,
 * which gives the offset in hours for a date. In Sonnenzeit, positive k are morning events and
 * negative k evening events, and a larger magnitude means a deeper darkness threshold: 1 is
 * earliest in the evening, 2 later. "**:**" means the sun never reaches the threshold that night,
 * and "--:--" means the event falls on no clock time of that day. Zeitzone gives 1 in winter time
 * and 2 in summer time.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/date_types.h"
#include "zudevav/calendar/sonnenzeit.h"

namespace {

using common::makeDate;
using zudevav::Sonnenzeit;
using zudevav::Zeitzone;

TEST(Sonnenzeit, SolsticesInTheMiddleOfGermany) {
    struct Fall {
        common::Date datum;
        int k;
        const char* zeit;
    };
    for (const Fall f : {
             Fall{makeDate(2024, 6, 21), 2, "04:26"},
             Fall{makeDate(2024, 6, 21), 1, "05:11"},
             Fall{makeDate(2024, 6, 21), -1, "21:33"},
             Fall{makeDate(2024, 6, 21), -2, "22:18"},
             Fall{makeDate(2024, 12, 21), 2, "07:38"},
             Fall{makeDate(2024, 12, 21), 1, "08:16"},
             Fall{makeDate(2024, 12, 21), -1, "16:20"},
             Fall{makeDate(2024, 12, 21), -2, "16:59"},
         }) {
        // Times are local clock times, so the June cases already include the summer-time hour.
        EXPECT_EQ(Sonnenzeit(f.k, f.datum), f.zeit) << f.k;
    }
}

TEST(Sonnenzeit, AstronomicalTwilightLastsAllNightAtMidsummer) {
    // At 50 degrees north the sun stays above -18 degrees on the solstice night.
    EXPECT_EQ(Sonnenzeit(4, makeDate(2024, 6, 21)), "**:**");
    EXPECT_EQ(Sonnenzeit(-4, makeDate(2024, 6, 21)), "**:**");
    // In December the night is dark enough, so a real dawn time appears.
    EXPECT_NE(Sonnenzeit(4, makeDate(2024, 12, 21)), "**:**");
    // On the last night with a dark sky the evening's astronomical dusk falls after midnight:
    // that day has a dawn but no dusk.
    EXPECT_EQ(Sonnenzeit(-4, makeDate(2024, 5, 19)), "--:--");
    const std::string dawn = Sonnenzeit(4, makeDate(2024, 5, 19));
    // Only the form is checked: the dawn on 19 May starts with a digit, not with "-" or "*".
    EXPECT_TRUE(dawn[0] >= '0' && dawn[0] <= '9') << dawn;
}

TEST(Zeitzone, SummerTimeFromTheLastSundayOfMarchToTheLastOfOctober) {
    struct Fall {
        common::Date datum;
        int zone;
    };
    for (const Fall f :
         {Fall{makeDate(2024, 3, 30), 1}, Fall{makeDate(2024, 3, 31), 2}, Fall{makeDate(2024, 10, 27), 2},
          Fall{makeDate(2024, 10, 28), 1}, Fall{makeDate(2025, 3, 29), 1}, Fall{makeDate(2025, 3, 30), 2},
          Fall{makeDate(2025, 1, 1), 1}}) {
        // 2024 switches on Sunday 31 March and back after Sunday 27 October; 2025 switches on
        // Sunday 30 March.
        EXPECT_EQ(Zeitzone(f.datum), f.zone) << common::yearOf(f.datum);
    }
}

}  // namespace
