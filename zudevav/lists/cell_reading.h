#pragma once
// Reading the date and time cells of list rows quickly: "yyyy-mm-dd" and "hh:nn", the forms every
// loaded row has, are read directly; any other text goes through common::parseDate and
// common::parseTime, so the answers are always theirs.
#include <optional>
#include <string_view>

#include "common/date_types.h"

namespace zudevav {

std::optional<common::Date> readDateCell(std::string_view cell);
std::optional<common::Time> readTimeCell(std::string_view cell);

}  // namespace zudevav
