#pragma once
// iCalendar file -> appointment lines: what the command line's import appends and what a file
// dialog offering "iCalendar (*.ics)" converts before it appends.
//
//   IcsImportOptions o;
//   o.today = clock.today();
//   const IcsImport r = importIcs(bytesOfTheFile, o);
//   if (r.error) { show("Zeile " + std::to_string(r.error->line) + ": " + r.error->message); }
//   else { append r.lines (UTF-8, one appointment line each, no line end); show r.notes; }
//
// Times are turned into German local time (Europe/Berlin); an all-day event gets "00:00". Yearly
// and weekly series stay one line ("*" line, weekday timer); other series are written out as
// single lines over a window of days, with a note. A broken file gives an error with its line
// number and no lines at all.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_types.h"

namespace zudevav::ical {

struct IcsImportOptions {
    common::Date today{};
    // The window over which series without a line of their own are written out: from von (none:
    // from the series' start) to bis (none: 31 December of the year after today).
    std::optional<common::Date> von;
    std::optional<common::Date> bis;
};

struct IcsError {
    int line = 0;  // 1-based line of the file
    std::string message;
};

struct IcsImport {
    std::vector<std::string> lines;  // appointment lines in the file's format: date TAB time TAB ... TAB note
    std::vector<std::string> notes;  // German remarks: series written out, events left out
    std::optional<IcsError> error;
    std::size_t events = 0;  // events read
};

IcsImport importIcs(std::string_view bytes, const IcsImportOptions& options);

}  // namespace zudevav::ical
