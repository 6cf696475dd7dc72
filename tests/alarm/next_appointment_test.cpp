/*
 * Tests how findNextAppointment sorts and checks off the rows of today's list and picks the next
 * appointment from today or tomorrow. It also tests how WarningSchedule works out which alarms
 * fall in a span of minutes, and the texts built from them. Lists are built with DayList::add in a
 * chosen order, and the current time comes from parsed timestamps. Notes starting with # are
 * holiday rows, and a boolean flag decides whether they are reported.
 */
#include "alarm/watcher/next_appointment.h"
#include "alarm/watcher/warnings.h"

#include <gtest/gtest.h>

#include "common/date_parse.h"
#include "common/date_types.h"

namespace {

using pendix::DayList;
using pendix::ListRow;

// The text must parse, because the optional is dereferenced without a check.
common::DateTime at(std::string_view text) {
    return *common::parseDateTime(text);
}

const common::Date kFriday = common::makeDate(2025, 5, 2);
const common::Date kSaturday = common::makeDate(2025, 5, 3);

// The list of a day with the rows (time, note) in this order.
DayList list(const common::Date& day, std::initializer_list<std::pair<std::string_view, std::string_view>> rows) {
    DayList out(day);
    for (const auto& [time, note] : rows) {
        out.add(time, note);
    }
    return out;
}

// The rows are out of time order and include one untimed row and one # holiday row, so sorting and
// checking off have work to do.
DayList fridayRows() {
    return list(
        kFriday,
        {{"14:00", "Friseur"}, {"", "ganztägig"}, {"08:00", "Bäcker"}, {"10:00", "Zahnarzt"}, {"09:00", "#Feiertag"}});
}

// At 09:30:45 the untimed row sorts first and stays unchecked, while the 08:00 and 09:00 rows are
// checked as past. Each upcoming row is prefixed by a newline, and selectedRow 3 is Zahnarzt's
// index after sorting. Tomorrow's rows are left unchecked.
TEST(NextAppointment, SortsChecksPastRowsAndCollectsTheUpcoming) {
    auto today = fridayRows();
    DayList tomorrow = list(kSaturday, {{"08:00", "Markt"}});
    const auto next = pendix::findNextAppointment(today, tomorrow, at("2025-05-02 09:30:45"), true);
    std::vector<std::string> order;
    std::vector<bool> checks;
    for (const ListRow r : today) {
        order.emplace_back(r.note());
        checks.push_back(r.checked());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ganztägig", "Bäcker", "#Feiertag", "Zahnarzt", "Friseur"}));
    EXPECT_EQ(checks, (std::vector<bool>{false, true, true, false, false}));
    EXPECT_EQ(next.stamp, "2025-05-02 10:00");
    EXPECT_EQ(next.caption, "Fr 10:00 Zahnarzt");
    EXPECT_EQ(next.note, "Zahnarzt");
    EXPECT_EQ(next.upcoming, "\nFr\t10:00\tZahnarzt\nFr\t14:00\tFriseur");
    EXPECT_EQ(next.selectedRow, 3);
    EXPECT_EQ(next.visibleRow, 3);  // no row two below the selected one
    EXPECT_FALSE(tomorrow[0].checked());
}

// Seconds are ignored: up to 10:00:59 the 10:00 row is still next, and from 10:01:00 the 14:00 row
// takes over.
TEST(NextAppointment, TheCurrentMinuteStillCounts) {
    auto today = fridayRows();
    DayList tomorrow;
    EXPECT_EQ(pendix::findNextAppointment(today, tomorrow, at("2025-05-02 10:00:59"), true).stamp, "2025-05-02 10:00");
    EXPECT_EQ(pendix::findNextAppointment(today, tomorrow, at("2025-05-02 10:01:00"), true).stamp, "2025-05-02 14:00");
}

// With holidays not reported, the 09:00 # row is skipped and left unchecked, so 10:00 is next.
// Reporting holidays makes 09:00 next.
TEST(NextAppointment, HolidaysNeverBecomeNextWhenNotReported) {
    auto today = fridayRows();
    DayList tomorrow;
    const auto next = pendix::findNextAppointment(today, tomorrow, at("2025-05-02 08:30"), false);
    EXPECT_EQ(next.stamp, "2025-05-02 10:00");
    EXPECT_EQ(today[2].note(), "#Feiertag");  // still listed, without a check mark
    EXPECT_FALSE(today[2].checked());
    const auto reported = pendix::findNextAppointment(today, tomorrow, at("2025-05-02 08:30"), true);
    EXPECT_EQ(reported.stamp, "2025-05-02 09:00");
}

// At 23:10 every timed row of today is past, so tomorrow is sorted and its 07:15 row becomes next.
TEST(NextAppointment, TakesTomorrowsFirstWhenTodayHasNoneLeft) {
    auto today = fridayRows();
    DayList tomorrow = list(kSaturday, {{"08:00", "Markt"}, {"07:15", "Zug"}});
    const auto next = pendix::findNextAppointment(today, tomorrow, at("2025-05-02 23:10"), true);
    EXPECT_EQ(next.stamp, "2025-05-03 07:15");
    EXPECT_EQ(next.upcoming, "\nSa\t07:15\tZug\nSa\t08:00\tMarkt");
    EXPECT_EQ(next.selectedRow, 4);  // the last row of today's list
}

// A time that cannot be read is checked as past and yields no next appointment, so the stamp stays
// empty.
TEST(NextAppointment, UnreadableTimeCountsAsPast) {
    DayList today = list(kFriday, {{"gleich", "sofort"}});
    DayList tomorrow;
    const auto next = pendix::findNextAppointment(today, tomorrow, at("2025-05-02 08:00"), true);
    EXPECT_TRUE(next.stamp.empty());
    EXPECT_TRUE(today[0].checked());
}

TEST(NextAppointment, AManyRowedUpcomingTextIsKeptAsFarAsTheReminderShowsIt) {
    // 200 upcoming rows with umlauts (two bytes each): the reminder reads as from the whole text.
    DayList today(kFriday);
    std::string whole;
    for (int i = 0; i < 200; ++i) {
        const std::string time =
            (i < 100 ? "10:" : "11:") + std::string(i % 100 < 10 ? "0" : "") + std::to_string(i % 100 % 60);
        const std::string note = "Übung " + std::to_string(i) + " äöü";
        today.add(time, note);
    }
    DayList tomorrow;
    const auto next = pendix::findNextAppointment(today, tomorrow, at("2025-05-02 09:00"), true);
    for (const ListRow r : today) {
        whole += "\nFr\t" + std::string(r.time()) + "\t" + std::string(r.note());
    }
    // The upcoming text may be cut short, but only as a prefix of the full text and never before
    // the part reminderText keeps.
    ASSERT_GT(whole.size(), next.upcoming.size());
    EXPECT_TRUE(whole.starts_with(next.upcoming));
    EXPECT_EQ(pendix::reminderText(60, next.upcoming), pendix::reminderText(60, whole));
}

// The warnings due in one minute step (from..to minutes).
std::vector<std::string> due(const DayList& today, const DayList& tomorrow, std::string_view from, std::string_view to,
                             bool feiertage = true) {
    // Builds a fresh schedule from both lists and formats each due warning as its caption and lead
    // in minutes, in the order due returns them. Both bounds are included, as the cases with equal
    // bounds show.
    std::vector<std::string> out;
    for (const auto& w : pendix::WarningSchedule(today, tomorrow)
                             .due(pendix::minuteNumber(at(from)), pendix::minuteNumber(at(to)), feiertage)) {
        out.push_back(w.caption + " (" + std::to_string(w.lead) + ")");
    }
    return out;
}

using Due = std::vector<std::string>;

// Each lead rings only in its own minute: 09:00:59 still gives the 60-minute warning, and 09:01
// gives nothing.
TEST(DueWarnings, RingAtTheFourLeadsInTheirMinuteOnly) {
    const DayList today = list(kFriday, {{"10:00", "Zahnarzt"}});
    const struct {
        const char* now;
        Due due;
    } cases[] = {
        {"2025-05-02 08:59:59", {}},
        {"2025-05-02 09:00", {"Fr 10:00 Zahnarzt (60)"}},
        {"2025-05-02 09:00:59", {"Fr 10:00 Zahnarzt (60)"}},
        {"2025-05-02 09:01", {}},
        {"2025-05-02 09:30", {"Fr 10:00 Zahnarzt (30)"}},
        {"2025-05-02 09:45", {"Fr 10:00 Zahnarzt (15)"}},
        {"2025-05-02 10:00", {"Fr 10:00 Zahnarzt (0)"}},
        {"2025-05-02 10:01", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(due(today, DayList(), c.now, c.now), c.due) << c.now;
    }
}

// Zug and #Feiertag both fall at 22:30 (23:00 - 30 and 23:30 - 60), and Bank falls at 22:32 (23:02
// - 30). The untimed row never rings.
TEST(DueWarnings, EveryAppointmentOfBothListsRingsAlsoAfterMissedMinutes) {
    const DayList today =
        list(kFriday, {{"23:02", "Bank"}, {"23:00", "Zug"}, {"", "ohne Zeit"}, {"23:30", "#Feiertag"}});
    const DayList tomorrow = list(kSaturday, {{"00:10", "Nachtbus"}});
    // A timer held up from 22:29 to 22:32 still gives all four, in the order of their minutes.
    EXPECT_EQ(due(today, tomorrow, "2025-05-02 22:29", "2025-05-02 22:32"),
              (Due{"Fr 23:00 Zug (30)", "Fr 23:30 #Feiertag (60)", "Fr 23:02 Bank (30)"}));
    // 23:10 is 60 minutes before Saturday's 00:10, so the warning crosses midnight.
    EXPECT_EQ(due(today, tomorrow, "2025-05-02 23:10", "2025-05-02 23:10"), (Due{"Sa 00:10 Nachtbus (60)"}));
    // Two in the same minute: the nearer appointment first.
    EXPECT_EQ(due(today, tomorrow, "2025-05-02 23:00", "2025-05-02 23:00"),
              (Due{"Fr 23:00 Zug (0)", "Fr 23:30 #Feiertag (30)"}));
    // With holidays off, the # row's 30-minute warning drops out.
    EXPECT_EQ(due(today, tomorrow, "2025-05-02 23:00", "2025-05-02 23:00", false), (Due{"Fr 23:00 Zug (0)"}));
}

TEST(DueWarnings, TheLatestIsShownAndTheOthersListed) {
    const DayList today = list(kFriday, {{"10:00", "Zahnarzt"}, {"10:02", "Bank"}});
    const DayList tomorrow;
    const auto warnings =
        pendix::WarningSchedule(today, tomorrow)
            .due(pendix::minuteNumber(at("2025-05-02 09:00")), pendix::minuteNumber(at("2025-05-02 10:00")), true);
    // Zahnarzt gives four warnings from 09:00 to 10:00. Bank's 0-minute warning at 10:02 lies past
    // the span, leaving three of its four, so seven in all.
    ASSERT_EQ(warnings.size(), 7u);
    // The shown warning is the latest due one, the 0-minute Zahnarzt warning at 10:00.
    const auto& shown = pendix::shownWarning(warnings);
    EXPECT_EQ(shown.caption, "Fr 10:00 Zahnarzt");
    EXPECT_EQ(shown.lead, 0);
    // The others are listed one per line in minute order, each as its minute, two spaces, and In N
    // Minuten with the caption, with the shown one left out.
    EXPECT_EQ(pendix::otherWarningsText(warnings, shown),
              "\n09:00  In 60 Minuten: Fr 10:00 Zahnarzt\n09:02  In 60 Minuten: Fr 10:02 Bank"
              "\n09:30  In 30 Minuten: Fr 10:00 Zahnarzt\n09:32  In 30 Minuten: Fr 10:02 Bank"
              "\n09:45  In 15 Minuten: Fr 10:00 Zahnarzt\n09:47  In 15 Minuten: Fr 10:02 Bank");
}

TEST(ReminderText, ReadsAsTheProgramShowsIt) {
    // The upcoming text, which starts with its own newline, follows the lead line, and the fixed
    // list of lead times closes the reminder after two blank lines.
    EXPECT_EQ(pendix::reminderText(30, "\nFr\t10:00\tZahnarzt"),
              "In 30 Minunten...\n\nFr\t10:00\tZahnarzt\n\n\nVorweckzeiten: -60,-30,-15 Minuten");
    EXPECT_EQ(pendix::reminderTitle(), "AlmarekWECKER - Erinnerung");
    const std::string longText(499, 'x');
    // From 499 x plus äö, the x and the two-byte ä are kept, and ö is replaced by ..., so the cut
    // never splits a character.
    EXPECT_EQ(pendix::reminderText(0, longText + "äö"),
              "In 0 Minunten...\n" + longText + "ä...\n\n\nVorweckzeiten: -60,-30,-15 Minuten");
}

}  // namespace
