/*
 * Decides which events a CalDAV publish sends and which resources it deletes. The decision rests
 * only on resource names compared with the names the server lists. resourceName and isOwnResource
 * define the naming scheme that planPublish relies on to tell its own resources from foreign ones.
 */
#include "zudevav/icalendar/caldav_plan.h"

#include <unordered_set>

namespace zudevav::ical {

namespace {

constexpr std::string_view kPrefix = "zindor-";
constexpr std::string_view kSuffix = ".ics";
constexpr std::size_t kHexDigits = 16;

}  // namespace

// Takes the UID up to its first '@'; a UID without '@' is used whole, so "abc" gives "abc.ics".
std::string resourceName(std::string_view uid) {
    return std::string(uid.substr(0, uid.find('@'))) + std::string(kSuffix);
}

bool isOwnResource(std::string_view name) {
    // The name must be exactly 27 characters: "zindor-", 16 hex digits and ".ics".
    if (name.size() != kPrefix.size() + kHexDigits + kSuffix.size() || !name.starts_with(kPrefix) ||
        !name.ends_with(kSuffix)) {
        return false;
    }
    const std::string_view hex = name.substr(kPrefix.size(), kHexDigits);
    // Only lowercase hex digits count; a name with "A" to "F" is treated as foreign.
    return hex.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

PublishPlan planPublish(std::span<const ExportEvent> events, const std::vector<std::string>& serverNames, bool all) {
    PublishPlan plan;
    const std::unordered_set<std::string> present(serverNames.begin(), serverNames.end());
    std::unordered_set<std::string> wanted;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string name = resourceName(events[i].uid);
        wanted.insert(name);
        // An event goes into put when all is set or its name is not on the server; otherwise it
        // only counts as unchanged. Two events with the same name are both put or both counted.
        if (all || present.count(name) == 0) {
            plan.put.push_back(i);
        } else {
            ++plan.unchanged;
        }
    }
    for (const auto& name : serverNames) {
        // Only our own names that no event wants are deleted, so foreign resources stay even when
        // no event matches them.
        if (isOwnResource(name) && wanted.count(name) == 0) {
            plan.remove.push_back(name);
        }
    }
    return plan;
}

}  // namespace zudevav::ical
