/*
 * Flips one marker switch of a note and returns the changed copy. Start and end exclude each
 * other: switching one on strips every brace and clears the other flag. Switching off removes only
 * its own character, wherever it stands in the note.
 */
#include "zudevav/entrybar/markers.h"

#include <algorithm>

namespace zudevav {

namespace {

std::string without(std::string s, std::string_view chars) {
    std::erase_if(s, [&](char c) { return chars.find(c) != std::string_view::npos; });
    return s;
}

}  // namespace

MarkerState toggleYearly(MarkerState s) {
    if (!s.yearly) {
        s.note.insert(0, "*");
    } else {
        s.note = without(std::move(s.note), "*");
    }
    s.yearly = !s.yearly;
    return s;
}

MarkerState togglePeriodStart(MarkerState s) {
    if (!s.periodStart) {
        s.note = "{" + without(std::move(s.note), "{}");
        s.periodStart = true;
        s.periodEnd = false;
    } else {
        s.note = without(std::move(s.note), "{");
        s.periodStart = false;
    }
    return s;
}

MarkerState togglePeriodEnd(MarkerState s) {
    if (!s.periodEnd) {
        s.note = "}" + without(std::move(s.note), "{}");
        s.periodEnd = true;
        s.periodStart = false;
    } else {
        s.note = without(std::move(s.note), "}");
        s.periodEnd = false;
    }
    return s;
}

}  // namespace zudevav
