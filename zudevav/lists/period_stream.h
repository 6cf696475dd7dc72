#pragma once
// The period list read straight from the appointment file: the rows ZeitraumFiltern picks from
// the loaded list of all rows, found while the file is read piece by piece, so only the rows of
// the period are ever made and kept.
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "common/appointment_record.h"
#include "common/result.h"
#include "zudevav/lists/period_view.h"

namespace zudevav {

struct PeriodStreamOptions {
    std::string_view text1;  // the entry bar's date text (the period's date)
    Period period = Period::Tag;
    int entryYear = 2000;  // the year yearly entries are moved into when read (as the loader does)
    // Rows the loader adds after the file, given the holidays of the entry year it counted (the
    // holiday insertion); they are picked like the file's rows.
    std::function<std::vector<common::AppointmentRecord>(int holidayCount)> afterFile;
};

// Calls row for each row of the period list of the file at path, in the order ZeitraumFiltern
// gives it over the loaded rows (file rows, then the added rows), as the file is read: only the row
// being handed out is kept. A missing file has no rows of its own. Errors as
// common::streamAppointmentFile (rows handed out before an error stay handed out).
common::Status forEachPeriodRow(const std::filesystem::path& path, const PeriodStreamOptions& options,
                                const std::function<void(const common::AppointmentRecord&)>& row);

}  // namespace zudevav
