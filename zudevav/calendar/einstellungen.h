#pragma once
// Names of the settings the calendar pages read and write (application "Almarek", section
// "Optionen"), and the maker's name on the pages.
#include <string_view>

namespace zudevav {

inline constexpr std::string_view kAnwendung = "Almarek";
inline constexpr std::string_view kOptionen = "Optionen";
inline constexpr std::string_view kKalenderJahr1Monat2 = "KalenderJahr1_Monat2";
inline constexpr std::string_view kGeaendert = "Geändert";
inline constexpr std::string_view kHintergrundbild = "Hintergrundbild";
// The viewer's start page (in place of the platform browser's start page).
inline constexpr std::string_view kStartseite = "Startseite";

// The maker's site name shown on the generated pages (the company of the version information).
inline constexpr std::string_view kHerstellerSeite = "Zindor-Kalender";

}  // namespace zudevav
