/*
 * Builds the help page as one string from three pieces: a fixed head of lines joined by CR LF, a
 * body of fixed text and paragraph builders with the changing values filled in, and a footer
 * carrying the current year. HilfeErstellen gathers those values from the folders and the clock
 * into a HilfeAngaben. It then writes the page to hilfe.htm in the data folder, reporting a
 * missing folder or a write error in the result instead of throwing.
 */
#include "zudevav/help/hilfe_seite.h"

#include "common/data_folder.h"
#include "common/date_format.h"
#include "common/html_page.h"
#include "common/version.h"
#include "zudevav/help/hilfe_absaetze.h"

namespace zudevav::hilfe {

namespace {

// The page head up to the opening of the body, one entry per output line; kopf joins them, so the
// order here is the order on the page.
constexpr const char* kKopfzeilen[] = {
    "<!-- MORVANE -->",
    "<html>",
    "<head>",
    "<title>Hilfe</title>",
    "<!-- Zeichensatz -->",
    "<meta http-equiv=Language content=de>",
    "<meta http-equiv=Content-Type content=text/html;CHARSET=iso-8859-1>",
    "<style type=text/css>",
    "<!--",
    "span  { font-family: Arial;color: darkblue; width:2%; background-color: Yellow}",
    "strong  {font-family: Arial;color: black; width:2%; background-color: LightYellow}",
    "h1  { font-family: Arial;color:navy; width:2%; filter:DropShadow(color=silver, offx=-2, offy=2)}",
    "h2  { font-family: Arial; width:2%; filter:DropShadow(color=silver, offx=-3, offy=3)}",
    "b { font-family: Arial;color:red; }",
    "A:link {font-family: arial; color: blue;  text-decoration: none; width:2%; filter:DropShadow(color=silver, "
    "offx=-2, offy=2)}",
    "A:visited {font-family: arial;color: blue;  text-decoration: none; width:2%; filter:DropShadow(color=silver, "
    "offx=-2, offy=2)}",
    "A:active {font-family: arial;color: red; text-decoration: none; width:2%; filter:DropShadow(color=silver, "
    "offx=-2, offy=2)}",
    "A:hover {font-family: arial;color: lime;  text-decoration: underline; width:2%; filter:DropShadow(color=silver, "
    "offx=-2, offy=2)}",
    "//-->",
    "</style>",
    "</head>",
    "<body><font face=arial>",
};

// The key list shown after the introduction, each entry already ending in its own <br> or <p>
// break, so koerper appends them with nothing in between.
constexpr const char* kTasten[] = {
    "Taste <b>F1</b> = Rückwärts (Web-Seite)<br>",
    "Taste <b>F2</b>  = Vorwärts<br>",
    "Taste <b>F3</b>  = Abbrechen<br>",
    "Taste <b>F4</b>  = Aktualisieren<p>",
    "Taste <b>F5</b> = Startseite<br>",
    "Taste <b>F6</b> = Suche im Internet<br>",
    "Taste <b>F7</b> = Adressleiste Internet<br>",
    "Taste <b>F8</b> = Kalender<p>",
    "Taste <b>F9</b> = Alle Termine<br>",
    "Taste <b>F10</b> = Heute<br>",
    "Taste <b>F11</b> = Menü<br>",
    "Taste <b>F12</b> = Wecker starten<p>",
    "Taste <b><nobr>F1 + Strg</nobr></b> = Hilfe (oder Alt + H)<br>",
    "Taste <b>Esc</b> = Abbrechen (Internetseite) & Menü<br>",
    "Taste <b>Entf</b> = Ausschneiden (Entfernen)<br>",
    "Taste <b>Strg</b> = einzeln markieren<br>",
    "Taste <b><nobr>Strg + Großschreibung</nobr></b> = bis angeklickte Zeile markieren<br>",
    "Taste <b>Tab</b> = eine Tabulatorposition weiter<br>",
    "Listenkopf anklicken = nach Spalte <b>sortieren</b><br>",
    "Listenkopf mit der Maus verschieben, <b>Spaltenfolge</b>  ändern<p>",
};

// Joins the head lines with CR LF between them but not after the last one; hilfeSeite adds the CR
// LF that follows the head.
std::string kopf() {
    std::string s;
    for (const char* zeile : kKopfzeilen) {
        // Only lines after the first get a separator, so the result never starts with CR LF.
        if (!s.empty()) {
            s += "\r\n";
        }
        s += zeile;
    }
    return s;
}

// The body in page order; the help paragraphs come from absatz::, and the folder values are
// escaped before they go into the HTML.
std::string koerper(const HilfeAngaben& a) {
    std::string s;
    s += "<ul type=\"square\">";
    s += "<b><font size=7><font color=gold>H</font><font color=red>i</font><font color=blue>l</font><font "
         "color=lime>f</font><font color=gold>e</font></font></b><p>";
    s += absatz::einleitung(a);
    for (const char* taste : kTasten) {
        s += taste;
    }
    // The backups lie in the data folder's "Sicherungskopie" folder; the program folder is where
    // the calendar writes out and starts its two companion programs.
    s += "Ordner = " + common::htmlEscape(a.datenordner) +
         "Sicherungskopie/  oder Programm-Ordner = " + common::htmlEscape(a.programmordner) + "/" + "<br>";
    s += "Diese Seite verwendet Skripte für Textformate wie Schatten und Farbe (Der Quelltext ist im Zudevav "
         "einsehbar)<p>";
    // The day of the month is padded to two digits: the 5th gives "5", then "05".
    std::string tag = std::to_string(common::dayOf(a.heute));
    if (tag.size() < 2) {
        tag = "0" + tag;
    }
    // A highlighted row showing today's two-digit day and its formatted weekday, for example "05 "
    // followed by formatDdd's text.
    s += "<table width=100%><tr><td bgcolor=#ccffcc><b><nobr>" + tag + " " + common::formatDdd(a.heute) +
         " <font color=red> &#187;&#187;</font></nobr></td><td bgcolor=#ccffcc> </b><b><font "
         "color=#000000><nobr> Aktueller Tag und aktuelle Eingabe werden hervorgehoben</nobr> "
         "</b></font></td></tr></table><p>";
    s += absatz::suche();
    s += absatz::tagessaetze(a);
    s += absatz::startseite(a);
    s += absatz::timerMinus();
    s += absatz::timerPlus(a);
    s += absatz::zeitraum();
    s += "Ausschneiden = danach <b>speichern</b> und neu einlesen (Schalter F4)<br>";
    s += "<b>Zwischenablage</b> = Rechte Maustaste. Kopieren. Der markierte Text kann in einem anderen "
         "Textprogramm eingefügt und bearbeitet werden.<p>";
    s += "<b><nobr>Datum und Zeit</nobr></b> = Eingabefeld. Klicken sie z.B. in die Monatszahl und dann die "
         "Pfeilschalter vorwärts oder rückwärts.<p> ";
    s += absatz::speichern();
    s += absatz::dateiNichtGefunden(a);
    s += "<b><nobr>Defekte Dateien</nobr></b> umbenennen. Die fehlende Datei wird automatisch neu erstellt "
         "(Kalender, Kalenderinfo, Hilfe, Feiertage).<p>";
    s += "Die erzeugten htm-Dateien (Kalender) können auch in anderen Programmen oder mit einem beliebigen "
         "Internetbrowser geöffnet werden.<p>";
    s += absatz::hintergrundbilder();
    s += absatz::technischeHinweise(a);
    s += absatz::schriftUndSpeicher();
    // Each section opens with a named anchor; these names and their order must match kAnker in
    // hilfe_seite.h, which lists the places the side menu opens.
    s += "<a name=Musik><h1>Musik</h1>" + absatz::musik();
    // The internet section alone gets a fixed closing sentence after its paragraph.
    s += "<a name=Internet><h1>Internet</h1>" + absatz::internet() + "Eine Verbindung ist nur online möglich.";
    s += "<a name=Kalender><h1>Kalender</h1>" + absatz::kalender();
    s += "<a name=Importieren><h1>Importieren</h1>" + absatz::importieren();
    s += "<a name=Exportieren><h1>Ordner / Exportieren</h1>" + absatz::exportieren(a);
    s += "<a name=Aussortieren><h1>Aussortieren</h1>" + absatz::aussortieren();
    s += "<a name=Korrigieren><h1>Korrigieren</h1>" + absatz::korrigieren();
    s += "<a name=Feiertage><h1>Feiertage</h1>" + absatz::feiertage();
    s += "<a name=Symbol><h1>Symbol</h1>" + absatz::symbol();
    s += "<a name=Uhr><h1>Uhr</h1>" + absatz::uhr();
    s += "<hr>Warum? Woher und wohin? Dieser Kalender möchte helfen, die Geschichte besser zu verstehen und zum "
         "weiteren Nachforschen anregen. \"Prüfet aber alles, und das Gute behaltet.\"(Bibel: 1. Thes. 5,21)<p>";
    s += "</ul>";
    return s;
}

std::string fuss(const HilfeAngaben& a) {
    return "<ul type=\"square\">\r\n"
           "<font size=2 color=silver><nobr>© " +
           std::to_string(common::yearOf(a.heute)) +
           " n. Chr.</nobr></font><br>\r\n"
           "<div style=\"width:2%; color:navy; filter:DropShadow(color=silver, offx=-1, offy=1)\"><a target=_blank "
           "href=hilfe.htm noshade title=Vollbild_Abhaengig_von_Zudevavversion><nobr>[ Druckvorschau im neuen "
           "Fenster ]</nobr></a></div>\r\n"
           "</ul></font>\r\n"
           "</font></body>\r\n"
           "</html>";
}

}  // namespace

// The three pieces are each followed by CR LF, so the page ends with one.
std::string hilfeSeite(const HilfeAngaben& angaben) {
    return kopf() + "\r\n" + koerper(angaben) + "\r\n" + fuss(angaben) + "\r\n";
}

// Fills in the changing values, builds the page and writes it; the result always carries the
// target path, even when nothing is written.
HilfeErgebnis HilfeErstellen(const std::filesystem::path& datenordner, const std::filesystem::path& programmordner,
                             const common::Clock& uhr) {
    HilfeErgebnis ergebnis;
    // The path is set before the folder check, so a KeinOrdner result still names the file it
    // would have written.
    ergebnis.datei = datenordner / "hilfe.htm";
    std::error_code ec;
    // The error_code overload does not throw; a check that fails for any reason counts as no
    // folder, and nothing is written.
    if (!std::filesystem::is_directory(datenordner, ec)) {
        ergebnis.ausgang = HilfeErgebnis::Ausgang::KeinOrdner;
        return ergebnis;
    }
    HilfeAngaben angaben;
    angaben.datenordner = common::withTrailingSlash(datenordner);
    std::string programm = programmordner.string();
    // Trailing slashes are removed: "/opt/zudevav//" becomes "/opt/zudevav". The size check keeps
    // a lone "/" as it is.
    while (programm.size() > 1 && programm.back() == '/') {
        programm.pop_back();
    }
    angaben.programmordner = programm;
    angaben.heute = uhr.today();
    angaben.produkt = common::kProductName;
    angaben.version = common::kVersion;
    // The page text goes to writePageFile in one call; a failed Status turns into Schreibfehler
    // with its error text copied into fehler.
    const common::Status s = common::writePageFile(ergebnis.datei, hilfeSeite(angaben));
    if (!s) {
        ergebnis.ausgang = HilfeErgebnis::Ausgang::Schreibfehler;
        ergebnis.fehler = s.error();
    }
    return ergebnis;
}

}  // namespace zudevav::hilfe
