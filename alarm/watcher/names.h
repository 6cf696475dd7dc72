#pragma once
// The fixed names of the alarm program: its product name, the settings it shares with the
// calendar and the names of its two shortcut files.
#include <string_view>

namespace pendix {

// The alarm program's own product name (tray tip, message titles, window caption).
inline constexpr std::string_view kProduktName = "AlmarekWECKER";
// The calendar's product name: the application name of the shared settings.
inline constexpr std::string_view kAppProduktName = "Almarek";
// The section of the shared settings the alarm program uses.
inline constexpr std::string_view kSettingOrdner = "Zindor";
// The alarm program's own settings section.
inline constexpr std::string_view kOptionen = "Optionen";
// Shortcut names: the autostart entry and the desktop icon.
inline constexpr std::string_view kSymbolAutostartText = "AlmarekWECKER";
inline constexpr std::string_view kSymbolDesktopText = "Almarek Wecker";

}  // namespace pendix
