#pragma once
// Which events an export writes for the rows of the appointment file: one event per line, one per
// period (the "{" line and its "}" line), holidays only when asked, within an optional window of
// days. Every event gets a UID made from its lines' fields, so exporting the same lines again
// gives the same UIDs and a calendar that imports the file again updates instead of duplicating.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/appointment_record.h"
#include "common/date_types.h"
#include "zudevav/icalendar/event_shape.h"

namespace zudevav::ical {

struct ExportOptions {
    std::optional<common::Date> von;  // first day of the window (none: from the beginning)
    std::optional<common::Date> bis;  // last day of the window (none: no end)
    bool feiertage = false;           // export holiday lines ("#" in the note) too
    bool holidayAlarms = true;        // holidays ring (the alarm program's "Feiertagemelden")
    common::Date today{};             // a timer's event starts on its first weekday from today (or von)
};

struct ExportEvent {
    EventShape shape;
    std::vector<SourceLine> lines;  // the file lines the event stands for
    std::string uid;
    // The lines travel with the event (X-ZINDOR-ZEILE) because reading the event back by its
    // standard fields alone would not give exactly these lines.
    bool carryLines = false;
    bool alarms = true;
};

struct ExportPlan {
    std::vector<ExportEvent> events;
    std::vector<std::string> notes;  // German remarks for the user: lines left out and why
};

ExportPlan planExport(std::span<const common::AppointmentRecord> rows, const ExportOptions& options);

// "zindor-<16 hex digits>@zindor": a hash of the lines' fields.
std::string uidOf(const std::vector<SourceLine>& lines);

}  // namespace zudevav::ical
