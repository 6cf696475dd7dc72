#pragma once
// What a CalDAV publish changes in the collection: every exported event is one resource named
// after its UID ("zindor-<hex>.ics"); events the collection lacks are put, resources of ours
// whose lines are gone are deleted. Resources of other names (made by other programs or on the
// phone) are never touched.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zudevav/icalendar/export_plan.h"

namespace zudevav::ical {

// The resource name of an event: "zindor-0123456789abcdef@zindor" -> "zindor-0123456789abcdef.ics".
std::string resourceName(std::string_view uid);
// Whether a resource name is one that resourceName gives.
bool isOwnResource(std::string_view name);

struct PublishPlan {
    std::vector<std::size_t> put;     // indices of the events to send
    std::vector<std::string> remove;  // resource names to delete
    std::size_t unchanged = 0;        // events the collection has already
};

// serverNames: the names of the resources in the collection. With all, every event is sent again.
PublishPlan planPublish(std::span<const ExportEvent> events, const std::vector<std::string>& serverNames, bool all);

}  // namespace zudevav::ical
