#pragma once
// HilfeErstellen: the help page "hilfe.htm" of the calendar. Almost all of it is fixed German
// text; its changing parts are the product name, the version, the current year, today's day and
// weekday, the data folder and the program folder. The anchors Musik, Internet, Kalender,
// Importieren, Exportieren, Aussortieren, Korrigieren, Feiertage, Symbol and Uhr are the places
// the side-menu labels open when they are clicked a second time.
#include <filesystem>
#include <string>

#include "common/clock.h"
#include "common/date_types.h"
#include "common/result.h"

namespace zudevav::hilfe {

struct HilfeAngaben {
    std::string datenordner;     // with a trailing "/"
    std::string programmordner;  // without a trailing "/"
    common::Date heute;
    std::string produkt;
    std::string version;  // major.minor.revision
};

// The anchors of the page, in page order.
inline constexpr const char* kAnker[] = {"Musik",        "Internet",    "Kalender",  "Importieren", "Exportieren",
                                         "Aussortieren", "Korrigieren", "Feiertage", "Symbol",      "Uhr"};

// The page text (UTF-8): head, body and footer, each piece followed by CR LF.
std::string hilfeSeite(const HilfeAngaben& angaben);

struct HilfeErgebnis {
    enum class Ausgang { Geschrieben, KeinOrdner, Schreibfehler };
    Ausgang ausgang = Ausgang::Geschrieben;
    std::filesystem::path datei;
    std::string fehler;
};

// Writes datenordner/hilfe.htm (Windows-1252). A data folder that does not exist gets nothing and
// the old page, if any, stays.
HilfeErgebnis HilfeErstellen(const std::filesystem::path& datenordner, const std::filesystem::path& programmordner,
                             const common::Clock& uhr);

}  // namespace zudevav::hilfe
