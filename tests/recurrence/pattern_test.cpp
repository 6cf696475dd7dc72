#include "zudevav/recurrence/pattern.h"

#include <gtest/gtest.h>

namespace {

using zudevav::recurrence::normalisePattern;
using zudevav::recurrence::parsePattern;
using zudevav::recurrence::patternHeading;
using zudevav::recurrence::Unit;

struct HeadingCase {
    const char* pattern;
    const char* normalised;
    const char* heading;
};

TEST(Abstandsformel, NormalisationAndHeadingFor2010) {
    const HeadingCase cases[] = {
        {"+2W+1Fr", "+2010+2W+1Fr", "TIMERPLUS = +2010+2W+1FR"},
        {"+2W", "+2010+2W", "TIMERPLUS = +2010+2W"},
        {"+Q+Fr", "+2010+Q+Fr", "TIMERPLUS = +2010+1Q+1FR"},
        {"2010+2M+1So", "+2010+2M+1So", "TIMERPLUS = +2010+2M+1SO"},
        {"+1M+3So", "+2010+1M+3So", "TIMERPLUS = +2010+1M+3SO"},
        {"+2 W + 1 Fr", "+2010+2W+1Fr", "TIMERPLUS = +2010+2W+1FR"},
        {"+2w+1fr", "+2010+2w+1fr", "TIMERPLUS = +2010+2W+1FR"},
        {"+4Wochen+1Sonntag", "+2010+4Wochen+1Sonntag", "TIMERPLUS = +2010+4W+1SO"},
        {"+1M+31", "+2010+1M+31", "TIMERPLUS = +2010+1M+31"},
        // A foreign year is read as the interval count: no unit.
        {"+2011+2M+1So", "+2010+2011+2M+1So", "TIMERPLUS = +2010+2011+2M"},
        // No unit letter, or a letter that is none of T, W, M, Q.
        {"+2X", "+2010+2X", "TIMERPLUS = +2010+2"},
        {"+40", "+2010+40", "TIMERPLUS = +2010+40"},
        // "++" becomes "+" in one pass only; "+++" leaves an empty piece.
        {"+2010++2W", "+2010+2W", "TIMERPLUS = +2010+2W"},
        {"+2010+++2W", "+2010++2W", "TIMERPLUS = +2010+1+2W"},
        // Everything after a fourth "+" is ignored.
        {"+2010+2W+1Fr+3M", "+2010+2W+1Fr+3M", "TIMERPLUS = +2010+2W+1FR"},
        {"", "+2010+", "TIMERPLUS = +2010+1"},
        {"+", "+2010+", "TIMERPLUS = +2010+1"},
        {"+1M+1Äpfel", "+2010+1M+1Äpfel", "TIMERPLUS = +2010+1M+1ÄP"},
        {"+1.5T", "+2010+1.5T", "TIMERPLUS = +2010+1,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(normalisePattern(c.pattern, 2010), c.normalised);
        EXPECT_EQ(patternHeading(parsePattern(c.pattern, 2010)), c.heading);
    }
}

TEST(Abstandsformel, PiecesUnitsAndWeekdays) {
    struct Case {
        const char* pattern;
        double count;
        Unit unit;
        double position;
        const char* weekday;
    };
    const Case cases[] = {
        {"+40T+1Fr", 40, Unit::Days, 1, "fr"},
        {"+3Tage", 3, Unit::Days, 1, ""},
        {"+2Wochen+2Di", 2, Unit::Weeks, 2, "di"},
        {"+6Monate+So", 6, Unit::Months, 1, "so"},
        {"+2Quartale+3FREITAG", 2, Unit::Quarters, 3, "fr"},
        {"+12M+15", 12, Unit::Months, 15, ""},
        {"+1T+1Donnerstag", 1, Unit::Days, 1, "do"},
        {"+0W+0So", 1, Unit::None, 1, "0s"},  // a count of 0 becomes 1, but the "0" stays in the word
        {"+-2W", 1, Unit::None, 1, ""},
        {"+2W2+1Fr1", 2, Unit::Weeks, 1, "fr"},  // every occurrence of the number's text is removed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const auto p = parsePattern(c.pattern, 2010);
        EXPECT_EQ(p.count, c.count);
        EXPECT_EQ(p.unit, c.unit);
        EXPECT_EQ(p.position, c.position);
        EXPECT_EQ(p.weekday, c.weekday);
        EXPECT_EQ(p.year, 2010);
    }
}

TEST(Abstandsformel, TheStartYearIsPutInFrontOnlyWhenMissing) {
    EXPECT_EQ(normalisePattern("+1M+3So", 2025), "+2025+1M+3So");
    EXPECT_EQ(normalisePattern("+1M+2025", 2025), "+1M+2025");  // contains the year: left as it is
    EXPECT_EQ(parsePattern("+1M+2025", 2025).year, 1);
    EXPECT_EQ(normalisePattern("+2W", 987), "+0987+2W");
    EXPECT_EQ(patternHeading(parsePattern("+2W", 987)), "TIMERPLUS = +987+2W");
}

}  // namespace
