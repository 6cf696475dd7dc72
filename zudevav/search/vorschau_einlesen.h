#pragma once
// The import's pieces without windows: VorschauEinlesen, which builds the rows of the period list
// from the scratch file zindor_temp.txt as a preview of edited text, and the separator
// replacement of an imported text.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/appointment_record.h"
#include "platform/event_pump.h"

namespace zudevav::suche {

struct Vorschauspalte {
    std::string titel;
    int breite = 0;  // twips
};

// The columns of the preview list: "Datum" 2000, "Uhrzeit" 800, "Tag" 500, "Q" 0, "KW" 0,
// "Notiz (Vorschaufenster)" half the list's width, and two unnamed columns of width 0.
std::vector<Vorschauspalte> vorschauSpalten(int listenbreite);

// One line of the scratch file as a preview row, or nothing for a line that is skipped (empty, a
// first field containing "keine", a note that is empty or missing). Cells: the date as
// "yyyy-mm-dd" when it is one (else the field unchanged), the time as "hh:nn" when it is one,
// weekday "Ddd", quarter + "Q", week "00" + "KW", the note, and field 7. A field that is no date
// (a weekly timer) keeps its text in cells 0 and 2 and gets "-Q" and "-KW".
//   "2024-05-01 TAB 10:00 TAB TAB TAB TAB Arzt" -> 2024-05-01 | 10:00 | Mi | 2Q | 18KW | Arzt
bool vorschauZeile(std::string_view zeile, common::AppointmentRecord& row);

struct VorschauErgebnis {
    std::vector<common::AppointmentRecord> zeilen;
    bool dateiFehlt = false;
    // Abgebrochen was set while pending input ran: the rows read so far are kept and the window
    // calls Fehler.
    bool abgebrochen = false;
};

// Reads datenordner/zindor_temp.txt (Windows-1252, CR LF) line by line. Every 100 lines pending
// input runs (pump.processEvents) and the flag abgebrochen, which an Esc handler may set
// meanwhile, stops the reading.
VorschauErgebnis VorschauEinlesen(const std::filesystem::path& datenordner, platform::EventPump& pump,
                                  const bool& abgebrochen);

// The editor text of an import: the base text followed by CR LF, then the imported text. blauAb is
// the byte offset where the imported (blue) part begins.
struct Importtext {
    std::string text;
    std::size_t blauAb = 0;
};
Importtext importZusammenfuegen(std::string_view basistext, std::string_view importiert);

// The separator replacement of the import: every occurrence of the separator in the imported part
// (from byte offset ab to the end) becomes a TAB; the base text before it keeps its separators.
// An empty separator (empty answer or Cancel) leaves the text as it is.
std::string trennzeichenErsetzen(std::string_view text, std::size_t ab, std::string_view trennzeichen);

// The question of the separator input box; its default answer is ";".
std::string trennzeichenFrage();

}  // namespace zudevav::suche
