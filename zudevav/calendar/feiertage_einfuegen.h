#pragma once
// The list loader's holiday insertion: a year that has fewer than five holiday lines ("#" notes)
// in the appointment file gets the computed holidays of that year appended to the loaded list,
// so the calendar and the lists always show them.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "common/appointment_file.h"
#include "common/appointment_record.h"
#include "common/date_types.h"
#include "common/result.h"

namespace zudevav {

inline constexpr int kFeiertageMindestens = 5;

// When holidayCount (the "#" lines of the entry bar's year that the loader counted) is below 5,
// computes the holidays of the year given by the entry bar's text (FeiertagsJahr: its year when
// it is a "-" date, else today's), appends the 38 rows to rows (cells 0 to 5 as in feiertage.txt,
// the other cells empty), and writes feiertage.txt and feiertage.htm into the data folder.
// Returns whether rows were appended.
bool FeiertageEinfuegen(std::vector<common::AppointmentRecord>& rows, int holidayCount, std::string_view text1,
                        const common::Date& today, const std::filesystem::path& dataFolder);

struct TermineLadenOptionen {
    std::string_view text1;  // the entry bar's date text; its year is the "shown year"
    // The file read; empty: the data folder's zindor.txt (undo shows the undo copy).
    std::filesystem::path datei;
    common::Date heute{};
    // Called every 100 rows with the rows read so far; false stops the load (Esc).
    std::function<bool(std::size_t)> every100Rows;
};

// Loads the data folder's appointment file (or options.datei) the way the list loader does (yearly entries moved
// into the entry bar's year), then runs the holiday insertion unless the load was stopped. A
// missing file is an empty list that still gets the holidays.
common::Result<common::LoadResult> TermineLaden(const std::filesystem::path& dataFolder,
                                                const TermineLadenOptionen& options);

}  // namespace zudevav
