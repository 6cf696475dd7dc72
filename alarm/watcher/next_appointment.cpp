#include "alarm/watcher/next_appointment.h"

#include <algorithm>

#include "alarm/watcher/names.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/utf8.h"

namespace pendix {

namespace {

constexpr std::size_t kReminderCut = 500;

// Goes through one sorted list: check marks for past rows, upcoming lines for the others, the first
// of them becomes the next appointment when none was found yet. Returns the index of that row.
int scanList(std::vector<ListRow>& rows, const common::DateTime& now, bool feiertageMelden, NextAppointment& next) {
    std::stable_sort(rows.begin(), rows.end(), [](const ListRow& a, const ListRow& b) { return a.time() < b.time(); });
    int found = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ListRow& row = rows[i];
        row.checked = false;
        std::string_view t = row.time();
        if (!feiertageMelden && row.note().starts_with('#')) {
            t = {};
        }
        if (t.empty()) {
            continue;
        }
        const std::string stamp = row.cells[ListRow::kDate] + " " + std::string(t);
        if (stampIsPast(stamp, now)) {
            row.checked = true;
            continue;
        }
        const std::string& weekday = row.cells[ListRow::kWeekday];
        next.upcoming += "\n" + weekday + "\t" + std::string(t) + "\t" + row.note();
        if (next.stamp.empty()) {
            next.stamp = stamp;
            next.caption = weekday + " " + std::string(t) + " " + row.note();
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

NextAppointment findNextAppointment(std::vector<ListRow>& today, std::vector<ListRow>& tomorrow,
                                    const common::DateTime& now, bool feiertageMelden) {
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
