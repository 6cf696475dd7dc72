#pragma once
// ExportseiteErstellen: the page "exportieren.htm" that lists every file of the data folder as a
// link, so the user can open, copy or print them from the viewer.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/event_pump.h"

namespace zudevav::suche {

struct ExportseiteErgebnis {
    enum class Ausgang {
        Geschrieben,
        KeinOrdner,     // the data folder does not exist: nothing written
        Abgebrochen,    // Abgebrochen was set: the page was written unfinished (no closing lines)
        Schreibfehler,  // the page could not be written; the old one is kept
    };
    Ausgang ausgang = Ausgang::Geschrieben;
    // The status line: "im Ordner " followed by the data folder.
    std::string pfad;
    std::vector<std::string> dateien;  // the names listed, in page order
    std::string fehler;
};

// The file names of the folder as its file list shows them: plain files only, no hidden ones
// (names beginning with "."), sorted by name without regard to case.
std::vector<std::string> dateiliste(const std::filesystem::path& ordner);

// The page for the given names (UTF-8). fertig = false leaves off the closing lines.
std::string exportseite(const std::string& ordnerText, const std::vector<std::string>& dateien, bool fertig = true);

// Lists the data folder and writes datenordner/exportieren.htm. Every 100 names pending input runs
// (pump.processEvents) and the flag abgebrochen stops the list.
ExportseiteErgebnis ExportseiteErstellen(const std::filesystem::path& datenordner, platform::EventPump& pump,
                                         const bool& abgebrochen);

}  // namespace zudevav::suche
