#include "alarm/watcher/warnings.h"

#include <algorithm>

#include "alarm/watcher/next_appointment.h"
#include "common/date_format.h"
#include "common/date_parse.h"

namespace pendix {

WarningSchedule::WarningSchedule(const std::vector<ListRow>& today, const std::vector<ListRow>& tomorrow) {
    for (const auto* rows : {&today, &tomorrow}) {
        for (const ListRow& row : *rows) {
            if (row.time().empty()) {
                continue;
            }
            std::string stamp = row.cells[ListRow::kDate] + " " + row.time();
            const auto when = common::parseDateTime(stamp);
            if (!when) {
                continue;
            }
            appointments_.push_back(Appointment{minuteNumber(*when), std::move(stamp),
                                                row.cells[ListRow::kWeekday] + " " + row.time() + " " + row.note(),
                                                row.note().starts_with('#')});
        }
    }
    // A line listed twice in the file (once dated, once as a weekly line) rings once.
    std::sort(appointments_.begin(), appointments_.end(), [](const Appointment& a, const Appointment& b) {
        return a.minute != b.minute ? a.minute < b.minute : a.caption < b.caption;
    });
    appointments_.erase(std::unique(appointments_.begin(), appointments_.end(),
                                    [](const Appointment& a, const Appointment& b) {
                                        return a.minute == b.minute && a.caption == b.caption;
                                    }),
                        appointments_.end());
    entries_.reserve(appointments_.size() * 4);
    for (std::uint32_t i = 0; i < appointments_.size(); ++i) {
        for (const int lead : {60, 30, 15, 0}) {
            entries_.push_back(Entry{appointments_[i].minute - lead, lead, i});
        }
    }
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.minute != b.minute ? a.minute < b.minute : a.lead < b.lead;
    });
}

std::vector<Warning> WarningSchedule::due(long long fromMinute, long long toMinute, bool feiertageMelden) const {
    std::vector<Warning> out;
    auto it = std::lower_bound(entries_.begin(), entries_.end(), fromMinute,
                               [](const Entry& e, long long minute) { return e.minute < minute; });
    for (; it != entries_.end() && it->minute <= toMinute; ++it) {
        const Appointment& a = appointments_[it->appointment];
        if (feiertageMelden || !a.holiday) {
            out.push_back(Warning{a.stamp, it->lead, a.caption, it->minute, a.holiday});
        }
    }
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
