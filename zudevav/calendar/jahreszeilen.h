#pragma once
// The rows the year calendar is built from, read straight from the appointment file: the rows
// TermineLaden gives that the per-day table of the year can use (the year's dated rows, yearly
// entries, weekly timers, rows of earlier years that open or close a period, and whatever cannot
// be judged by its date field), in the same order and with the same holiday insertion. The file is
// read piece by piece, so only those rows are ever made and kept.
#include <filesystem>
#include <string_view>

#include "common/appointment_file.h"
#include "common/result.h"
#include "zudevav/calendar/feiertage_einfuegen.h"

namespace zudevav {

// Whether the raw line may add to the table of the year: false only for a line whose date field
// is "yyyy-mm-dd" of a later year, or of an earlier year without a brace, and that holds no "*"
// (a yearly entry moves into the year).
bool ZeileFuerJahr(std::string_view line, int jahr);

// Loads as TermineLaden does, keeping only the rows ZeileFuerJahr lets through for the year of
// options.text1 (of options.heute when it holds no date). options.every100Rows is called before
// each piece of the file after the first (about a megabyte each) with the rows kept so far; false
// stops the load (cancelled, rows so far, no holidays added).
common::Result<common::LoadResult> JahreszeilenLaden(const std::filesystem::path& dataFolder,
                                                     const TermineLadenOptionen& options);

}  // namespace zudevav
