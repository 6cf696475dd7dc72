#pragma once
// TagessatzErstellen: the small green page "menu.htm" with one sentence picked at random from the
// user's file tagessaetze.txt, each line being one sentence. A line is picked with a probability
// proportional to its length: a random byte of the file is taken and its line shown.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "common/clock.h"
#include "platform/event_pump.h"

namespace zudevav::hilfe {

// A uniform random number in [0, 1).
using Zufall = std::function<double()>;

// The random source of the program: seeded from the clock and the system's random device.
Zufall zufallAusUhr(const common::Clock& uhr);

// What the page shows.
struct Tagessatz {
    std::string satz;  // the sentence (UTF-8), "" when the file is missing or empty
    bool leereZeile = false;
    bool leereDatei = false;
    std::uintmax_t dateigroesse = 0;  // bytes
};

// The page (UTF-8) for the sentence; datenordner with a trailing "/".
std::string tagessatzSeite(const Tagessatz& t, const std::string& datenordner, const common::Date& heute);

// The size as the page shows it: whole kilobytes, rounded, with "." between thousands ("##,0").
std::string kilobyte(std::uintmax_t bytes);

struct TagessatzErgebnis {
    enum class Ausgang {
        Geschrieben,
        KeinOrdner,     // the data folder does not exist: menu.htm stays as it was
        Abgebrochen,    // Abgebrochen was set during the walk: nothing written, the window calls Fehler
        Schreibfehler,  // menu.htm could not be written; the old file is kept
    };
    Ausgang ausgang = Ausgang::Geschrieben;
    Tagessatz tagessatz;
    std::string fehler;
};

// Picks the sentence (random position p = int(L * r + 1), then back to the line feed before it;
// pending input runs every 100 bytes of the walk and Abgebrochen stops it) and writes
// datenordner/menu.htm. A sentence line that is UTF-8 is read as such, any other as Windows-1252;
// a line ends at CR or LF.
TagessatzErgebnis TagessatzErstellen(const std::filesystem::path& datenordner, const common::Clock& uhr,
                                     const Zufall& zufall, platform::EventPump& pump, const bool& abgebrochen);

}  // namespace zudevav::hilfe
