#pragma once
// Reading a bookmark file (".url"): the address after its first "url=".
//   [InternetShortcut]
//   URL=http://www.beispiel.de/   -> "http://www.beispiel.de/"
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event_pump.h"

namespace zudevav::web {

// The text after the first "url=" (compared in lower case) up to the end of its line, searched in
// the given lines; empty when there is none.
std::string ersteUrl(const std::vector<std::string>& zeilen);

struct LesezeichenErgebnis {
    std::string adresse;  // empty when the file has no "url=" (or is missing)
    bool dateiFehlt = false;
    bool unterbrochen = false;  // input was waiting: the lines read so far were searched
};

// Reads at most the first 21 lines of the file (a line ends at CR, LF or CR LF; UTF-8 lines as
// such, others as Windows-1252) and takes the address from them. Waiting input (asked before each
// line; input from before the call does not count) stops the reading.
LesezeichenErgebnis lesezeichenLesen(const std::filesystem::path& datei, platform::EventPump& pump);

}  // namespace zudevav::web
