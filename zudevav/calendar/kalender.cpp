/*
 * Writes the year or month calendar page. KalenderAusDateiErstellen loads the year's rows, reusing
 * a Kalenderzeilenvorrat when path, file state and year match, and hands them to
 * KalenderErstellen. That function picks the colours, fills the per-day table, applies the
 * background picture, then writes the head, the day rows through Kalenderzeilen and the footer via
 * an AtomicFileWriter, and finally records the build date in the settings. Loading and writing
 * both pump window events and read the cancel flag; a cancelled write still commits a page that
 * ends in the abort line.
 */
#include "zudevav/calendar/kalender.h"

#include <optional>
#include <system_error>

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/data_folder.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "zudevav/calendar/einstellungen.h"
#include "zudevav/calendar/farben.h"
#include "zudevav/calendar/feiertage_einfuegen.h"
#include "zudevav/calendar/html_text.h"
#include "zudevav/calendar/jahreszeilen.h"
#include "zudevav/calendar/kalender_zeile.h"
#include "zudevav/calendar/tagestabelle.h"

namespace zudevav {

namespace fs = std::filesystem;

namespace {

// The caption helpers skip a callback the window left empty, so every KalenderUmgebung member may
// stay unset.
void Titel(const KalenderUmgebung& u, std::string_view text) {
    if (u.titelSetzen) {
        u.titelSetzen(text);
    }
}

void TitelPlus(const KalenderUmgebung& u, std::string_view text) {
    if (u.titelAnhaengen) {
        u.titelAnhaengen(text);
    }
}

// The error_code overload makes a missing or unreadable path give false instead of throwing, as an
// empty path does.
bool IstDatei(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

// The page head up to the opening font tag: fixed lines, style rules filled with the hex colours
// of w (each written after a '#'), and the body tag with the page colour and the optional
// background attribute, every line ending in CRLF. The result is UTF-8; the caller encodes it.
std::string Kopf(const Seitenwerte& w, const Farben& farben, const std::string& hintergrundAttribut) {
    std::string out;
    for (const std::string_view line :
         {"<!-- MORVANE -->", "<html>", "<head>", "<title>Kalender </title>", "<!-- Zeichensatz -->",
          "<meta http-equiv=Language content=de>",
          "<meta http-equiv=Content-Type content=text/html;CHARSET=iso-8859-1>", "<style type=text/css>", "<!--"}) {
        out += line;
        out += "\r\n";
    }
    out += "div {width:95%;  font-weight: bold; font-family: Arial; color:#" + w.monatTitel + "; }\r\n";
    out += "strong {width:95%; filter:DropShadow(color=silver, offx=-1, offy=1)}\r\n";
    out += "body, td {font-family: arial; font-size: 12pt;color: #" + w.tageText + " ;  font-weight: normal;}\r\n";
    out += "A:link {font-family: arial; color: #" + w.feiertage +
           " ;  font-weight: bold; text-decoration: none; width:2%; }\r\n";
    out += "A:visited {font-family: arial;color: #" + w.feiertage +
           " ;  font-weight: bold; text-decoration: none; width:2%; }\r\n";
    out += "A:active {font-family: arial;color: black;  font-weight: bold; text-decoration: none;}\r\n";
    out += "A:hover {font-family: arial;color: lime;  font-weight: bold; text-decoration: underline;}\r\n";
    out += "//-->\r\n</style>\r\n</head>\r\n";
    out += "<body bgproperties=FIXED bgcolor=#" + farben.hex(kSeiteHintergrund) + " " + hintergrundAttribut + " >\r\n";
    out += "<font face=Arial>\r\n";
    return out;
}

// The footer with today's date, the maker page and the version, and links into the data folder;
// ordnerUrl already ends in '/', so file names are appended directly.
std::string Fuss(const KalenderEingaben& e, const std::string& ordnerUrl) {
    std::string out;
    out += "<center><nobr><font size=2 color=silver><b>Letzte Änderung: " + common::formatDdd(e.heute) + " " +
           common::formatDdMmYyyy(e.heute) + "</nobr> <nobr> " + std::string(kHerstellerSeite) + " Version " +
           e.version + ". Ohne Gewähr. </b></font></nobr><br>\r\n";
    out +=
        "<nobr><div>Druckvorschau im neuen Fenster <a target=_blank href=kalender.htm noshade "
        "title=Vollbild_Abhaengig_von_Zudevavversion>[ ... ]</a></div></nobr><font size=1 color=silver>Info: Diese "
        "Seite verwendet <font color=lime>Skript</font> für Textformate (Fett, Schatten usw.. Siehe Quelltext z.B. "
        "filter:DropShadow)</font><br>\r\n";
    out += "Feiertage und Ferien: <a href=" + ordnerUrl + "feiertage.htm noshade title=Feiertage > [ ...] </a><br>\r\n";
    out += "Kalenderjahre nebeneinander: <a href=" + ordnerUrl + "kalenderreihe.htm> [ ... ] </a><br>\r\n";
    out += "</center></font>\r\n</body>\r\n</html>\r\n";
    return out;
}

}  // namespace

KalenderErgebnis KalenderErstellen(const std::vector<common::AppointmentRecord>& rows, const KalenderEingaben& eingaben,
                                   common::SettingsStore& settings, KalenderUmgebung& umgebung) {
    KalenderErgebnis ergebnis;
    const fs::path& ordner = eingaben.datenordner;
    // A replacement page is written under its own name in the data folder and leaves kalender.htm
    // and Geändert untouched.
    const bool ersatz = !eingaben.ersatzseite.empty();
    ergebnis.seite = ordner / (ersatz ? eingaben.ersatzseite : std::string("kalender.htm"));
    if (umgebung.abgebrochen != nullptr) {
        *umgebung.abgebrochen = false;
    }

    // 1. The colours.
    const Farben farben = FarbenLaden(ordner);
    Seitenwerte w;
    w.monatTitel = farben.hex(kMonatTitel);
    w.monatTitelHintergrund = farben.hex(kMonatTitelHintergrund);
    w.tageText = farben.hex(kTageText);
    w.tageHintergrund = farben.hex(kTageTextHintergrund);
    w.feiertage = farben.hex(kFeiertage);
    w.mitTerminen = eingaben.mitTerminen;
    w.heute = eingaben.heute;
    w.auswahl = eingaben.auswahl;
    // The folder with a final '/', used both as the link base and in the missing-file note.
    const std::string ordnerText = common::withTrailingSlash(ordner);
    w.ordnerUrl = DateiUrl(ordnerText);

    // 2. The per-day table of the selected year.
    static const std::vector<common::AppointmentRecord> kKeine;
    Tagestabelle tabelle =
        TagestabelleFuellen(eingaben.mitTerminen ? rows : kKeine, common::yearOf(eingaben.auswahl), eingaben.heute);
    if (ersatz) {
        TageKuerzen(tabelle, kTeileJeTagImErsatz);
    }
    ergebnis.zeitraumOffen = tabelle.zeitraumOffen;
    if (tabelle.zeitraumOffen) {
        Titel(umgebung, kZeitraumOffen);
    }

    // 3. The background picture: no cell colours, no table frame.
    std::string hintergrundAttribut;
    // Only an existing picture file counts. The window's hook may prepare another file whose path
    // is used instead; an empty path from it leaves the page without a background.
    if (IstDatei(farben.bild)) {
        w.hintergrund = umgebung.hintergrundVorbereiten ? umgebung.hintergrundVorbereiten() : farben.bild;
    }
    // With a picture, the weekend and header colours, the cell prefix and the frame are cleared so
    // the picture shows through; Kalenderzeilen turns the frame back on for a picture whose name
    // holds "rahmen".
    if (!w.hintergrund.empty()) {
        hintergrundAttribut = "background=\"" + UrlPfad(w.hintergrund) + "\"";
        w.samstag.clear();
        w.sonntag.clear();
        w.monatTitelHintergrund.clear();
        w.tageHintergrund.clear();
        w.praefix.clear();
        w.rahmen = false;
    }

    // 4. The note for a missing appointment file, shown in today's row.
    TitelPlus(umgebung, "...");
    if (!IstDatei(common::appointmentFile(ordner))) {
        // The folder text is HTML-escaped because it comes from the file system and is placed
        // inside the page.
        w.dateiFehlt = "<font color=red>Im Ordner ''" + HtmlMaskieren(ordnerText) +
                       "'' wurde die Datei ''zindor.txt''  (noch) nicht gefunden. Verschoben, gelöscht? "
                       "Sicherungskopie siehe Importieren. Oder neu anfangen?</font>";
    }

    // The record of the last build is withdrawn while a page of another date replaces the page it
    // names: a program ended before the end of this run then leaves no record that claims the old
    // page is the new one, and the next start rebuilds it.
    const std::string gebaut = common::formatYmd(eingaben.auswahl);
    // '0' is saved only when the stored value differs from the date being built; when it already
    // equals that date, nothing is touched.
    if (!ersatz && settings.get(kAnwendung, kOptionen, kGeaendert, "0") != gebaut) {
        (void)settings.save(kAnwendung, kOptionen, kGeaendert, "0");  // a failure is reported at the end
    }

    std::error_code ec;
    // Without a data folder nothing is written and geschrieben stays false, yet the build date is
    // still saved below.
    if (fs::is_directory(ordner, ec)) {
        // 5. to 10. The page, assembled in its encoding Windows-1252 and written a megabyte at a
        // time (a page of many weekly timers runs to hundreds of megabytes).
        common::AtomicFileWriter datei(ergebnis.seite);
        // The head and the notice are encoded here; rows are appended as Kalenderzeilen writes
        // them, without a further pass.
        std::string seite = common::cp1252::encode(Kopf(w, farben, hintergrundAttribut));
        if (!eingaben.hinweis.empty()) {
            seite += common::cp1252::encode("<p><font color=red><b>" + HtmlMaskieren(eingaben.hinweis) +
                                            "</b></font></p>\r\n");
        }
        constexpr std::size_t kStueck = std::size_t{1} << 20;
        // One chunk plus slack, because a row is appended before the size check and can carry the
        // string past kStueck.
        seite.reserve(kStueck + 64 * 1024);
        Titel(umgebung, kKalenderTitel);
        // A month page when this is a replacement page or when KalenderJahr1Monat2 holds anything
        // but "1" (default "1", the year page).
        const bool monatsweise = ersatz || settings.get(kAnwendung, kOptionen, kKalenderJahr1Monat2, "1") != "1";
        const int monat = common::monthOf(eingaben.auswahl);
        Kalenderzeilen zeilen(w, tabelle, umgebung.geburtstagsklang);
        // r counts from 1 because it is also each row's anchor name and its target in
        // feiertage.htm.
        for (std::size_t r = 1; r <= tabelle.zeilen.size(); ++r) {
            // Every 100th row the window processes its events and the cancel flag is read. On
            // cancel, the rows so far and the abort line are written and committed, and the
            // function returns before Geändert is saved.
            if (r % 100 == 0) {
                if (umgebung.ereignisse != nullptr) {
                    umgebung.ereignisse->processEvents();
                }
                if (umgebung.abgebrochen != nullptr && *umgebung.abgebrochen) {
                    seite += kAbbruchZeile;
                    seite += "\r\n";
                    (void)datei.write(seite);  // a failure is kept and reported by commit
                    ergebnis.status = datei.commit();
                    ergebnis.abgebrochen = true;
                    return ergebnis;
                }
            }
            // A caption dot for every second row, rows skipped by the month filter included.
            if (r % 2 == 1) {
                TitelPlus(umgebung, ".");
            }
            // Rows of other months are skipped but still advance r, so the anchors keep their
            // year-wide numbers.
            if (monatsweise && common::monthOf(tabelle.zeilen[r - 1].datum) != monat) {
                continue;
            }
            zeilen.schreiben(r, seite);
            // Flushes once about a megabyte has gathered; clear keeps the reserved capacity for
            // the next chunk.
            if (seite.size() >= kStueck) {
                (void)datei.write(seite);
                seite.clear();
            }
        }
        // Closes the last month's table, which the month header in Kalenderzeilen opened.
        seite += "</table>\r\n";
        seite += common::cp1252::encode(Fuss(eingaben, w.ordnerUrl));
        (void)datei.write(seite);
        ergebnis.status = datei.commit();
        // After a failed commit, geschrieben stays false and Geändert is not updated.
        if (!ergebnis.status) {
            return ergebnis;
        }
        ergebnis.geschrieben = true;
    }

    // 11. The date of this build, for the start-up test.
    if (ersatz) {
        return ergebnis;
    }
    // A failed save keeps the written page but reports the error after the
    // kGeaendertNichtGespeichert lead-in.
    if (auto s = settings.save(kAnwendung, kOptionen, kGeaendert, gebaut); !s) {
        ergebnis.status = common::Status::failure(std::string(kGeaendertNichtGespeichert) + s.error());
    }
    return ergebnis;
}

const std::vector<common::AppointmentRecord>* Kalenderzeilenvorrat::finden(const fs::path& datei,
                                                                           const common::FileState& stand,
                                                                           int jahr) const {
    // A hit needs a filled store, the same path, a state that sameVersion accepts and the same
    // year; any difference gives nullptr and forces a new load.
    if (!gefuellt_ || datei != datei_ || !stand.sameVersion(stand_) || jahr != jahr_) {
        return nullptr;
    }
    return &zeilen_;
}

// Replaces whatever was held before, so only one set of rows is ever kept.
void Kalenderzeilenvorrat::merken(const fs::path& datei, const common::FileState& stand, int jahr,
                                  std::vector<common::AppointmentRecord> zeilen) {
    gefuellt_ = true;
    datei_ = datei;
    stand_ = stand;
    jahr_ = jahr;
    zeilen_ = std::move(zeilen);
}

KalenderErgebnis KalenderAusDateiErstellen(const KalenderEingaben& eingaben, common::SettingsStore& settings,
                                           KalenderUmgebung& umgebung, Kalenderzeilenvorrat* vorrat) {
    std::vector<common::AppointmentRecord> rows;
    // Cleared here too, so a cancel flag left over from an earlier run stops neither the load nor
    // the page.
    if (umgebung.abgebrochen != nullptr) {
        *umgebung.abgebrochen = false;
    }
    // Without appointments no file is read and the page is built from an empty list.
    if (!eingaben.mitTerminen) {
        return KalenderErstellen(rows, eingaben, settings, umgebung);
    }
    const fs::path datei =
        eingaben.termindatei.empty() ? common::appointmentFile(eingaben.datenordner) : eingaben.termindatei;
    const int jahr = common::yearOf(eingaben.auswahl);
    // The state is taken before the file is read: a file changed while it is read has another
    // state by the next page, which then reads it again.
    std::optional<common::FileState> stand;
    // Without a store, or when the file's state cannot be read, stand stays empty: the rows are
    // loaded and used but not kept.
    if (vorrat != nullptr) {
        if (auto s = common::statFileState(datei)) {
            stand = s.value();
        }
    }
    if (stand) {
        if (const auto* gemerkt = vorrat->finden(datei, *stand, jahr)) {
            return KalenderErstellen(*gemerkt, eingaben, settings, umgebung);
        }
    }
    const std::string text1 = common::formatYmd(eingaben.auswahl);
    TermineLadenOptionen optionen;
    optionen.text1 = text1;
    optionen.heute = eingaben.heute;
    optionen.datei = datei;
    // The loader calls this between pieces of the file; returning false once the cancel flag is
    // set ends the load.
    optionen.every100Rows = [&umgebung](std::size_t) {
        if (umgebung.ereignisse != nullptr) {
            umgebung.ereignisse->processEvents();
        }
        return umgebung.abgebrochen == nullptr || !*umgebung.abgebrochen;
    };
    auto geladen = JahreszeilenLaden(eingaben.datenordner, optionen);
    if (!geladen) {
        // A failed load returns the default page path and the load's status; nothing is written.
        KalenderErgebnis fehler;
        fehler.seite = eingaben.datenordner / "kalender.htm";
        fehler.status = geladen.status();
        return fehler;
    }
    // A cancelled load writes no page and keeps no rows.
    if (geladen->cancelled) {
        KalenderErgebnis abbruch;
        abbruch.seite = eingaben.datenordner / "kalender.htm";
        abbruch.abgebrochen = true;
        return abbruch;
    }
    if (stand) {
        vorrat->merken(datei, *stand, jahr, std::move(geladen.value().rows));
        // The page is built from the copy now held by the store, since the loaded vector was moved
        // into it.
        return KalenderErstellen(*vorrat->finden(datei, *stand, jahr), eingaben, settings, umgebung);
    }
    rows = std::move(geladen.value().rows);
    return KalenderErstellen(rows, eingaben, settings, umgebung);
}

}  // namespace zudevav
