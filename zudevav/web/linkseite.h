#pragma once
// The link page "meinehomepage.htm": the user's own list of web addresses, local files and a
// search engine (meinehomepage.txt, one entry a line) as a page of links, the start page of the
// calendar's browser pane.
//
//   "c:\Daten\liste.txt" or "/home/u/liste.pdf"  -> a file link ("file:///c:\..." / "file:///home/...")
//   "http://beispiel.de/seite", "https://..."     -> the address as it stands
//   "www.beispiel.de"                             -> "http://www.beispiel.de"
//   "beispiel.de"                                 -> "http://www.beispiel.de"
// An entry is text, never markup: it is escaped in the link's text and title, and its address is
// percent-encoded ("a b" -> "a%20b", "\"" -> "%22"), so no entry can add to the page.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/clock.h"
#include "platform/event_pump.h"

namespace zudevav::web {

// The three entries an empty list receives: a news site, a search engine followed by
// "? ...suchmaschine", and "(noch) keine Einträge gefunden (siehe Menü Internet)".
std::vector<std::string> standardEintraege();

// The non-empty lines of datenordner/meinehomepage.txt (Windows-1252, CR LF); empty when the file
// is missing.
std::vector<std::string> linklisteLaden(const std::filesystem::path& datenordner);

// The address of the online search: the first entry containing "?", lower-cased, with
// "?suchmaschine" removed; empty when no entry has a "?".
std::string suchmaschine(const std::vector<std::string>& eintraege);

// The address written for an entry's link: blanks, quotes, angle brackets, control and non-ASCII
// bytes and a "%" that starts no escape become "%XX"; escapes already there stay.
std::string linkAdresse(std::string_view adresse);

// The page line of one entry (UTF-8).
std::string linkzeile(std::string_view eintrag);

// The whole page (UTF-8). seitenpfad: the page's own path (for the start-page link).
std::string linkseite(const std::vector<std::string>& eintraege, const std::string& seitenpfad, int jahr);

struct LinkseiteErgebnis {
    enum class Ausgang {
        Geschrieben,
        KeinOrdner,     // the data folder does not exist: the old page stays
        Abgebrochen,    // Abgebrochen was set: the page holds the entries up to there and its footer
        Schreibfehler,  // the page could not be written; the old one is kept
    };
    Ausgang ausgang = Ausgang::Geschrieben;
    // The entries as the hidden list holds them (the defaults when the file gave none).
    std::vector<std::string> eintraege;
    std::filesystem::path datei;
    std::string fehler;
};

// Loads the list and writes datenordner/meinehomepage.htm. Every 100 entries pending input runs
// (pump.processEvents) and the flag abgebrochen stops the entries.
LinkseiteErgebnis linkseiteErstellen(const std::filesystem::path& datenordner, const common::Clock& uhr,
                                     platform::EventPump& pump, const bool& abgebrochen);

}  // namespace zudevav::web
