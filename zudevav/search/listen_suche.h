#pragma once
// The search over an appointment list (the list of all appointments or the period list): every
// row that contains a search word gets the hit icon and a sort key, the hits are sorted to the
// top (latest date first) and counted.
//
//   Search text "Arzt Termin" over the notes "Zahnarzt" and "Arzttermin": both rows are hits, the
//   second counts twice, the list reads "3 gefunden" and the Arzttermin row (if later) is on top.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/appointment_record.h"
#include "common/result.h"
#include "common/sorted_runs.h"
#include "platform/event_pump.h"

namespace zudevav::suche {

// The words of a list search: the search text split at every blank, so k blanks give k + 1
// words; two blanks in a row or a blank at either end give an empty word, which matches every
// row that has any text.
std::vector<std::string> suchwoerter(std::string_view suchtext);

struct ListenSuchergebnis {
    // Input was waiting: the search stopped (the window calls Fehler); the rows keep their order,
    // the rows looked at so far have their new sort key, nothing was sorted.
    bool abgebrochen = false;
    // Hits: a row counts once for every word it contains.
    std::size_t trefferzahl = 0;
    // After the sort, position i holds the row that was at position reihenfolge[i] (the window
    // moves its row icons and colours along). Empty when the search was stopped.
    std::vector<std::size_t> reihenfolge;
    // By new position: the row contains a word and gets the hit icon; other rows keep theirs.
    std::vector<bool> treffer;
    // The status line: trefferzahl followed by " gefunden".
    std::string pfad;
    // No hit at all: the search field turns light red (&H8080FF).
    bool feldRot = false;
    // The row (1-based) to scroll into view: the one whose number equals the hit count.
    std::size_t sichtbareZeile = 0;
};

// Searches the rows in list order. For each row the text of cells 0 to 6 (joined without
// separator) is compared, ignoring case, with each word; cell 7 of a hit becomes cell 0 followed
// by cell 1, of any other row empty. Then the rows are sorted descending by cell 7 (hits on top,
// non-hits keep their order below). Waiting input (pump.inputPending, asked every 100 rows; input
// that came before the search began does not count) stops the search.
ListenSuchergebnis listeDurchsuchen(std::vector<common::AppointmentRecord>& zeilen, std::string_view suchtext,
                                    platform::EventPump& pump);

struct DateiSuchergebnis {
    std::size_t trefferzahl = 0;
    std::string pfad;         // "N gefunden"
    bool dateiFehlt = false;  // the file searched does not exist (it has no rows)
};

// A file of zweiTeileAb bytes or more is read in two stretches at once. Of the hits, at most
// speicher.budget bytes per stretch are kept in memory; more go as sorted runs into an unnamed
// temporary file and are merged at the end, so a search of any file in any number of hits needs
// the same few megabytes.
inline constexpr std::uint64_t kZweiTeileAb = std::uint64_t{8} << 20;
struct Dateisuchgrenzen {
    std::uint64_t zweiTeileAb = kZweiTeileAb;
    common::SpillOptions speicher;
};

// The same search over the rows of the appointment file at datei, as the loader makes them with
// the entry year entryYear: the same hits, count and order as listeDurchsuchen over the loaded
// rows, found while the file is read piece by piece (the command line needs neither the whole
// file nor a list of every row). Each hit row is handed to trefferzeile in that order, as the
// command line prints it (cells 0 to 5 joined by TAB, no line end), after the whole file was
// searched. Errors as common::streamAppointmentFile, and those of the temporary file ("Zwischendatei
// …"); such an error may come after some rows were handed out.
common::Result<DateiSuchergebnis> terminedateiDurchsuchen(const std::filesystem::path& datei, std::string_view suchtext,
                                                          int entryYear,
                                                          const std::function<void(std::string_view)>& trefferzeile,
                                                          const Dateisuchgrenzen& grenzen = {});

}  // namespace zudevav::suche
