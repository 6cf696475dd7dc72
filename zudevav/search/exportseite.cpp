/*
 * Builds the export page of a data folder. dateiliste gathers the names of plain, non-hidden
 * files, sorted case-insensitively, and exportseite renders them as HTML links.
 * ExportseiteErstellen checks the folder, then copies the names while running pending events every
 * 100 entries so that abgebrochen can stop the list. Finally it writes exportieren.htm and reports
 * the outcome. The flag is read by reference, so only code run inside pump.processEvents can set
 * it during the loop.
 */
#include "zudevav/search/exportseite.h"

#include <algorithm>

#include "common/case_fold.h"
#include "common/data_folder.h"
#include "common/html_page.h"
#include "common/percent_escape.h"

namespace zudevav::suche {

namespace fs = std::filesystem;

namespace {

// Names copied between two runs of pending events.
constexpr std::size_t kEintraegeJePruefung = 100;

std::string grundname(const std::string& name) {
    // stem() drops only the last extension: "Notiz.alt.txt" gives "Notiz.alt"; an empty stem falls
    // back to the whole name.
    const std::string stamm = fs::path(name).stem().string();
    return stamm.empty() ? name : stamm;
}

}  // namespace

std::vector<std::string> dateiliste(const fs::path& ordner) {
    std::vector<std::string> namen;
    std::error_code ec;
    // An error opening or advancing the folder ends the listing quietly with the names gathered so
    // far.
    for (fs::directory_iterator it(ordner, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typ;
        // An entry whose status cannot be read counts as no regular file and is skipped.
        if (!it->is_regular_file(typ)) {
            continue;
        }
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') {
            continue;
        }
        namen.push_back(std::move(name));
    }
    std::vector<std::pair<std::string, std::string>> sortierbar;
    sortierbar.reserve(namen.size());
    for (auto& n : namen) {
        sortierbar.emplace_back(common::toLower(n), std::move(n));
    }
    // Pairs sort by the lower-cased name first, then by the name itself, so names differing only
    // in case keep a fixed order: "b.txt", "a.txt", "A.txt" become "A.txt", "a.txt", "b.txt".
    std::sort(sortierbar.begin(), sortierbar.end());
    namen.clear();
    for (auto& [schluessel, name] : sortierbar) {
        namen.push_back(std::move(name));
    }
    return namen;
}

std::string exportseite(const std::string& ordnerText, const std::vector<std::string>& dateien, bool fertig) {
    std::string s;
    s += "<!-- MORVANE -->\r\n<html>\r\n<head>\r\n<title>Exportieren</title>\r\n<!-- Zeichensatz -->\r\n"
         "<meta http-equiv=Language content=de>\r\n"
         "<meta http-equiv=Content-Type content=text/html;CHARSET=iso-8859-1>\r\n<style type=text/css>\r\n<!--\r\n"
         "strong {font-size:8pt; font-family: Arial;color:red; width:100%;)}\r\n"
         "h1  {font-size:30pt; font-family: Arial;color:gold; width:100%; }\r\n"
         "A:link {font-family: arial; color: blue; font-size: 16pt; text-decoration: none; width:100%; }\r\n"
         "A:visited {font-family: arial;color: red; font-size: 16pt; text-decoration: none; width:100%; }\r\n"
         "A:active {font-family: arial;color: black; font-size: 16pt; text-decoration: none; width:100%; }\r\n"
         "A:hover {font-family: arial;color: lime; font-size: 16pt; text-decoration: underline; width:100%; }\r\n"
         "//-->\r\n</style>\r\n</head>\r\n<body>\r\n<font face=Arial>\r\n<h1>\r\n";
    // The folder text is HTML-escaped before it goes into the heading.
    s += "Ordner / Exportieren</h1><hr></div><H2>Ordner: " + common::htmlEscape(ordnerText) +
         "...</H2><br>Auswählen, kopieren und einfügen in ein (externes) Programm.<p>\r\n";
    s += "<p>Minimenü = rechte Maustaste<p>\r\n";
    for (const auto& f : dateien) {
        // An empty name would give an empty link and is left out.
        if (f.empty()) {
            continue;
        }
        // The name goes in as quoted text, the link as the file's percent-encoded address: a file
        // name cannot end an attribute or add one.
        s += "<a name=\"#" + common::htmlEscape(common::toLower(grundname(f))) + "\"></a><a href=\"" +
             common::fileUrl(ordnerText + f) + "\" >" + common::htmlEscape(f) + "</a><br>\r\n\r\n";
    }
    // Only a finished list gets the print link and the closing tags.
    if (fertig) {
        s += "<p>\r\n<a target=_blank href=exportieren.htm noshade title=Vollbild_Abhaengig_von_Zudevavversion>"
             "[ Druckvorschau im neuen Fenster ]</a>\r\n</font>\r\n</body>\r\n</html>\r\n";
    }
    return s;
}

ExportseiteErgebnis ExportseiteErstellen(const fs::path& datenordner, platform::EventPump& pump,
                                         const bool& abgebrochen) {
    ExportseiteErgebnis ergebnis;
    // The trailing slash lets ordnerText + name form the file's path for its link.
    const std::string ordnerText = common::withTrailingSlash(datenordner);
    ergebnis.pfad = "im Ordner " + ordnerText;
    std::error_code ec;
    // An error while checking the folder is treated the same as a missing folder.
    if (!fs::is_directory(datenordner, ec)) {
        ergebnis.ausgang = ExportseiteErgebnis::Ausgang::KeinOrdner;
        return ergebnis;
    }
    const std::vector<std::string> alle = dateiliste(datenordner);
    bool fertig = true;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        // The check falls on i = 99, 199, …, and a stop breaks before alle[i] is copied: a stop
        // seen at i = 99 leaves 99 names.
        if (i % kEintraegeJePruefung == kEintraegeJePruefung - 1) {
            pump.processEvents();
            if (abgebrochen) {
                fertig = false;
                break;
            }
        }
        ergebnis.dateien.push_back(alle[i]);
    }
    // The page is written even after a stop, just without its closing lines.
    const common::Status s =
        common::writePageFile(datenordner / "exportieren.htm", exportseite(ordnerText, ergebnis.dateien, fertig));
    if (!s) {
        ergebnis.ausgang = ExportseiteErgebnis::Ausgang::Schreibfehler;
        ergebnis.fehler = s.error();
    } else if (!fertig) {
        ergebnis.ausgang = ExportseiteErgebnis::Ausgang::Abgebrochen;
    }
    return ergebnis;
}

}  // namespace zudevav::suche
