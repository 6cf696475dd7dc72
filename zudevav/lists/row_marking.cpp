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

}  // namespace

bool isMedicalNote(std::string_view note) {
    const std::string lower = common::toLower(note);
    for (const std::string_view word : {"arzt", "ärzt", "klinik", "krankenhaus", "reha"}) {
        if (contains(lower, word)) {
            return true;
        }
    }
    return false;
}

RowMark markRow(const common::AppointmentRecord& row, const common::DateTime& now, std::string_view neueingabe) {
    RowMark mark;
    const std::string_view dateCell = row.date();
    const std::string_view note = row.note();
    const auto date = common::parseDate(dateCell);
    const auto time = common::parseTime(row.time());
    const long long d = date ? common::diffDays(now.date, *date) : 0;
    // Minutes from the current minute to the row's time.
    const long long m = time ? common::diffMinutes(common::Time{now.time.hour, now.time.minute, 0}, *time) : 0;

    int icon = 0;
    if (date) {
        // 1.-4. Sundays, today, past and future
        if (row.cell(common::AppointmentRecord::kWeekday) == "So") {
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
    } else if (row.cell(common::AppointmentRecord::kWeekday) == "So") {
        mark.yellowText = true;
        icon = kIconSunday;
    }
    // 5. periods
    if (contains(note, "{") || contains(note, "}")) {
        icon = (date && d < 0) ? kIconPeriodPast : kIconPeriod;
    }
    // 6. yearly entries
    if (contains(note, "*")) {
        icon = (date && d < 0) ? kIconYearlyPast : kIconYearly;
    }
    // 7. holidays and Advent
    if (contains(note, "#")) {
        if (date && d > 0) {
            icon = kIconHoliday;
        }
        if (contains(note, "Advent")) {
            icon = kIconAdvent;
        }
    }
    // 8. no time, or no valid date
    if (row.time().empty() || !date) {
        icon = kIconNoTime;
    }
    // 9. weekly timers
    if (hasWeekdayLetters(dateCell)) {
        icon = kIconTimer;
    }
    // 10. medical appointments
    if (isMedicalNote(note)) {
        icon = kIconMedical;
    }
    // 11. added since start-up
    if (!dateCell.empty() && !neueingabe.empty()) {
        std::string key(dateCell);
        key.append(note);
        if (contains(neueingabe, key)) {
            icon = kIconNew;
        }
    }
    mark.icon = icon;
    mark.upcoming = date && !contains(note, "#") && (d > 0 || (d == 0 && (!time || m >= 0)));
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
