/*
 * Turns the user's list of entries into the HTML link page and writes it into the data folder.
 * linkseiteErstellen loads the list, falling back to standardEintraege when it is empty, and lets
 * pending events run every 100 entries. It then builds the page with linkseite, which makes one
 * line per entry through linkzeile. linkzeile chooses the kind of address and percent-encodes it
 * with linkAdresse, and HTML-escapes both address and text. The page is written even after an
 * abort, so it always ends with its footer.
 */
#include "zudevav/web/linkseite.h"

#include "common/case_fold.h"
#include "common/hersteller.h"
#include "common/html_page.h"
#include "common/percent_escape.h"
#include "common/text_file.h"
#include "common/utf8.h"
#include "common/version.h"

namespace zudevav::web {

namespace fs = std::filesystem;

namespace {

// The check falls on i = 99, 199 and so on, before the 100th, 200th entry is taken.
constexpr std::size_t kEintraegeJePruefung = 100;

// The search resumes at the same position, because the erase moved the rest of the text there:
// ohne("a?sb?s", "?s") gives "ab".
std::string ohne(std::string text, std::string_view weg) {
    for (std::size_t pos = text.find(weg); pos != std::string::npos; pos = text.find(weg, pos)) {
        text.erase(pos, weg.size());
    }
    return text;
}

}  // namespace

std::vector<std::string> standardEintraege() {
    return {"tagesschau.de", "duckduckgo.com? ...suchmaschine", "(noch) keine Einträge gefunden (siehe Menü Internet)"};
}

// A read error and a missing file both give an empty list. Empty lines are skipped, and returning
// true keeps forEachLine going to the end.
std::vector<std::string> linklisteLaden(const fs::path& datenordner) {
    std::vector<std::string> eintraege;
    const auto text = common::readTextFile(datenordner / "meinehomepage.txt");
    if (!text.ok() || !text->has_value()) {
        return eintraege;
    }
    common::forEachLine(**text, [&](std::string_view zeile) {
        if (!zeile.empty()) {
            eintraege.emplace_back(zeile);
        }
        return true;
    });
    return eintraege;
}

// Only the first entry with a "?" counts: "Suche.de/?q=?Suchmaschine" gives "suche.de/?q=".
std::string suchmaschine(const std::vector<std::string>& eintraege) {
    for (const auto& e : eintraege) {
        if (e.find('?') != std::string::npos) {
            return ohne(common::toLower(e), "?suchmaschine");
        }
    }
    return {};
}

std::string linkAdresse(std::string_view adresse) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(adresse.size());
    for (std::size_t i = 0; i < adresse.size(); ++i) {
        const auto byte = static_cast<unsigned char>(adresse[i]);
        // A "%" passes only when percentByte reads a valid escape at that point; otherwise it
        // falls under the list below and becomes "%25".
        const bool escape = adresse[i] == '%' && common::percentByte(adresse, i).has_value();
        const bool frei = escape || (byte > 0x20 && byte < 0x7F &&
                                     std::string_view("\"<>`{}|^%").find(adresse[i]) == std::string_view::npos);
        // Example: "a b%zz" becomes "a%20b%25zz", and a byte 0xE4 becomes "%E4".
        if (frei) {
            out.push_back(adresse[i]);
        } else {
            out.push_back('%');
            // High nibble first, then low nibble, as uppercase hex digits.
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

std::string linkzeile(std::string_view eintrag) {
    const std::string e(eintrag);
    const std::string lower = common::toLower(e);
    std::string ziel;
    // The branches are tried in order, so a drive path that contains "http:" is still a file link.
    if (common::utf8::mid(e, 2, 1) == ":") {
        // A path on a drive ("c:\...") as the list was written on Windows.
        ziel = "file:///" + linkAdresse(e);
    } else if (!e.empty() && e.front() == '/') {
        // A path of this system.
        ziel = common::fileUrl(e);
    } else if (lower.find("http:") != std::string::npos || lower.find("https:") != std::string::npos) {
        // The match is on the lower-cased copy, but the address keeps the case of the entry as
        // written.
        ziel = linkAdresse(e);
    } else if (lower.find("www.") != std::string::npos) {
        ziel = "http://" + linkAdresse(e);
    } else {
        ziel = "http://www." + linkAdresse(e);
    }
    // The entry is escaped once and used as both title and link text; the address is escaped again
    // for its attribute.
    const std::string text = common::htmlEscape(e);
    return "<a href=\"" + common::htmlEscape(ziel) + "\" title=\"" + text + "\">" + text + "</a><br>";
}

std::string linkseite(const std::vector<std::string>& eintraege, const std::string& seitenpfad, int jahr) {
    std::string s =
        "<!-- MORVANE -->\r\n<html>\r\n<head>\r\n<title>Internet</title>\r\n<!-- Zeichensatz -->\r\n"
        "<meta http-equiv=Language content=de>\r\n"
        "<meta http-equiv=Content-Type content=text/html;CHARSET=iso-8859-1>\r\n<style type=text/css>\r\n<!--\r\n"
        "strong {font-size:8pt; font-family: Arial;color:red; width:100%; }\r\n"
        "h1  {font-size:30pt; font-family: Arial;color:gold; }\r\n"
        "A:link {font-family: arial; color: blue; font-size: 16pt; text-decoration: none; width:100%; }\r\n"
        "A:visited {font-family: arial;color: red; font-size: 16pt; text-decoration: none; width:100%; }\r\n"
        "A:active {font-family: arial;color: black; font-size: 16pt; text-decoration: none; width:100%; }\r\n"
        "A:hover {font-family: arial;color: lime; font-size: 16pt; text-decoration: underline; width:100%; }\r\n"
        "//-->\r\n</style>\r\n</head>\r\n<body bgcolor=white>\r\n<font face=Arial>\r\n"
        "<h1><font color=red>Meine</font> Homepage-<font color=blue>Seiten</font></h1><hr>\r\n";
    for (const auto& e : eintraege) {
        s += linkzeile(e);
        s += "\r\n";
    }
    // Backslashes become slashes so that a Windows-style path still gives a usable address for the
    // start-page link.
    std::string eigenerPfad = seitenpfad;
    for (auto& c : eigenerPfad) {
        if (c == '\\') {
            c = '/';
        }
    }
    eigenerPfad = common::percentEncodePath(eigenerPfad);
    // The own page's address carries the fragment "#registrierealsstartseite" for the start-page
    // link.
    s += "<br><hr><a href=\"" + eigenerPfad +
         "#registrierealsstartseite\" >Diese Seite zur Zudevav-Startseite machen?</a>\r\n"
         "<font color=silver>Bei Internetadressen auf Groß- und Kleinschreibung achten (Aa, Bb, Zz, Ü=UE "
         "usw.)</font><br>\r\n"
         "<font color=silver>Für den Inhalt fremder Internetseiten ist " +
         std::string(common::kHerstellerName) + " (" + common::kHerstellerSeite +
         ") nicht verantwortlich; die Links führen zu Seiten anderer Anbieter.</font><p>\r\n"
         "<strong>© " +
         std::to_string(jahr) +
         " n. Chr.</strong><br>\r\n"
         "<a target=_blank href=meinehomepage.htm noshade title=Vollbild_Abhaengig_von_Zudevavversion>[ Offline "
         "und Druckvorschau im neuen Fenster ]</a>\r\n</font>\r\n</body>\r\n</html>\r\n";
    return s;
}

LinkseiteErgebnis linkseiteErstellen(const fs::path& datenordner, const common::Clock& uhr, platform::EventPump& pump,
                                     const bool& abgebrochen) {
    LinkseiteErgebnis ergebnis;
    // Set before the folder check so that every outcome names the page file.
    ergebnis.datei = datenordner / "meinehomepage.htm";
    std::error_code ec;
    if (!fs::is_directory(datenordner, ec)) {
        ergebnis.ausgang = LinkseiteErgebnis::Ausgang::KeinOrdner;
        return ergebnis;
    }
    std::vector<std::string> liste = linklisteLaden(datenordner);
    // A list that is empty because the file is missing or has only empty lines gets the defaults,
    // and eintraege reports what was used.
    if (liste.empty()) {
        liste = standardEintraege();
    }
    ergebnis.eintraege = liste;
    std::vector<std::string> geschrieben;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // With 150 entries and abgebrochen set, the first check at i = 99 stops the loop, and the
        // page holds 99 entries.
        if (i % kEintraegeJePruefung == kEintraegeJePruefung - 1) {
            pump.processEvents();
            if (abgebrochen) {
                ergebnis.ausgang = LinkseiteErgebnis::Ausgang::Abgebrochen;
                break;
            }
        }
        geschrieben.push_back(liste[i]);
    }
    // Written on an abort as well, with the entries gathered so far.
    const common::Status s = common::writePageFile(
        ergebnis.datei, linkseite(geschrieben, ergebnis.datei.string(), common::yearOf(uhr.today())));
    // A write error replaces Abgebrochen as the outcome.
    if (!s) {
        ergebnis.ausgang = LinkseiteErgebnis::Ausgang::Schreibfehler;
        ergebnis.fehler = s.error();
    }
    return ergebnis;
}

}  // namespace zudevav::web
