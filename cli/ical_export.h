#pragma once
// What "zindor ics" and "zindor caldav-senden" share: the options --von, --bis and --feiertage,
// reading the appointment file and choosing its events.
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "zudevav/icalendar/export_plan.h"

namespace cli {

// Options with a value and flags of the export, for parseArgs.
inline const std::vector<std::string> kExportOptions{"von", "bis"};
inline const std::vector<std::string> kExportFlags{"feiertage"};

// The events to export; nullopt (with the error printed) when an option or the file is wrong. The
// plan's notes are printed to stderr.
std::optional<zudevav::ical::ExportPlan> planFromArgs(const Context& ctx, const ParsedArgs& args);

}  // namespace cli
