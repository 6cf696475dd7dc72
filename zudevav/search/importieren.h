#pragma once
// The import of the main window: the file dialog's filter list and the text an imported file adds
// to the text editor (no Qt).
//
//   filter = importFilter(heute, letztesBackup);           // 14 caption|pattern pairs
//   index  = importStartfilter(linkseiteOffen);             // 5, or 10 with the link pane open
//   text   = trennzeichenErsetzen(text, ";");               // filters 9 and 10
#include <filesystem>
#include <string>
#include <string_view>

#include "common/date_types.h"

namespace zudevav::suche {

// The indexes of the filter list that change what the import does.
inline constexpr int kFilterWebseite = 1;
inline constexpr int kFilterDbase = 9;
inline constexpr int kFilterCsv = 10;
// The iCalendar filter follows the thirteen filters of the file dialog, so their numbers stay.
inline constexpr int kFilterIcalendar = 14;

// The dialog's filter string: caption and pattern of each filter, each followed by "|".
// letztesBackup: the setting naming the last backup copy (a path or a name; empty: none yet).
std::string importFilter(const common::Date& heute, std::string_view letztesBackup);

// The filter shown first.
int importStartfilter(bool linkseiteOffen);

// Every occurrence of zeichen in text replaced by TAB (nothing when zeichen is empty).
std::string trennzeichenErsetzen(std::string_view text, std::string_view zeichen);

// The file the imported text is appended to, in the data folder: the link page file when the
// chosen path names it, else the appointment file.
std::string importBasisdatei(std::string_view gewaehlterPfad);

// True when the chosen file is read as iCalendar: the iCalendar filter, or a name ending in ".ics".
bool istIcalendar(int filterIndex, const std::filesystem::path& datei);

}  // namespace zudevav::suche
