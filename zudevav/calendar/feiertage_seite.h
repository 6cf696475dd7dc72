#pragma once
// The two files of the holiday calculator in the data folder: feiertage.txt (the rows in the
// appointment file's line format) and feiertage.htm (the information page).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/appointment_record.h"
#include "common/date_types.h"
#include "common/result.h"
#include "zudevav/calendar/einstellungen.h"

namespace zudevav {

// feiertage.txt: one line per row with a date, the six fields joined by TAB, each line ending
// with CR LF (UTF-8 here; written as Windows-1252).
std::string FeiertageText(const std::vector<common::AppointmentRecord>& rows);

// feiertage.htm for the year, every line ending with CR LF.
std::string FeiertageSeite(int year, const std::vector<common::AppointmentRecord>& rows);

// Writes both files when the folder exists (a missing folder writes nothing and is no error).
common::Status FeiertageSchreiben(const std::filesystem::path& folder, int year,
                                  const std::vector<common::AppointmentRecord>& rows);

// The two files are written one after the other, the page second: a program ended in between
// leaves a page of an earlier run (older than the list) or only one of the two. Returns the year
// whose files are to be written again: the year of the list's first line when the page is missing
// or older than the list, this year when the list is missing beside a page or holds no year;
// nullopt when both come from one run or neither exists.
std::optional<int> FeiertageNachzuholen(const std::filesystem::path& folder, const common::Date& heute);

struct Feiertage {
    int jahr = 0;
    std::vector<common::AppointmentRecord> zeilen;  // the 38 rows in the table's order
    common::Status geschrieben;                     // failure of writing the two files, if any
};

// The whole operation: the year from the entry bar's text (see FeiertagsJahr), the table, and
// both files in the data folder.
Feiertage FeiertageBerechnen(std::string_view text1, const common::Date& today, const std::filesystem::path& folder);

}  // namespace zudevav
