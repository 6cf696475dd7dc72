#pragma once
// Writes export events as iCalendar text (RFC 5545) through libical: a calendar with the
// Europe/Berlin time zone, one VEVENT per event, each with four display alarms (60, 30 and 15
// minutes before and at its start, as the alarm program rings).
#include <memory>
#include <span>
#include <string>

#include "common/date_types.h"
#include "zudevav/icalendar/export_plan.h"

namespace zudevav::ical {

class IcsWriter {
  public:
    // now: the local time of the export, written as every event's DTSTAMP.
    explicit IcsWriter(const common::DateTime& now);
    ~IcsWriter();
    IcsWriter(const IcsWriter&) = delete;
    IcsWriter& operator=(const IcsWriter&) = delete;

    // A whole calendar file.
    std::string calendar(std::span<const ExportEvent> events);
    // A calendar of one event (one resource of a CalDAV collection).
    std::string resource(const ExportEvent& event);

    // The same calendar serialized by libical as one tree. calendar() gives the same bytes
    // faster, by keeping the text of properties that repeat; this is its reference.
    std::string referenceCalendar(std::span<const ExportEvent> events) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zudevav::ical
