#pragma once
// The appointment lines both generators write: date, time, weekday, quarter, week and note, TAB
// separated, e.g. "2010-01-15\t00:00\tFr\t1Q\t3KW\t+Treffen".
#include <string>
#include <string_view>

#include "common/date_types.h"

namespace zudevav::recurrence {

// A text that goes into one field of a line: every line break (CR LF, CR or LF) becomes "¶" and
// every TAB a blank, so a note can never split a line or shift its fields.
std::string fieldText(std::string_view text);

// The time field: a time in the pattern "hh:nn" ("7:5" gives "07:05"); any other text stays as
// typed (as a field).
std::string timeField(std::string_view text);

enum class WeekDigits { Plain, Two };  // "3KW" or "03KW"

// Appends the six fields of the line for day d (no line break). noteColumn is written as given.
void appendLineFields(std::string& out, const common::Date& d, std::string_view time, WeekDigits week,
                      std::string_view noteColumn);

}  // namespace zudevav::recurrence
