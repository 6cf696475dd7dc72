#pragma once
// The three example lists of the entry bar and what choosing an item does.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/appointment_record.h"
#include "common/date_types.h"

namespace zudevav {

// "  [Abbrechen]": first and last item of every list.
extern const std::string kAbbrechen;

// Date list: cancel, the recurrence window, the three markers, nine recurrence examples of the
// current year, the weekly timer examples, 367 days from 1 January ("yyyy-mm-dd Ddd", today's with
// " Heute"), cancel, then date cell + three blanks + note of every row.
std::vector<std::string> dateExamples(const common::Date& today, const std::vector<common::AppointmentRecord>& rows);

// Time list: cancel, 00:00 to 23:30 every 30 minutes and 00:00 again, now + " Jetzt", cancel.
std::vector<std::string> timeExamples(const common::Time& now);

// Note list, sorted alphabetically ignoring case: cancel, every row's note, cancel.
std::vector<std::string> noteExamples(const std::vector<common::AppointmentRecord>& rows);

struct DateChoice {
    enum class Kind { None, Yearly, PeriodStart, PeriodEnd, RecurrenceWindow, Text } kind = Kind::None;
    std::string text;  // for Text (and a row holding "Fenster"): what goes into the date field
};

// Choosing an item of the date list: the text before the first blank decides.
DateChoice chooseDateExample(std::string_view item);
// Choosing a time: its first five characters, or nothing for an empty or cancel item.
std::optional<std::string> chooseTimeExample(std::string_view item);
// Choosing a note: the item, or nothing for an empty or cancel item.
std::optional<std::string> chooseNoteExample(std::string_view item);

}  // namespace zudevav
