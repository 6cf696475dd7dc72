#pragma once
// The start-up rule for the calendar page: kalender.htm is rebuilt when the appointment file is
// more than 10 seconds newer than the page, when the last build (setting Geändert) was not today,
// or when either file time cannot be read.
#include <filesystem>
#include <string_view>

#include "common/date_types.h"

namespace zudevav {

bool kalenderNeuErstellen(const std::filesystem::path& termindatei, const std::filesystem::path& kalenderseite,
                          std::string_view geaendert, const common::Date& heute);

}  // namespace zudevav
