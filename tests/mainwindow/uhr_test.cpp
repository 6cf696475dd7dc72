/*
 * Checks the clock arithmetic of the main window: hand angles in degrees from a time, the face
 * geometry of a square picture, the end points of the hands, the title line and the running-time
 * text.
 */
#include "zudevav/mainwindow/uhr.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/clock.h"

namespace {

TEST(Uhr, AtHalfPastTwoTheHourHandStandsAt75AndTheMinuteHandAt180) {
    const common::Time t{14, 30, 0};
    // 14:30 is 2.5 hours on the dial, times 30 degrees per hour gives 75; 30 minutes times 6 gives
    // 180, and 45 seconds times 6 gives 270.
    EXPECT_DOUBLE_EQ(zudevav::stundenWinkel(t), 75.0);
    EXPECT_DOUBLE_EQ(zudevav::minutenWinkel(t), 180.0);
    EXPECT_DOUBLE_EQ(zudevav::sekundenWinkel(common::Time{0, 0, 45}), 270.0);
}

TEST(Uhr, HandsAreDrawnWithTheConstant314) {
    // A 900 by 900 picture has its centre at 450 and a radius of 425.
    const auto g = zudevav::uhrGeometrie(900, 900);
    EXPECT_DOUBLE_EQ(g.cx, 450);
    EXPECT_DOUBLE_EQ(g.r, 425);
    const auto z = zudevav::zeigerStellung(g, common::Time{14, 30, 0});
    // Straight down, but 3.14 leaves the minute hand a quarter twip right of the centre.
    EXPECT_NEAR(z.minute.x, 450 + std::cos(90.0 / 180 * 3.14) * 0.7 * 425, 1e-9);
    EXPECT_NEAR(z.minute.x - 450, 0.2369, 1e-3);
    EXPECT_NEAR(z.minute.y, 450 + 0.7 * 425, 1e-3);
    // The hour hand is half the radius long, at 75 - 90 = -15 degrees from the x axis.
    EXPECT_NEAR(z.stunde.x, 450 + std::cos((75.0 - 90) / 180 * 3.14) * 0.5 * 425, 1e-9);
    EXPECT_NEAR(z.stunde.y, 450 + std::sin((75.0 - 90) / 180 * 3.14) * 0.5 * 425, 1e-9);
}

TEST(Uhr, TheTitleLineReadsLikeAnAppointmentLineOfToday) {
    const common::FixedClock clock("2025-05-02T09:05:07");
    EXPECT_EQ(zudevav::titelzeile(clock.now()), "2025-05-02     09:05:07      Fr      2Q      18KW      Heute");
    const common::FixedClock january("2025-01-04T23:59:59");
    // 4 January 2025 is a Saturday in week 01.
    EXPECT_EQ(zudevav::titelzeile(january.now()), "2025-01-04     23:59:59      Sa      1Q      01KW      Heute");
}

TEST(Uhr, RunningTimeCountsHoursPastADay) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // 86399 seconds stay below a day with no suffix; 2 * 86400 + 61 = 172861 seconds is 48:01:01
    // and gets ">2Tage".
    for (const Case& c : {Case{3723, "01:02:03"}, Case{86399, "23:59:59"}, Case{26 * 3600, "26:00:00 >1Tag"},
                          Case{2 * 86400 + 61, "48:01:01 >2Tage"}}) {
        EXPECT_EQ(zudevav::laufzeitText(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
