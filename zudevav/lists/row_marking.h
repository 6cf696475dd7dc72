#pragma once
// The icons and the upcoming count of the appointment lists.
//
// Icons of the image list: 1 Sunday, 3 yearly entry, 4 yearly entry already past, 5 today,
// 6 past, 7 future, 8 added since start-up, 9 Advent, 10 holiday still ahead, 11 placeholder
// row, 12 no time or no valid date, 14 cut row, 15 weekly timer, 16 period start/end today or
// later, 17 period start/end past, 18 medical appointment, 19 marked for cutting.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/appointment_record.h"
#include "common/date_types.h"

namespace zudevav {

enum ListIcon : int {
    kIconSunday = 1,
    kIconYearly = 3,
    kIconYearlyPast = 4,
    kIconToday = 5,
    kIconPast = 6,
    kIconFuture = 7,
    kIconNew = 8,
    kIconAdvent = 9,
    kIconHoliday = 10,
    kIconPlaceholder = 11,
    kIconNoTime = 12,
    kIconCut = 14,
    kIconTimer = 15,
    kIconPeriod = 16,
    kIconPeriodPast = 17,
    kIconMedical = 18,
    kIconMarkedForCut = 19,
};

struct RowMark {
    int icon = 0;
    bool yellowText = false;  // a Sunday row is written in yellow
    bool upcoming = false;    // counts for "noch N von M Einträgen"
};

// The eleven icon rules, in order, each later rule overriding the icon; now is the clock's date
// and time (the time counts to the minute); neueingabe holds date + note of every line added
// since start-up. A row without a valid date never counts as upcoming; a row of today without a
// time does (the day is not over).
RowMark markRow(const common::AppointmentRecord& row, const common::DateTime& now, std::string_view neueingabe);

// The cells the icon rules read, for rows that are not kept as records (the window's list rows).
struct RowCells {
    std::string_view date;
    std::string_view time;
    std::string_view weekday;
    std::string_view note;
};

// markRow on cells; it allocates nothing, so a list of a million rows is marked quickly.
RowMark markCells(const RowCells& cells, const common::DateTime& now, std::string_view neueingabe);

// True when the lower-cased note names a medical appointment ("arzt", "ärzt", "klinik",
// "krankenhaus", "reha").
bool isMedicalNote(std::string_view note);

// "noch N von M Einträgen", or empty when N is 0.
std::string upcomingText(std::size_t upcoming, std::size_t rows);

// The placeholder rows of an empty list.
common::AppointmentRecord emptyFilePlaceholder();    // "Alle": the file is empty or moved
common::AppointmentRecord emptyPeriodPlaceholder();  // a period without entries

}  // namespace zudevav
