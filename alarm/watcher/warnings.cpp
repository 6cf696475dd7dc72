#include "alarm/watcher/warnings.h"

#include <algorithm>

#include "alarm/watcher/next_appointment.h"
#include "common/date_format.h"
#include "common/date_parse.h"

namespace pendix {

namespace {

constexpr int kLeads[] = {60, 30, 15, 0};

void collect(const std::vector<ListRow>& rows, long long from, long long to, bool feiertageMelden,
             std::vector<Warning>& out) {
    for (const ListRow& row : rows) {
        if (row.time().empty() || (!feiertageMelden && row.note().starts_with('#'))) {
            continue;
        }
        std::string stamp = row.cells[ListRow::kDate] + " " + row.time();
        const auto when = common::parseDateTime(stamp);
        if (!when) {
            continue;
        }
        const long long at = minuteNumber(*when);
        if (at - 60 > to || at < from) {
            continue;
        }
        for (const int lead : kLeads) {
            const long long minute = at - lead;
            if (minute >= from && minute <= to) {
                out.push_back(
                    Warning{stamp, lead, row.cells[ListRow::kWeekday] + " " + row.time() + " " + row.note(), minute});
            }
        }
    }
}

}  // namespace

std::vector<Warning> dueWarnings(const std::vector<ListRow>& today, const std::vector<ListRow>& tomorrow,
                                 long long fromMinute, long long toMinute, bool feiertageMelden) {
    std::vector<Warning> out;
    collect(today, fromMinute, toMinute, feiertageMelden, out);
    collect(tomorrow, fromMinute, toMinute, feiertageMelden, out);
    std::stable_sort(out.begin(), out.end(), [](const Warning& a, const Warning& b) {
        return a.minute != b.minute ? a.minute < b.minute : a.lead < b.lead;
    });
    // A line listed twice in the file (once dated, once as a weekly line) rings once.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

const Warning& shownWarning(const std::vector<Warning>& warnings) {
    const Warning* shown = &warnings.front();
    for (const Warning& w : warnings) {
        if (w.minute > shown->minute || (w.minute == shown->minute && w.lead < shown->lead)) {
            shown = &w;
        }
    }
    return *shown;
}

std::string otherWarningsText(const std::vector<Warning>& warnings, const Warning& shown) {
    std::string text;
    for (const Warning& w : warnings) {
        if (&w == &shown) {
            continue;
        }
        const long long ofDay = ((w.minute % 1440) + 1440) % 1440;
        const common::Time time{static_cast<int>(ofDay / 60), static_cast<int>(ofDay % 60), 0};
        text += "\n" + common::formatHhNn(time) + "  " +
                (w.lead == 0 ? std::string("Jetzt") : "In " + std::to_string(w.lead) + " Minuten") + ": " + w.caption;
    }
    return text;
}

}  // namespace pendix
