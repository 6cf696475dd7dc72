/*
 * Builds the calendar-rows view in two stages. First it writes two fixed HTML pages, a frameset
 * and its menu bar, as CR LF text. Then it makes three year pages one after another through a page
 * builder and renames each from kalender.htm to its numbered column file. Kalenderreihe only
 * writes the frame pages; Kalenderreiheberechnen calls it first and then loops over the three
 * years, checking for waiting input and the cancel flag before each one. One KalenderreiheErgebnis
 * gathers the first failure, the count of pages moved and the last date handed to the builder.
 */
#include "zudevav/calendar/kalenderreihe.h"

#include <initializer_list>
#include <string>
#include <system_error>

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/text_file.h"

namespace zudevav {

namespace fs = std::filesystem;

namespace {

// Each line gets CR LF appended, the last one too, so the text ends with a line break; an empty
// list gives an empty string.
std::string Zeilen(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (const auto line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

// Frame line for column page i: for example, i = 2 gives name=kalenderreihe2
// src=kalenderreihe2.htm, the same file names the menu's links open.
std::string Rahmen(int i) {
    const std::string n = "kalenderreihe" + std::to_string(i);
    return "        <frame name=" + n + " src=" + n +
           ".htm marginwidth=10 marginheight=10 scrolling=auto frameborder=no>";
}

}  // namespace

common::Status Kalenderreihe(const fs::path& dataFolder) {
    const std::string reihe = Zeilen({
        "<!-- Morvane -->",
        "<html>",
        "<head>",
        "   <title>Kalenderreihen</title>",
        "<!-- frames -->",
        "<frameset  rows=50,*>",
        "    <frame name=kalendermenu src=kalendermenu.htm marginwidth=10 marginheight=10 scrolling=auto "
        "frameborder=no>",
        "    <frameset  cols=33%,33%,*>",
        Rahmen(1),
        Rahmen(2),
        Rahmen(3),
        Rahmen(7),
        "    </frameset>",
        "</frameset>    ",
        "</head>",
        "<body>",
        "<font face=arial size=4>",
        "<center>Der benutzte Zudevav (Einstellungen) unterstützt keine Frames (Fensterteilung).</center>",
        "</font>",
        "</body>",
        "</html>",
    });
    const std::string menu = Zeilen({
        "<!-- Morvane -->",
        "<html>",
        "<head>",
        "   <title>Kalendermenü</title>",
        "<style type=text/css>",
        "<!--",
        "A:link {font-family: arial; color: blue;  text-decoration: none; width:2%; filter:DropShadow(color=black, "
        "offx=-2, offy=2)}",
        "A:visited {font-family: arial;color: blue; text-decoration: none; width:2%; filter:DropShadow(color=black, "
        "offx=-2, offy=2)}",
        "A:active {font-family: arial;color: red;  text-decoration: none; width:2%; filter:DropShadow(color=black, "
        "offx=-2, offy=2)}",
        "A:hover {font-family: arial;color: lime;  text-decoration: underline; width:2%; "
        "filter:DropShadow(color=black, offx=-2, offy=2)}",
        "//-->",
        "</style>",
        "</head>",
        "<body bgcolor=navy>",
        "<font color=yellow face=arial size=3>",
        "Kalenderreihen <nobr>",
        "<a target=_top href=kalenderreihe1.htm> - 1 - </a>&nbsp;&nbsp;",
        "<a target=_top href=kalenderreihe2.htm> - 2 - </a>&nbsp;&nbsp;",
        "<a target=_top href=kalenderreihe3.htm> - 3 - </a>&nbsp;&nbsp;",
        "<font size=2><b>Neu berechnen mit Taste-[F4] oder Aktu </b></font>",
        "</nobr></font>",
        "</body>",
        "</html>",
    });
    // The menu is written only after the frameset succeeded; a failure there is returned at once
    // and kalendermenu.htm is left as it was.
    if (auto s = common::writeTextFile(dataFolder / "kalenderreihe.htm", reihe); !s) {
        return s;
    }
    return common::writeTextFile(dataFolder / "kalendermenu.htm", menu);
}

KalenderreiheErgebnis Kalenderreiheberechnen(
    const KalenderEingaben& eingaben, common::SettingsStore& settings, KalenderUmgebung& umgebung,
    const std::function<KalenderErgebnis(const KalenderEingaben&)>& erstellen) {
    KalenderreiheErgebnis ergebnis;
    ergebnis.letztesDatum = eingaben.auswahl;
    // A failure of the frame pages is kept as the status but does not stop the year pages from
    // being made.
    ergebnis.status = Kalenderreihe(eingaben.datenordner);
    // Stepping back two years and forward one to three gives the year before, the selected year
    // and the year after; for example, auswahl 2024-03-15 gives 2023-03-15, 2024-03-15 and
    // 2025-03-15 for columns 1 to 3.
    const common::Date d0 = common::addYears(eingaben.auswahl, -2);
    for (int i = 1; i <= 3; ++i) {
        if (umgebung.ereignisse != nullptr) {
            // Waiting input is checked before events are processed, so a pending key press stops
            // the run before it is handled here; pages already moved stay in place.
            if (umgebung.ereignisse->inputPending()) {
                ergebnis.abgebrochen = true;
                return ergebnis;
            }
            umgebung.ereignisse->processEvents();
        }
        if (umgebung.abgebrochen != nullptr && *umgebung.abgebrochen) {
            ergebnis.abgebrochen = true;
            return ergebnis;
        }
        KalenderEingaben jahr = eingaben;
        jahr.auswahl = common::addYears(d0, i);
        // Set before the page is built, so after a stop it names the year last attempted.
        ergebnis.letztesDatum = jahr.auswahl;
        const KalenderErgebnis seite =
            erstellen ? erstellen(jahr) : KalenderAusDateiErstellen(jahr, settings, umgebung);
        // Only the first failure is kept; later ones are dropped while status already holds an
        // error.
        if (!seite.status && ergebnis.status) {
            ergebnis.status = seite.status;
        }
        if (seite.abgebrochen) {
            ergebnis.abgebrochen = true;
            return ergebnis;
        }
        // Only a page written for this year is moved: a failed year keeps the column's old page
        // rather than showing an older kalender.htm under the wrong year.
        const fs::path kalender = eingaben.datenordner / "kalender.htm";
        std::error_code ec;
        // The error_code overloads keep a missing file or failed rename from throwing; a
        // successful rename replaces the column's previous page and counts it in seiten.
        if (seite.geschrieben && fs::is_regular_file(kalender, ec)) {
            const fs::path ziel = eingaben.datenordner / ("kalenderreihe" + std::to_string(i) + ".htm");
            fs::rename(kalender, ziel, ec);
            if (ec && ergebnis.status) {
                ergebnis.status = common::Status::failure("Die Seite " + ziel.string() +
                                                          " konnte nicht geschrieben werden: " + ec.message());
            } else if (!ec) {
                ++ergebnis.seiten;
            }
        }
    }
    return ergebnis;
}

}  // namespace zudevav
