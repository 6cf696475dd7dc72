// The long paragraphs of the help page. They describe what the programs do on this system: the
// data folder (~/zindor/ or $ZINDOR_DATA_DIR), the settings under ~/.config/zindor/, shortcuts as
// .desktop files (desktop, application menu, autostart).
#include "zudevav/help/hilfe_absaetze.h"

#include "common/hersteller.h"
#include "common/html_page.h"

namespace zudevav::hilfe::absatz {

namespace {

// Every use of the data folder goes through this, so the path is HTML-escaped in one place.
// Callers append file names straight after it, so the folder text needs its trailing separator.
std::string ordner(const HilfeAngaben& a) {
    return common::htmlEscape(a.datenordner);
}

}  // namespace

// The product name from a sits between fixed text; the rest, including the bold names of the two
// companion programs, is constant.
std::string einleitung(const HilfeAngaben& a) {
    return "<font color=navy><b>Zudevav</b> ist der Terminkalender von " + a.produkt +
           ": Termine eingeben, suchen, sortieren und als Jahreskalender mit Feiertagen anzeigen. Der Wecker "
           "<b>Pendix</b> erinnert an die Termine, der Notizblock <b>Skribora</b> nimmt freie Notizen auf."
           "</font><p>";
}

// A constant paragraph whose adjacent literals join at compile time. Quotation marks in the prose
// are written as two apostrophes; only the example of quoted search text uses real double quotes,
// escaped as \". It covers the list search with the hit symbol and count, the marked copy of a
// shown page, and the word rules: separate words each searched, case ignored, quoted text searched
// whole.
std::string suche() {
    return "<span>Suche</span><br>Die Suche in der unteren Eingabe-Leiste"
           " (Feld ''Suchen'', dann Eingabetaste oder Klick auf ''Suchen'') durchsucht immer das, was gerade in der "
           "Mitte angezeigt wird. In der Terminliste (Alle F9, Heute F10) bekommt jede Zeile, die ein Suchwort "
           "enthält, das Treffer-Symbol; die Treffer werden nach oben sortiert, das späteste Datum zuerst, und "
           "gezählt (z.B. ''3 gefunden''). Eine angezeigte Seite wie der Kalender oder diese Hilfe wird als Kopie "
           "''suche.htm'' im Datenordner gespeichert und angezeigt: Jeder Treffer ist gelb markiert und mit dem "
           "nächsten verknüpft, die Leisten ''Weiter:'' oben und ''Anfang:'' unten führen durch alle Treffer, "
           "Taste F4 kehrt zur durchsuchten Seite zurück. Die"
           " Originaldatei bleibt erhalten."
           " Für Internetseiten (http:) den Such-Schalter neben dem Suchfeld benutzen: er sucht direkt in der "
           "angezeigten Seite."
           "<p><b>Suche:</b>"
           " Mehrere Suchwörter mit der Leertaste trennen, jedes Wort wird für sich gesucht; Groß- und "
           "Kleinschreibung spielt keine Rolle. <strong>Arzt Termin</strong> findet z.B. ''Zahnarzt'' und "
           "''Arzttermin''. Ein Text in Anführungszeichen wird als Ganzes gesucht, z.B. <strong>\"Zahn "
           "arzt\"</strong>. Im Textfeld (Korrigieren) wählt jede weitere Suche den nächsten Treffer aus (''2 von "
           "5x gefunden''), nach dem letzten beginnt sie wieder oben; mit Anführungszeichen achtet sie dort genau "
           "auf Groß- und Kleinschreibung. Eine Taste oder ein Mausklick bricht eine lange Suche ab.<p>";
}

// A green heading cell, then the paragraph on the daily sentence; the file name is shown once
// alone and once after the data folder, giving its full path.
std::string tagessaetze(const HilfeAngaben& a) {
    return "<table width=100%><tr><td bgcolor=#ccffcc>Tagessätze </td></table>"
           "Das Bild ''Wort zum Tag'' zeigt einen zufällig gewählten Satz aus der Textdatei <b>tagessaetze.txt</b> "
           "im Datenordner (" +
           ordner(a) +
           "tagessaetze.txt). Jede Zeile der Datei ist ein Satz; lange Zeilen kommen entsprechend öfter an die "
           "Reihe. Die Datei legt man selbst mit einem Texteditor an: Vokabeln, Gedichte, Sprichwörter, Buch- oder "
           "Bibelausschnitte. Eine vorhandene Textdatei kann auch einfach in ''tagessaetze.txt'' umbenannt werden. "
           "''[ Schließen ]'' führt zurück zum Kalender.<p>";
}

std::string startseite(const HilfeAngaben& a) {
    return "Der Kalender kann als <b>Startseite</b> in jedem Internetbrowser eingetragen werden: in den "
           "Einstellungen des Browsers die Adresse <nobr>file://" +
           ordner(a) +
           "kalender.htm</nobr> als Startseite angeben. Der Browser im Zudevav hat seine eigene Startseite (Taste "
           "F5): die Linkseite ''meinehomepage.htm'' mit den eigenen Internetadressen aus dem Menü "
           "<b>Internet</b>. Der Link unten auf der Linkseite macht sie zur Zudevav-Startseite.<p>";
}

// Constant text; the weekday texts it names, Mo up to MoDiMiDoFrSaSo, are the ones weekdayRing
// steps through when the Timer switch is on.
std::string timerMinus() {
    return "Der <b><nobr>Timer-</nobr></b> (Zeitschaltuhr)"
           " ist ein wöchentlicher Termin: Statt eines Datums stehen im Datumsfeld ein oder mehrere Wochentage, z.B. "
           "<strong>MoDiMiDoFr</strong> 07:00 Aufstehen oder <strong>SaSo</strong> 09:00 Frühstück. Den Schalter "
           "''Timer'' unter dem Uhrzeitfeld einschalten; dann schalten die Pfeile neben dem Datum die Wochentage "
           "weiter (Mo, Di ... MoDiMiDoFrSaSo). Der Wecker Pendix meldet einen solchen Termin an jedem dieser "
           "Wochentage zur angegebenen Zeit, der Kalender zeigt ihn ab heute mit einer Glocke.<p>";
}

// Only the last example depends on a, through the year of a.heute; the other formulas match
// patterns that dateExamples offers in the date list.
std::string timerPlus(const HilfeAngaben& a) {
    return "Der <b><nobr>Timer+</nobr></b> (Abstandberechnung)"
           " rechnet eine Terminreihe aus: eine Formel mit ''+'' ins Datumsfeld, dazu Uhrzeit und Notiz eingeben "
           "und speichern. Die Reihe läuft von heute bis zum 31. Dezember; sie wird zuerst zur Auswahl angezeigt und "
           "dann an die Termindatei angehängt. Mehr Möglichkeiten (Anfang, Ende, Wochenrhythmus) bietet das "
           "Fenster Timerplus (Strg + 2). Beispiele: <strong>+2W</strong> = alle 2 Wochen, <strong>+1M+3So</strong>"
           " = in jedem Monat am 3. Sonntag, <strong>+40T+1Fr</strong> = nach 40 Tagen am ersten Freitag.<br>"
           "<strong>" +
           ("+" + std::to_string(common::yearOf(a.heute))) +
           "+3W+1Mo</strong> = Im Jahr JJJJ jede 3 Woche am ersten Montag. (T=Tage, W=Wochen, M=Monate, "
           "Q=Quartale)<p>";
}

// Constant text. The braces are the markers that togglePeriodStart and togglePeriodEnd put in
// front of a note, and the quoted title message is the opening of kZeitraumOffen.
std::string zeitraum() {
    return "<b><nobr>{ Zeitraum }</nobr></b><br>Beispiel Ferienanfang und Ferienende."
           " Die Notiz am ersten Tag mit ''{'' beginnen (Schalter ''Anfang{''), z.B. <strong>{Ferien</strong>, die am "
           "letzten Tag mit ''}'' (Schalter ''}Ende''), z.B. <strong>}Ferien</strong>. Der Kalender zeichnet für alle "
           "Tage dazwischen einen farbigen Balken, überlappende Zeiträume bekommen mehrere Balken. Bleibt eine "
           "Klammer am Jahresende offen, meldet die Titelzeile ''Zeitraumklammer noch offen''.<p>";
}

// Constant text; the undo copy's name is the data file name with _UNDO.txt appended.
std::string speichern() {
    return "<b><nobr>Speichern?</nobr></b>"
           " Neue Termine kommen erst mit dem Speichern-Schalter in die Termindatei ''zindor.txt''. Vor jedem "
           "Speichern legt das Programm eine Rückgängig-Kopie (zindor.txt_UNDO.txt) und eine Sicherungskopie mit "
           "Datum und Uhrzeit an. Nach dem Speichern kann jeweils nur 1x rückgängig gemacht werden; ältere Stände "
           "holt man über <b>Importieren</b> zurück. Doppelte Zeilen entfallen beim Speichern der Liste.<p>";
}

// The data folder goes in twice: alone for the data file, and followed by "Sicherungskopie/" for
// the backup folder. The sample line lists the six columns in file order, with blanks where the
// file holds TABs.
std::string dateiNichtGefunden(const HilfeAngaben& a) {
    return "<b><nobr>Datei nicht gefunden?</nobr></b>"
           " Die Termine stehen in der Textdatei <b>zindor.txt</b> im Datenordner " +
           ordner(a) +
           " (der Ordner ~/zindor/, oder der Ordner der Umgebungsvariablen ZINDOR_DATA_DIR). Fehlt die Datei, "
           "beginnt das Programm mit einer leeren Liste und legt sie beim ersten Speichern neu an. Jede Zeile ist "
           "ein Termin, Reihenfolge: Datum TAB Uhr TAB Tag TAB Quartal TAB Kalenderwoche TAB Notiz. "
           "Beispiel:<br><strong>2000-01-02  00:00   So  1Q  2KW Meine Notiz.</strong><br>Tag, Quartal und "
           "Kalenderwoche werden autom. errechnet und können leer bleiben. TAB-Anzahl behalten. Die Datei lässt sich "
           "mit jedem Texteditor bearbeiten (Zeichensatz Windows-1252, Zeilenende CR LF); die Notiz muss an "
           "sechster Stelle der Zeile "
           "stehen.<p><b>Sicherungskopien</b>"
           " liegen im Ordner " +
           ordner(a) +
           "Sicherungskopie/ und tragen Datum und Uhrzeit im Namen, z.B. ''zindor2025-05-02 Fr  14.30 Uhr.txt''. "
           "Sie werden nie automatisch gelöscht und können mit <b>Importieren</b> zurückgeholt werden.<p>";
}

// Constant text on background pictures and the six calendar colours.
std::string hintergrundbilder() {
    return "<b>Hintergrundbilder</b> = Fotos oder selbstgemalte Bilder."
           " Im Menü <b>Kalender</b> ein Bild aus der Auswahl oder eine eigene Bilddatei wählen; das Programm legt "
           "eine Kopie im Datenordner ab, das Original bleibt unverändert. Mit einem Hintergrundbild werden die "
           "Tageszeilen durchsichtig. Dort werden auch die sechs Farben des Kalenders eingestellt.<p>";
}

// Inserts the data folder, the product name, the program folder, the version and the two maker
// constants from common/hersteller.h.
std::string technischeHinweise(const HilfeAngaben& a) {
    return "<h1><nobr>Techn. Hinweise: </nobr></h1>Bei erneuter Installation"
           " bleiben Termine, Sicherungskopien und Einstellungen erhalten: Die Daten liegen im Datenordner " +
           ordner(a) + ", die Einstellungen in ~/.config/zindor/ (Almarek.ini und AlmarekWECKER.ini). <p>Zu " +
           a.produkt +
           " gehören drei Programme: <b>Zudevav</b>, dieser Kalender; <b>Pendix</b>, der Wecker, der mit einem "
           "Symbol im Infobereich der Leiste läuft und 60, 30 und 15 Minuten vor einem Termin und zur Terminzeit "
           "erinnert; <b>Skribora</b>, ein Notizblock für freie Notizen (Alt + N). Zudevav legt die beiden anderen "
           "Programme bei Bedarf in seinen Programm-Ordner (" +
           common::htmlEscape(a.programmordner) +
           "/) und startet sie (F12 Wecker, Alt + N Notizblock). Damit der Wecker nach jeder Anmeldung läuft, "
           "bekommt er eine Verknüpfung in ~/.config/autostart/ (Menü Symbol). Das Befehlszeilenprogramm "
           "<b>zindor</b> liest dieselbe Termindatei (z.B. zindor suche Arzt).<p>Version " +
           a.version + " <a href=" + common::kHerstellerAdresse + " target=_blank title=Update>" +
           common::kHerstellerSeite + "</a> Diese Version aus dem Internet ist kostenlos.<p>";
}

// Constant text in two paragraphs, on font size in the viewer and on a slow calendar page with
// many entries.
std::string schriftUndSpeicher() {
    return "Die <b>Schriftgröße</b>"
           " der Seiten richtet sich nach dem Anzeigeprogramm; in jedem Internetbrowser lässt sie sich mit Strg und "
           "+ oder - (oder Strg und Mausrad) ändern.<p>"
           "Die Kalenderseite kann durch Speicher-<b>Überlastung</b>"
           " bei sehr vielen Terminen langsam werden. Dann hilft es, alte Termine mit <b>Aussortieren</b> zu "
           "entfernen (eine Sicherungskopie bleibt) oder im Menü Kalender den Monatskalender zu wählen.<p>";
}

// Constant text on the alarm melody and the sounds of the Musik menu.
std::string musik() {
    return "Im Menü <b>Musik</b> wird die Weckmelodie gewählt, mit der der Wecker Pendix an Termine erinnert: die "
           "eingebaute Melodie oder eine eigene WAV-Datei (''9. Weckermusik...''). Die Zahlen 1 bis 9 spielen die "
           "Klänge des Programms zur Probe. Dort werden auch die Schaltertöne beim Suchen, Speichern, Ein- und "
           "Ausblenden ein- oder ausgeschaltet. Ohne Lautsprecher oder Soundkarte bleibt das Programm still.<p>";
}

// Constant text on the address list; like exportieren, it ends with a blank and no <p>.
std::string internet() {
    return "Das Menü <b>Internet</b> öffnet die eigene Adressliste ''meinehomepage.txt'' im Textfeld. Eine Adresse "
           "pro Zeile: eine Adresse mit http://, eine mit www., ein Rechnername wie beispiel.de (wird zu "
           "http://www.beispiel.de) oder eine Datei auf dem Rechner wie /home/name/Dokumente/liste.pdf. Die erste "
           "Zeile mit einem ''?'' nennt die Suchmaschine der Online-Suche (F6). Nach dem Speichern entsteht daraus "
           "die Linkseite ''meinehomepage.htm'', die Startseite des Browsers im Zudevav (F5). Das Schloss öffnet "
           "den Zugang zum Internet (grün) oder sperrt ihn (rot); gesperrt zeigt der Browser nur die Seiten des "
           "Programms. Nach jedem Start ist der Zugang gesperrt. ";
}

// Constant text. The Sunday-based week, with week 1 holding 1 January, is the count the day
// table's woche field holds, e.g. "01KW"; the Monday-based count is only named as a grey aside.
std::string kalender() {
    return "Der Jahreskalender ''kalender.htm'' zeigt jeden Tag des Jahres mit Wochentag, Kalenderwoche, allen "
           "Terminen und Feiertagen. Das Jahr richtet sich nach dem Datum in der Eingabe-Leiste; die Pfeile im Menü "
           "blättern nach Jahr, Monat, Woche oder Tag. Im Menü <b>Kalender</b> werden Farben und Hintergrundbild "
           "gewählt; der Schalter <b>Standard</b> stellt die ursprünglichen Farben wieder her, statt des ganzen "
           "Jahres kann auch ein <b>Monatskalender</b> gezeigt werden.<p>"
           "Die Kalenderwoche (KW) zählt hier ab Sonntag, die 1. KW ist die Woche mit dem 1. Januar. Weicht die "
           "Woche nach DIN davon ab (Beginn am Montag, die 1. KW enthält den ersten Donnerstag des Jahres), steht "
           "sie am Montag grau daneben (DIN).<p>"
           "SA und SU in der Zeile von heute sind Sonnenaufgang und Sonnenuntergang mit der Dämmerung davor und "
           "danach. Die Angaben SA und SU (Mitteldeutschland) können ca. 15 Min. abweichen.<p>"
           "Die Jahre werden nach Christi Geburt gezählt; der Kalender rechnet gregorianisch und weist bei "
           "Jahren vor 1583 darauf hin. Der Sonntag ist der erste Tag der Woche, und mit dem Neujahrstag beginnt "
           "die Zählung der Wochen.<p>";
}

// Constant text on importing backups, the undo copy, birthday and holiday lists, and files with
// other separators.
std::string importieren() {
    return "Importieren holt Zeilen aus einer anderen Datei in die Termindatei: eine Sicherungskopie, die "
           "Rückgängig-Kopie, die Geburtstage (geburtstage.txt), die errechneten Feiertage (feiertage.txt) oder "
           "eine Textdatei mit anderen Trennzeichen (*.csv). Die Termindatei wird neu eingelesen, der Import wird "
           "angehängt und blau markiert. Danach ansehen, korrigieren und speichern. Bei Dateien mit Trennzeichen "
           "fragt das Programm nach dem Zeichen (z.B. ; oder ,) und ersetzt es nur im eingefügten Teil durch TAB. "
           "Doppelte Zeilen verschwinden beim nächsten Speichern der Liste. Eine Web-Seite wird statt dessen "
           "angezeigt.<p>";
}

// Inserts the data folder and the product name; the product name stands between two pairs of
// apostrophes, the quote style used throughout.
std::string exportieren(const HilfeAngaben& a) {
    return "''Ordner / Exp.'' zeigt alle Dateien des Datenordners " + ordner(a) +
           " als Links. Von dort lassen sie sich öffnen, kopieren, in andere Programme einfügen oder drucken; die "
           "Termine selbst werden nicht umgewandelt. zindor.txt ist eine einfache Textdatei mit TAB als "
           "Trennzeichen, die auch jede Tabellenkalkulation öffnet. Fehlt eine erzeugte Seite oder Datei, ''" +
           a.produkt + "'' erstellt automatisch eine neue Datei. ";
}

// Constant text: removing groups of rows only cuts them from the list until the list is saved.
std::string aussortieren() {
    return "Aussortieren entfernt ganze Gruppen von Zeilen auf einmal, z.B. alle Feiertage, alle vergangenen "
           "Termine, alle Geburtstage oder alle Zeilen ohne gültiges Datum. Im kleinen Fenster eine Gruppe wählen; "
           "ihre Zeilen werden in der Liste ausgeschnitten. Erst das Speichern der Liste schreibt die Änderung in "
           "die Termindatei (Liste danach speichern).<p>";
}

// Constant text on editing the data file as raw text.
std::string korrigieren() {
    return "Korrigieren öffnet die gespeicherte Termindatei als Text. Hier lässt sich alles direkt ändern; die "
           "Tab-Taste setzt ein TAB-Zeichen, das Trennzeichen zwischen den Spalten. Die Pfeile im Menü springen nach "
           "Jahr, Monat oder Tag durch den Text, die Suche markiert Wörter. Der Schalter Vorschau zeigt den Text "
           "als Liste. Speichern schreibt den Text unverändert in die Datei. ''Editor'' (F3) öffnet die Datei im "
           "Texteditor des Systems.<p>";
}

// Constant text. A leading '#' marks a computed day, and a name in brackets marks one that is not
// a holiday nationwide.
std::string feiertage() {
    return "Feiertage errechnet für das Jahr im Datumsfeld die deutschen Feiertage, die Sonntage des "
           "Kirchenjahres, Gedenktage, Anfang und Ende der Sommerzeit und die Jahreszeiten und zeigt sie zum "
           "Einfügen an; Speichern hängt sie an die Termindatei an, die Pfeile blättern das Jahr weiter. Eine Notiz "
           "mit ''#'' ist ein errechneter Tag; steht der Name in Klammern, z.B. #(Aschermittwoch), ist der Tag kein "
           "bundesweiter Feiertag. Ostersonntag, der erste Sonntag nach dem ersten Frühlingsvollmond, wird mit der "
           "Osterformel von Gauß berechnet; die beweglichen Feiertage folgen in festem Abstand: Christi Himmelfahrt "
           "ist z.B. +39 Tage nach Ostern, Pfingstsonntag +49 Tage. Schreibweise ist vor Christus (<b><nobr>v. "
           "Chr.</nobr></b>) und nach Christus (<b><nobr>n. Chr.</nobr></b>).<p>";
}

// Constant text on the .desktop shortcuts for the desktop, the application menu and autostart.
std::string symbol() {
    return "Symbol legt ein Programm-Symbol auf dem Bildschirm an (~/Desktop) oder entfernt es. Im Programm-Menü "
           "gibt es weitere Verknüpfungen: im Anwendungsmenü (~/.local/share/applications), in Autostart "
           "(~/.config/autostart, damit der Wecker nach jeder Anmeldung startet, empfohlen) und bei den Favoriten "
           "für die Linkseite. Die Verknüpfungen sind .desktop-Dateien.<p>";
}

// Constant text on the clock window; changing the system time needs administrator rights.
std::string uhr() {
    return "Uhr zeigt die laufende Systemzeit und stellt Uhrzeit und Datum des Rechners: Minuten und Tage mit den "
           "Pfeilen verstellen oder eintippen, jeweils einzeln übernehmen und die letzte Änderung zurücknehmen. "
           "Die Systemzeit darf nur ein Benutzer mit Administratorrechten ändern, sonst bleibt die Uhr, wie sie "
           "ist. Meist stellt ohnehin ein Zeitdienst die Uhr über das Internet.<p>";
}

}  // namespace zudevav::hilfe::absatz
