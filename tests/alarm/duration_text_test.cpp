#include "alarm/watcher/duration_text.h"

#include <gtest/gtest.h>

#include "common/date_parse.h"

namespace {

TEST(ZeitSekUmrechnung, ShowsHoursMinutesSecondsAndDaysBeyondOne) {
    const auto now = *common::parseDateTime("2025-05-02 10:00:00");
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},           {3725, "01:02:05"},        {86400, "00:00:00"},
        {86401, "24:00:01 >1Tag"}, {90061, "25:01:01 >1Tag"}, {200000, "55:33:20 >2Tage"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pendix::Zeit_SekUmrechnung(c.seconds, now), c.text) << c.seconds;
    }
    // Hours and days count the changes of the hour and of the date: from 22:00, 27 h 46 min 40 s later
    // is two dates on.
    EXPECT_EQ(pendix::Zeit_SekUmrechnung(100000, *common::parseDateTime("2025-05-02 22:00:00")), "27:46:40 >2Tage");
}

}  // namespace
