#pragma once
// The row a save adds for a new entry of the entry bar (date, time and note), as the list writer
// computes its cells:
//   "2025-05-02", "9:5", "Zahnarzt"  -> 2025-05-02 | 09:05 | Fr | 2Q | 18KW | Zahnarzt
//   "MoDiMiDoFr", "07:00", "Aufstehen" -> MoDiMiDoFr | 07:00 | MoDiMiDoFr | -Q | -KW | Aufstehen
// The week carries no leading zero ("2KW"): the file shows which lines came from the entry bar
// since the list was last loaded.
#include <string_view>

#include "common/appointment_record.h"

namespace zudevav::store {

common::AppointmentRecord neueZeile(std::string_view datum, std::string_view uhrzeit, std::string_view notiz);

// Whether a date field text reads as a weekly timer: one or more weekday abbreviations or names
// ("Mi", "FrSaSo", "MoDiMiDoFr", "Freitag").
bool istWochentimer(std::string_view datum);

}  // namespace zudevav::store
