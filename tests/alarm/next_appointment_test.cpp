#include "alarm/watcher/next_appointment.h"

#include <gtest/gtest.h>

#include "common/date_parse.h"

namespace {

using pendix::ListRow;

common::DateTime at(std::string_view text) {
    return *common::parseDateTime(text);
}

ListRow row(std::string date, std::string time, std::string weekday, std::string note) {
    ListRow r;
    r.cells = {std::move(date), std::move(time), std::move(weekday), "2Q", "18KW", std::move(note)};
    return r;
}

std::vector<ListRow> fridayRows() {
    return {row("2025-05-02", "14:00", "Fr", "Friseur"), row("2025-05-02", "", "Fr", "ganztägig"),
            row("2025-05-02", "08:00", "Fr", "Bäcker"), row("2025-05-02", "10:00", "Fr", "Zahnarzt"),
            row("2025-05-02", "09:00", "Fr", "#Feiertag")};
}

TEST(NextAppointment, SortsChecksPastRowsAndCollectsTheUpcoming) {
    auto today = fridayRows();
    std::vector<ListRow> tomorrow{row("2025-05-03", "08:00", "Sa", "Markt")};
    const auto next = pendix::findNextAppointment(today, tomorrow, at("2025-05-02 09:30:45"), true);
    std::vector<std::string> order;
    std::vector<bool> checks;
    for (const auto& r : today) {
        order.push_back(r.note());
        checks.push_back(r.checked);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ganztägig", "Bäcker", "#Feiertag", "Zahnarzt", "Friseur"}));
    EXPECT_EQ(checks, (std::vector<bool>{false, true, true, false, false}));
    EXPECT_EQ(next.stamp, "2025-05-02 10:00");
    EXPECT_EQ(next.caption, "Fr 10:00 Zahnarzt");
    EXPECT_EQ(next.note, "Zahnarzt");
    EXPECT_EQ(next.upcoming, "\nFr\t10:00\tZahnarzt\nFr\t14:00\tFriseur");
    EXPECT_EQ(next.selectedRow, 3);
    EXPECT_EQ(next.visibleRow, 3);  // no row two below the selected one
    EXPECT_FALSE(tomorrow[0].checked);
}

TEST(NextAppointment, TheCurrentMinuteStillCounts) {
    auto today = fridayRows();
    std::vector<ListRow> tomorrow;
    EXPECT_EQ(pendix::findNextAppointment(today, tomorrow, at("2025-05-02 10:00:59"), true).stamp, "2025-05-02 10:00");
    EXPECT_EQ(pendix::findNextAppointment(today, tomorrow, at("2025-05-02 10:01:00"), true).stamp, "2025-05-02 14:00");
}

TEST(NextAppointment, HolidaysNeverBecomeNextWhenNotReported) {
    auto today = fridayRows();
    std::vector<ListRow> tomorrow;
    const auto next = pendix::findNextAppointment(today, tomorrow, at("2025-05-02 08:30"), false);
    EXPECT_EQ(next.stamp, "2025-05-02 10:00");
    EXPECT_EQ(today[2].note(), "#Feiertag");  // still listed, without a check mark
    EXPECT_FALSE(today[2].checked);
    const auto reported = pendix::findNextAppointment(today, tomorrow, at("2025-05-02 08:30"), true);
    EXPECT_EQ(reported.stamp, "2025-05-02 09:00");
}

TEST(NextAppointment, TakesTomorrowsFirstWhenTodayHasNoneLeft) {
    auto today = fridayRows();
    std::vector<ListRow> tomorrow{row("2025-05-03", "08:00", "Sa", "Markt"), row("2025-05-03", "07:15", "Sa", "Zug")};
    const auto next = pendix::findNextAppointment(today, tomorrow, at("2025-05-02 23:10"), true);
    EXPECT_EQ(next.stamp, "2025-05-03 07:15");
    EXPECT_EQ(next.upcoming, "\nSa\t07:15\tZug\nSa\t08:00\tMarkt");
    EXPECT_EQ(next.selectedRow, 4);  // the last row of today's list
}

TEST(NextAppointment, UnreadableTimeCountsAsPast) {
    std::vector<ListRow> today{row("2025-05-02", "gleich", "Fr", "sofort")};
    std::vector<ListRow> tomorrow;
    const auto next = pendix::findNextAppointment(today, tomorrow, at("2025-05-02 08:00"), true);
    EXPECT_TRUE(next.stamp.empty());
    EXPECT_TRUE(today[0].checked);
}

TEST(AlarmLead, RingsAtTheFourLeadsOnly) {
    const struct {
        const char* now;
        std::optional<int> lead;
    } cases[] = {
        {"2025-05-02 08:59:59", std::nullopt},
        {"2025-05-02 09:00", 60},
        {"2025-05-02 09:00:59", 60},
        {"2025-05-02 09:01", std::nullopt},
        {"2025-05-02 09:30", 30},
        {"2025-05-02 09:45", 15},
        {"2025-05-02 10:00", 0},
        {"2025-05-02 10:01", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pendix::alarmLead("2025-05-02 10:00", at(c.now)), c.lead) << c.now;
    }
    EXPECT_EQ(pendix::alarmLead("2025-05-03 00:10", at("2025-05-02 23:10")), 60);
    EXPECT_EQ(pendix::alarmLead("", at("2025-05-02 10:00")), std::nullopt);
}

TEST(ReminderText, ReadsAsTheProgramShowsIt) {
    EXPECT_EQ(pendix::reminderText(30, "\nFr\t10:00\tZahnarzt"),
              "In 30 Minunten...\n\nFr\t10:00\tZahnarzt\n\n\nVorweckzeiten: -60,-30,-15 Minuten");
    EXPECT_EQ(pendix::reminderTitle(), "AlmarekWECKER - Erinnerung");
    const std::string longText(499, 'x');
    EXPECT_EQ(pendix::reminderText(0, longText + "äö"),
              "In 0 Minunten...\n" + longText + "ä...\n\n\nVorweckzeiten: -60,-30,-15 Minuten");
}

}  // namespace
