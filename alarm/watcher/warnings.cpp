/*
 * Turns the timed rows of today's and tomorrow's lists into a vector sorted by minute and caption,
 * with duplicates removed. due answers a minute range with one binary search per lead time and
 * merges the hits into a single order. shownWarning picks the reminder to show from that result,
 * and otherWarningsText lists the rest. The schedule holds rows that point into the lists, which
 * is why those lists must outlive it.
 */
#include "alarm/watcher/warnings.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "alarm/watcher/next_appointment.h"
#include "common/date_format.h"
#include "common/date_parse.h"

namespace pendix {

namespace {

// The lead times in minutes. The loop order here does not decide the output, because due sorts
// what it finds.
constexpr int kLeads[] = {60, 30, 15, 0};

// The caption of a row's warning: "Fr 10:00 Zahnarzt".
std::array<std::string_view, 5> captionParts(const ListRow& row) {
    // The caption as five pieces: weekday, space, time, space, note. They are views, so they are
    // valid only while the row's data lives.
    return {row.cell(ListRow::kWeekday), " ", row.time(), " ", row.note()};
}

std::string captionOf(const ListRow& row) {
    std::string caption;
    for (const std::string_view part : captionParts(row)) {
        caption += part;
    }
    return caption;
}

// Compares two rows' captions as texts (as std::string orders them) without putting them together.
int compareCaptions(const ListRow& a, const ListRow& b) {
    // Rows of the same weekday and time (the usual case within a minute) differ in their notes only.
    if (a.cell(ListRow::kWeekday) == b.cell(ListRow::kWeekday) && a.time() == b.time()) {
        // The shared prefix "Ddd hh:nn " is equal, so comparing the notes gives the same order as
        // comparing the whole captions.
        return a.note().compare(b.note());
    }
    const auto pa = captionParts(a);
    const auto pb = captionParts(b);
    // ia and ib index the current piece of each caption; oa and ob are offsets into that piece.
    std::size_t ia = 0;
    std::size_t ib = 0;
    std::size_t oa = 0;
    std::size_t ob = 0;
    while (true) {
        // Pieces that are used up, including empty ones, are skipped, so an empty note or weekday
        // adds nothing to the comparison.
        while (ia < pa.size() && oa == pa[ia].size()) {
            ++ia;
            oa = 0;
        }
        while (ib < pb.size() && ob == pb[ib].size()) {
            ++ib;
            ob = 0;
        }
        if (ia == pa.size() || ib == pb.size()) {
            // A caption that runs out first is a prefix of the other and sorts first. If both run
            // out together, they are equal.
            return ia == pa.size() ? (ib == pb.size() ? 0 : -1) : 1;
        }
        // Only the overlap of the two current pieces is compared. For example, "Fr" against "Fr 1"
        // compares two characters, then moves on to the next piece.
        const std::size_t n = std::min(pa[ia].size() - oa, pb[ib].size() - ob);
        const int order = pa[ia].substr(oa, n).compare(pb[ib].substr(ob, n));
        if (order != 0) {
            return order;
        }
        oa += n;
        ob += n;
    }
}

}  // namespace

WarningSchedule::WarningSchedule(const DayList& today, const DayList& tomorrow) {
    // The first pass counts the timed rows so the vector is allocated once. Rows whose stamp fails
    // to parse are dropped later, so the final size can be smaller.
    std::size_t timed = 0;
    for (const DayList* rows : {&today, &tomorrow}) {
        for (const ListRow row : *rows) {
            timed += row.time().empty() ? 0 : 1;
        }
    }
    appointments_.reserve(timed);
    std::string stamp;
    for (const DayList* rows : {&today, &tomorrow}) {
        for (const ListRow row : *rows) {
            if (row.time().empty()) {
                continue;
            }
            // One buffer is reused to build "date time" for each row instead of making a new
            // string per row.
            stamp.assign(row.cell(ListRow::kDate)).append(" ").append(row.time());
            const auto when = common::parseDateTime(stamp);
            if (when) {
                appointments_.push_back(Appointment{minuteNumber(*when), row});
            }
        }
    }
    // A line listed twice in the file (once dated, once as a weekly line) rings once.
    std::sort(appointments_.begin(), appointments_.end(), [](const Appointment& a, const Appointment& b) {
        // Equal rows must be adjacent for std::unique to see them, so the order is minute first,
        // then caption.
        return a.minute != b.minute ? a.minute < b.minute : compareCaptions(a.row, b.row) < 0;
    });
    appointments_.erase(std::unique(appointments_.begin(), appointments_.end(),
                                    [](const Appointment& a, const Appointment& b) {
                                        return a.minute == b.minute && compareCaptions(a.row, b.row) == 0;
                                    }),
                        appointments_.end());
}

std::vector<Warning> WarningSchedule::due(long long fromMinute, long long toMinute, bool feiertageMelden) const {
    // The warnings of each lead are the appointments lead minutes after the range; all of them are
    // then ordered by their minute, the nearer appointment (the smaller lead) first, then as the
    // appointments are ordered.
    struct Found {
        long long minute;
        int lead;
        std::size_t appointment;
    };
    std::vector<Found> found;
    for (const int lead : kLeads) {
        // Finds the first appointment at or after fromMinute + lead, which means its warning
        // minute is at or after fromMinute.
        auto it = std::lower_bound(appointments_.begin(), appointments_.end(), fromMinute + lead,
                                   [](const Appointment& a, long long minute) { return a.minute < minute; });
        // For example, with fromMinute m and toMinute m + 1, lead 60 picks the appointments at m +
        // 60 and m + 61.
        for (; it != appointments_.end() && it->minute - lead <= toMinute; ++it) {
            found.push_back(Found{it->minute - lead, lead, static_cast<std::size_t>(it - appointments_.begin())});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.minute != b.minute) {
            return a.minute < b.minute;
        }
        // Within one minute the smaller lead comes first, then the index in appointments_, which
        // keeps the minute-then-caption order.
        return a.lead != b.lead ? a.lead < b.lead : a.appointment < b.appointment;
    });
    std::vector<Warning> out;
    for (const Found& f : found) {
        const ListRow& row = appointments_[f.appointment].row;
        // A note beginning with '#' marks a holiday row. It is still reported, with holiday set,
        // when feiertageMelden is true.
        const bool holiday = row.note().starts_with('#');
        if (feiertageMelden || !holiday) {
            out.push_back(Warning{std::string(row.cell(ListRow::kDate)).append(" ").append(row.time()), f.lead,
                                  captionOf(row), f.minute, holiday});
        }
    }
    return out;
}

