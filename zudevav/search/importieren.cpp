/*
 * Helpers for the import dialog, none of which keeps state. importFilter builds the filter string
 * from today's date and the last backup name, and importStartfilter picks the filter shown first.
 * trennzeichenErsetzen turns delimiters into tabs, importBasisdatei chooses the file the text is
 * appended to, and istIcalendar decides whether the file is read as iCalendar.
 */
#include "zudevav/search/importieren.h"

#include "common/case_fold.h"
#include "common/date_format.h"

namespace zudevav::suche {

namespace {
// The first seven characters of formatYmd's text, used as the month in the backup patterns.
std::string jahrMonat(const common::Date& d) {
    return common::formatYmd(d).substr(0, 7);
}
}  // namespace

std::string importFilter(const common::Date& heute, std::string_view letztesBackup) {
    // Filter 2 offers the last backup copy by its name; before the first backup, the current month.
    std::string letzte = std::filesystem::path(std::string(letztesBackup)).filename().string();
    if (letzte.empty()) {
        letzte = jahrMonat(heute);
    }
    // Positions count from 1 and must match the kFilter constants: Web-Seite is 1, dBase 9, the
    // delimited text 10 and iCalendar 14.
    const std::pair<std::string, std::string> filter[] = {
        {"Web-Seite      (*.htm;*.html;*.asp)", "*.htm;*html;*.asp"},
        {"Sicherungskopie, letzte (*.txt)", letzte},
        {"Sicherungskopie von Heute (*.txt)", "*" + common::formatYmd(heute) + "*.txt"},
        {"Sicherungskopien " + common::formatMmmm(heute) + " (*.txt)", "*" + jahrMonat(heute) + "*.txt"},
        {"Importieren (*.txt)", "*undo*.txt;*zindor.txt;*geburtstag*.txt;*feiertage*.txt"},
        {"Textdateien (*.txt)", "*.txt"},
        {"Zindor (*.txt)", "*Zindor*.txt"},
        {"Geburtstag (*.txt)", "*Geburt*.txt"},
        {"dBase Datenbank (*.dbf)", "*.dbf"},
        {"Textdatei mit Trennzeichen (*.csv)", "*.csv"},
        {"Textdatei mit Trennzeichen (*.txt)", "*.txt"},
        {"Linkseiten Meine Homepage (meinehomepage.txt)", "meinehomepage.txt"},
        {"Alle Dateien (*.*)", "*.*"},
        {"iCalendar (*.ics)", "*.ics"},
    };
    std::string out;
    // Every caption and every pattern is followed by "|", so the string also ends with "|".
    for (const auto& [caption, pattern] : filter) {
        out += caption + "|" + pattern + "|";
    }
    return out;
}

int importStartfilter(bool linkseiteOffen) {
    // Index 5 is "Importieren (*.txt)".
    return linkseiteOffen ? kFilterCsv : 5;
}

std::string trennzeichenErsetzen(std::string_view text, std::string_view zeichen) {
    if (zeichen.empty()) {
        return std::string(text);
    }
    std::string ergebnis;
    ergebnis.reserve(text.size());
    std::size_t von = 0;
    // Matches are replaced left to right without overlap: ";;;" with ";;" gives a tab followed by
    // ";".
    for (std::size_t p; (p = text.find(zeichen, von)) != std::string_view::npos; von = p + zeichen.size()) {
        ergebnis.append(text.substr(von, p - von));
        ergebnis += '\t';
    }
    ergebnis.append(text.substr(von));
    return ergebnis;
}

std::string importBasisdatei(std::string_view gewaehlterPfad) {
    // The match is case-sensitive and may fall anywhere in the path, a folder name included.
    return gewaehlterPfad.find("meinehomepage") != std::string_view::npos ? "meinehomepage.txt" : "zindor.txt";
}

bool istIcalendar(int filterIndex, const std::filesystem::path& datei) {
    // The extension is lower-cased, so ".ICS" also counts.
    return filterIndex == kFilterIcalendar || common::toLower(datei.extension().string()) == ".ics";
}

}  // namespace zudevav::suche
