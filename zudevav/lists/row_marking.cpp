#include "zudevav/lists/row_marking.h"

#include <array>

#include "common/case_fold.h"
#include "common/date_math.h"
#include "common/date_parse.h"

namespace zudevav {

namespace {

bool contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }

bool hasWeekdayLetters(std::string_view dateCell) {
    static constexpr std::array<std::string_view, 7> kDays = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    for (const auto day : kDays) {
        if (contains(dateCell, day)) {
            return true;
        }
    }
    return false;
}

bool isMedicalLowered(std::string_view lower) {
    for (const std::string_view word : {"arzt", "ärzt", "klinik", "krankenhaus", "reha"}) {
        if (contains(lower, word)) {
            return true;
        }
    }
    return false;
}

// Whether text holds first followed directly by second, without joining the two.
bool containsJoined(std::string_view text, std::string_view first, std::string_view second) {
    for (std::size_t pos = text.find(first); pos != std::string_view::npos; pos = text.find(first, pos + 1)) {
        if (text.substr(pos + first.size()).starts_with(second)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool isMedicalNote(std::string_view note) {
    return isMedicalLowered(common::toLower(note));
}

RowMark markRow(const common::AppointmentRecord& row, const common::DateTime& now, std::string_view neueingabe) {
    std::string lowered;
    return markCells(RowCells{row.date(), row.time(), row.cell(common::AppointmentRecord::kWeekday), row.note()}, now,
                     neueingabe, lowered);
}

RowMark markCells(const RowCells& cells, const common::DateTime& now, std::string_view neueingabe,
                  std::string& lowered) {
    RowMark mark;
    const std::string_view dateCell = cells.date;
    const std::string_view note = cells.note;
    const auto date = common::parseDate(dateCell);
    const auto time = common::parseTime(cells.time);
    const long long d = date ? common::diffDays(now.date, *date) : 0;
    // Minutes from the current minute to the row's time.
    const long long m = time ? common::diffMinutes(common::Time{now.time.hour, now.time.minute, 0}, *time) : 0;
    const bool sunday = cells.weekday == "So";

    int icon = 0;
    if (date) {
        // 1.-4. Sundays, today, past and future
        if (sunday) {
            mark.yellowText = true;
            icon = kIconSunday;
            if (d < 0) {
                icon = kIconPast;
            }
        }
        if (d == 0) {
            icon = kIconToday;
            if (time && m > 0) {
                icon = kIconFuture;
            } else if (time && m < 0) {
                icon = kIconPast;
            }
        }
        if (d < 0) {
            icon = kIconPast;
        } else if (d > 0) {
            icon = kIconFuture;
        }
    } else if (sunday) {
        mark.yellowText = true;
        icon = kIconSunday;
    }
    // 5. periods
    if (contains(note, "{") || contains(note, "}")) {
        icon = (date && d < 0) ? kIconPeriodPast : kIconPeriod;
    }
    // 6. yearly entries
    const bool holiday = contains(note, "#");
    if (contains(note, "*")) {
        icon = (date && d < 0) ? kIconYearlyPast : kIconYearly;
    }
    // 7. holidays and Advent
    if (holiday) {
        if (date && d > 0) {
            icon = kIconHoliday;
        }
        if (contains(note, "Advent")) {
            icon = kIconAdvent;
        }
    }
    // 8. no time, or no valid date
    if (cells.time.empty() || !date) {
        icon = kIconNoTime;
    }
    // 9. weekly timers
    if (hasWeekdayLetters(dateCell)) {
        icon = kIconTimer;
    }
    // 10. medical appointments
    common::toLowerInto(note, lowered);
    if (isMedicalLowered(lowered)) {
        icon = kIconMedical;
    }
    // 11. added since start-up
    if (!dateCell.empty() && !neueingabe.empty() && containsJoined(neueingabe, dateCell, note)) {
        icon = kIconNew;
    }
    mark.icon = icon;
    mark.upcoming = date && !holiday && (d > 0 || (d == 0 && (!time || m >= 0)));
    return mark;
}

std::string upcomingText(std::size_t upcoming, std::size_t rows) {
    if (upcoming == 0) {
        return {};
    }
    return "noch " + std::to_string(upcoming) + " von " + std::to_string(rows) + " Einträgen";
}

common::AppointmentRecord emptyFilePlaceholder() {
    common::AppointmentRecord row;
    row.setCell(common::AppointmentRecord::kDate, "keine Einträge");
    row.setCell(common::AppointmentRecord::kNote, "Die Datei ist leer oder verschoben. Siehe Hilfe (?).");
    return row;
}

common::AppointmentRecord emptyPeriodPlaceholder() {
    common::AppointmentRecord row;
    row.setCell(common::AppointmentRecord::kDate, "keine Einträge");
    return row;
}

}  // namespace zudevav