const Warning& shownWarning(const std::vector<Warning>& warnings) {
    // front() needs at least one warning; the caller guarantees this.
    const Warning* shown = &warnings.front();
    for (const Warning& w : warnings) {
        // The latest minute wins. On a tie the smaller lead wins, meaning the nearer appointment.
        if (w.minute > shown->minute || (w.minute == shown->minute && w.lead < shown->lead)) {
            shown = &w;
        }
    }
    return *shown;
}

std::string otherWarningsText(const std::vector<Warning>& warnings, const Warning& shown) {
    std::string text;
    for (const Warning& w : warnings) {
        // The shown warning is matched by address, so shown must refer to an element of warnings
        // itself; a copy would be listed as well.
        if (&w == &shown) {
            continue;
        }
        // Keeps the minute in 0..1439 even when it is negative. For example, -1 gives 1439, which
        // prints as 23:59.
        const long long ofDay = ((w.minute % 1440) + 1440) % 1440;
        const common::Time time{static_cast<int>(ofDay / 60), static_cast<int>(ofDay % 60), 0};
        text += "\n" + common::formatHhNn(time) + "  " +
                (w.lead == 0 ? std::string("Jetzt") : "In " + std::to_string(w.lead) + " Minuten") + ": " + w.caption;
    }
    return text;
}

}  // namespace pendix
