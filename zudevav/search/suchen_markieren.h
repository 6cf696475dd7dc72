#pragma once
// SuchenMarkieren: the highlighted copy "suche.htm" of the page the viewer shows. Every hit is
// marked yellow and linked to the next one, with a "Weiter:" bar after the body tag and an
// "Anfang:" bar before the end of the body.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/clock.h"
#include "platform/event_pump.h"

namespace zudevav::suche {

struct SuchenMarkierenErgebnis {
    enum class Ausgang {
        Geschrieben,    // suche.htm holds the copy (empty when the page's file was not found)
        Abgebrochen,    // input was waiting: nothing written, the window calls Fehler
        Schreibfehler,  // suche.htm could not be written (fehler says why); the old file is kept
    };
    Ausgang ausgang = Ausgang::Geschrieben;
    // Hits over all lines and words.
    std::size_t trefferGesamt = 0;
    // The status line: "3x gefunden", or "Nicht gefunden" when there was no hit.
    std::string pfad;
    std::filesystem::path quelle;
    std::filesystem::path ziel;
    // The page file was found and read.
    bool quelleGefunden = false;
    // The marks reached their size limit and the remaining hits were left unmarked.
    bool gekuerzt = false;
    std::string fehler;
};

// Writes datenordner/suche.htm from the page the address names (Adresspfadkorrektur). A page
// that is well-formed UTF-8 with characters beyond ASCII is marked and written as UTF-8, any
// other page byte for byte as Windows-1252. The search text shown in the header and footer is
// escaped for HTML; the marks work on the page's raw text. Waiting input (asked every 100 lines
// and every megabyte; input from before the call does not count) stops the copy; fortschritt, when
// given, runs at each of these checks (the window adds a dot to its caption).
SuchenMarkierenErgebnis SuchenMarkieren(std::string_view adresse, std::string_view suchtext,
                                        const std::filesystem::path& datenordner, const common::Clock& uhr,
                                        platform::EventPump& pump, const std::function<void()>& fortschritt = {});

}  // namespace zudevav::suche
