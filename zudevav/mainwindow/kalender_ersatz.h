#pragma once
// The year page in the viewer when it cannot be shown: a page of many megabytes (many weekly
// timers repeat on every matching day) renders for seconds and, far larger, makes the viewer's
// renderer die of memory, which leaves the view blank. Above a size, and whenever the renderer
// gave up on it, the window shows the month of the entry bar's date instead, with a notice that
// says why and how to have month pages for good.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/date_types.h"

namespace zudevav {

// The page shown in place of kalender.htm.
inline constexpr std::string_view kKalenderErsatzseite = "kalendermonat.htm";

// Larger year pages are not handed to the viewer: the renderer needs about half a second per
// megabyte on a common machine (2 MB ~1 s, 20 MB ~10 s and 1.5 GB of memory), so a page of this
// size is shown within about two seconds.
inline constexpr std::uintmax_t kGroessteKalenderseite = std::uintmax_t{4} << 20;

// The file a local address names (file: URL, anchor and query removed, escapes decoded), or
// nothing for any other address.
std::optional<std::filesystem::path> dateiDerAdresse(std::string_view adresse);

// Whether the address names the given page in the data folder (any anchor).
bool istSeiteImOrdner(std::string_view adresse, const std::filesystem::path& datenordner, std::string_view seite);

// The anchor of an address ("" when it has none).
std::string ankerDerAdresse(std::string_view adresse);

// The notices above the month page.
std::string hinweisZuGross(std::uintmax_t bytes, const common::Date& monat);
std::string hinweisAnzeigeAbgebrochen(const common::Date& monat);

}  // namespace zudevav
