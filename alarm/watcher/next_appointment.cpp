#include "alarm/watcher/next_appointment.h"

#include "alarm/watcher/names.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/utf8.h"

namespace pendix {

namespace {

constexpr std::size_t kReminderCut = 500;
// The upcoming text is kept only as far as a message shows it: rows are added until it holds more
// than kReminderCut characters, which this many bytes surely do (a character has at most 4).
constexpr std::size_t kUpcomingKept = 4 * (kReminderCut + 1);

// Goes through one sorted list: check marks for past rows, upcoming lines for the others, the first
// of them becomes the next appointment when none was found yet. Returns the index of that row.
int scanList(DayList& rows, const common::DateTime& now, bool feiertageMelden, NextAppointment& next) {
    rows.sortByTime();
    int found = -1;
    std::string stamp;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ListRow row = rows[i];
        rows.setChecked(i, false);
        std::string_view t = row.time();
        if (!feiertageMelden && row.note().starts_with('#')) {
            t = {};
        }
        if (t.empty()) {
            continue;
        }
        stamp.assign(row.cell(ListRow::kDate)).append(" ").append(t);
        if (stampIsPast(stamp, now)) {
            rows.setChecked(i, true);
            continue;
        }
        const std::string_view weekday = row.cell(ListRow::kWeekday);
        if (next.upcoming.size() < kUpcomingKept) {
            next.upcoming.append("\n").append(weekday).append("\t").append(t).append("\t").append(row.note());
        }
        if (next.stamp.empty()) {
            next.stamp = stamp;
            next.caption = std::string(weekday).append(" ").append(t).append(" ").append(row.note());
            next.note = row.note();
            found = static_cast<int>(i);
        }
    }
    return found;
}

}  // namespace

long long minuteNumber(const common::DateTime& t) {
    return common::serialOf(t.date) * 1440 + t.time.hour * 60 + t.time.minute;
}

bool stampIsPast(std::string_view stamp, const common::DateTime& now) {
    const auto parsed = common::parseDateTime(stamp);
    if (!parsed) {
        return true;
    }
    return minuteNumber(now) - minuteNumber(*parsed) > 0;
}

NextAppointment findNextAppointment(DayList& today, DayList& tomorrow, const common::DateTime& now,
                                    bool feiertageMelden) {
    NextAppointment next;
    const int found = scanList(today, now, feiertageMelden, next);
    const int count = static_cast<int>(today.size());
    next.selectedRow = found >= 0 ? found : count - 1;
    if (next.selectedRow >= 0) {
        next.visibleRow = next.selectedRow + 2 < count ? next.selectedRow + 2 : next.selectedRow;
    }
    if (next.stamp.empty()) {
        scanList(tomorrow, now, feiertageMelden, next);
    }
    return next;
}

std::string reminderText(int lead, std::string_view upcoming) {
    std::string shown(upcoming);
    if (common::utf8::length(upcoming) > kReminderCut) {
        shown = std::string(common::utf8::left(upcoming, kReminderCut)) + "...";
    }
    return "In " + std::to_string(lead) + " Minunten...\n" + shown + "\n\n\nVorweckzeiten: -60,-30,-15 Minuten";
}

std::string reminderTitle() {
    return std::string(kProduktName) + " - Erinnerung";
}

}  // namespace pendix
