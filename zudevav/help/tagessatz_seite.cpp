/*
 * Picks one line of the user's tagessaetze.txt at random and writes it as the page menu.htm.
 * TagessatzErstellen draws a number from a Zufall, turns it into a byte position, walks back to
 * the line feed before it, reads forward to the end of that line and decodes it. The walk pumps
 * pending events now and then and stops when the caller's abgebrochen flag becomes set. A missing,
 * empty or unreadable file, or a blank line, sets a flag in Tagessatz, and tagessatzSeite then
 * shows a hint instead of a sentence.
 */
#include "zudevav/help/tagessatz_seite.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

#include "common/cp1252.h"
#include "common/data_folder.h"
#include "common/date_math.h"
#include "common/hersteller.h"
#include "common/html_page.h"
#include "common/percent_escape.h"
#include "common/utf8_check.h"
#include "common/version.h"

namespace zudevav::hilfe {

namespace fs = std::filesystem;

namespace {

// How many bytes of the backward walk pass between two calls to pump.processEvents and checks of
// abgebrochen.
constexpr std::size_t kSchritteJePruefung = 100;
// The read size for both the backward walk and the forward read of the chosen line.
constexpr std::size_t kBlock = 4096;

// A line that looks like UTF-8 is kept as it is; any other is taken as Windows-1252 and converted.
std::string dekodiere(const std::string& bytes) {
    return common::utf8::looksLikeUtf8(bytes) ? bytes : common::cp1252::decode(bytes);
}

}  // namespace

// The seed mixes the date serial, the seconds of the day and two values from the system's random
// device, so two calls in the same second still differ.
Zufall zufallAusUhr(const common::Clock& uhr) {
    const common::DateTime jetzt = uhr.now();
    std::random_device geraet;
    std::seed_seq saat{static_cast<unsigned>(common::serialOf(jetzt.date)),
                       static_cast<unsigned>(jetzt.time.secondsOfDay()), geraet(), geraet()};
    // The generator is held by shared_ptr, so every copy of the returned std::function draws from
    // the same state instead of repeating one sequence.
    auto generator = std::make_shared<std::mt19937_64>(saat);
    return [generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator); };
}

// Rounds to the nearest whole kilobyte, so 1535 bytes give 1 and 1536 give 2. It then puts a "."
// before every group of three digits counted from the right.
std::string kilobyte(std::uintmax_t bytes) {
    const std::uintmax_t kb = (bytes + 512) / 1024;
    std::string ziffern = std::to_string(kb);
    std::string out;
    const std::size_t n = ziffern.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A dot goes before digit i when n - i digits remain and that count is a multiple of
        // three; "1234567" gives "1.234.567".
        if (i > 0 && (n - i) % 3 == 0) {
            out.push_back('.');
        }
        out.push_back(ziffern[i]);
    }
    return out;
}

// The link back goes to kalender.htm at the anchor dayOfYear(heute) - 3; for example, the 10th of
// January gives "#7".
std::string tagessatzSeite(const Tagessatz& t, const std::string& datenordner, const common::Date& heute) {
    // The sentence and the paths go in as text (escaped), the links as percent-encoded file
    // addresses in quotes: a line of the user's file or a folder name cannot add markup.
    const std::string datei = datenordner + "tagessaetze.txt";
    const std::string dateiText = common::htmlEscape(datei);
    const std::string zurueck = "\"" + common::fileUrl(datenordner + "kalender.htm") + "#" +
                                std::to_string(common::dayOfYear(heute) - 3) + "\"";
    std::string satz = common::htmlEscape(t.satz, false);
    std::string abstand = "<p>&nbsp;</p>\r\n<br>";
    // An empty or missing file shows no sentence; the spacer line is replaced by instructions
    // followed by the file path.
    if (t.leereDatei) {
        satz.clear();
        abstand =
            "Leere Datei, verschoben oder umbenannt? Mit dem Editor kann ein Text eingefügt werden [Datei] "
            "[Öffnen] ...tagessaetze.txt [Speichern unter...]. Oder eine vorhandene Textdatei kopieren und "
            "umbenennen in ''tagessaetze.txt''. Siehe Bibel [LU12].txt<br>" +
            dateiText;
    } else if (t.leereZeile) {
        satz = "Leere Zeile\r\n" + dateiText;
    }
    const std::vector<std::string> zeilen = {
        "<!-- MORVANE -->",
        "<html>",
        "<head>",
        "   <title>Tagessatz</title>",
        "<STYLE type=text/css>",
        "<!--",
        "span {width:100%;  font-family: verdana,arial;color:Black;)}",
        "body {font-family: arial;color: blue; text-decoration: none;}",
        "A:link {font-family: arial; color: blue;  text-decoration: underline;}",
        "A:visited {font-family: arial;color: DarkGray;  text-decoration: underline;}",
        "A:active {font-family: arial;color: green; text-decoration: none;}",
        "A:hover {font-family: arial;color: red;  text-decoration: underline;}",
        "//-->",
        "</STYLE>",
        "</head>",
        "<body bgcolor=#ccffcc>",
        "<span><font face=arial, helvetica size=5>",
        satz,
        "<table border=0 cellspacing=2 cellpadding=2 align=RIGHT>",
        "<tr>",
        "    <td><a target=_top href=" + zurueck + ">[ Schließen ]</a></td>",
        "</tr>",
        "</table>",
        abstand,
        "<p align=RIGHT><a target=_top href=" + zurueck + ">[ Schließen ]</a></p>",
        "</font></span>",
        "<font size=2 color=black>Zufällige Sätze aus der Datei <a href=\"" + common::fileUrl(datei) + "\">" +
            dateiText + " (" + kilobyte(t.dateigroesse) + " KB)</a>",
        "<br>Tipp: Vorhandene Datei umbenennen. Eine beliebige andere Textdatei mit Vokabeln, Gedichten oder "
        "Buch/Bibelausschnitten im selben Ordner ablegen und den Dateinamen umbenennen in ''tagessaetze.txt''.",
        "<br><font color=silver>" + std::string(common::kProductName) + " &middot; " + common::kHerstellerSeite +
            "</font></font>",
        "</body>",
        "</html>",
    };
    std::string seite;
    // Every line, the last one included, ends with CR LF.
    for (const auto& z : zeilen) {
        seite += z;
        seite += "\r\n";
    }
    return seite;
}

// Stops early without writing when the folder is missing or the walk is cancelled. Otherwise
// menu.htm is always written, with a sentence or with the hint for an empty file or a blank line.
TagessatzErgebnis TagessatzErstellen(const fs::path& datenordner, const common::Clock& uhr, const Zufall& zufall,
                                     platform::EventPump& pump, const bool& abgebrochen) {
    TagessatzErgebnis ergebnis;
    std::error_code ec;
    if (!fs::is_directory(datenordner, ec)) {
        ergebnis.ausgang = TagessatzErgebnis::Ausgang::KeinOrdner;
        return ergebnis;
    }
    Tagessatz& t = ergebnis.tagessatz;
    const fs::path quelle = datenordner / "tagessaetze.txt";
    std::ifstream datei;
    // Only a regular file is opened; a missing file or a folder of that name leaves the stream
    // closed, so the length stays 0 and the page reports an empty file.
    if (fs::is_regular_file(quelle, ec)) {
        datei.open(quelle, std::ios::binary);
    }
    std::uintmax_t laenge = 0;
    if (datei.is_open()) {
        datei.seekg(0, std::ios::end);
        const auto ende = datei.tellg();
        // tellg gives -1 on failure, which is taken as length 0.
        laenge = ende > 0 ? static_cast<std::uintmax_t>(ende) : 0;
    }
    t.dateigroesse = laenge;
    if (laenge == 0) {
        t.leereDatei = true;
    } else {
        // Without a random source r is 0, so the first line is chosen. A value outside [0, 1), NaN
        // included since every comparison with it is false, also becomes 0.
        double r = zufall ? zufall() : 0.0;
        if (!(r >= 0.0 && r < 1.0)) {
            r = 0.0;
        }
        // p = int(L * r + 1) is the 1-based position of the chosen byte; the walk looks at the bytes
        // before it, back to the nearest line feed.
        std::uintmax_t p = static_cast<std::uintmax_t>(std::floor(static_cast<double>(laenge) * r + 1.0));
        // The clamp keeps p at L at most when L * r + 1 reaches L + 1 through rounding for r close
        // to 1.
        p = std::clamp<std::uintmax_t>(p, 1, laenge);
        std::uintmax_t anfang = 0;   // 0-based start of the chosen line
        std::uintmax_t pos = p - 1;  // bytes before the chosen byte that are still to look at
        std::vector<char> block(kBlock);
        std::size_t schritte = 0;
        bool gefunden = false;
        // Reads up to kBlock bytes ending at pos and scans them from the end. With pos = 5000, the
        // first block is bytes 904 to 4999 and the next is 0 to 903. If no line feed turns up,
        // anfang stays 0 and the first line is taken.
        while (pos > 0 && !gefunden) {
            const std::uintmax_t von = pos > kBlock ? pos - kBlock : 0;
            const auto groesse = static_cast<std::size_t>(pos - von);
            // Earlier reads may have set eof or fail, and seekg does nothing on a failed stream
            // until the flags are cleared.
            datei.clear();
            datei.seekg(static_cast<std::streamoff>(von));
            datei.read(block.data(), static_cast<std::streamsize>(groesse));
            for (std::size_t i = groesse; i > 0; --i) {
                // Every 100th byte, pending input runs; abgebrochen is read by reference, so an
                // event handled here can set it, and the function returns without writing
                // menu.htm.
                if (++schritte % kSchritteJePruefung == 0) {
                    pump.processEvents();
                    if (abgebrochen) {
                        ergebnis.ausgang = TagessatzErgebnis::Ausgang::Abgebrochen;
                        return ergebnis;
                    }
                }
                if (block[i - 1] == '\n') {
                    // The line starts at the byte after the line feed, at absolute offset von + i.
                    anfang = von + i;
                    gefunden = true;
                    break;
                }
            }
            pos = von;
        }
        std::string zeile;
        datei.clear();
        datei.seekg(static_cast<std::streamoff>(anfang));
        // Reads forward in blocks until CR, LF or the end of the file. A short last read still
        // reports its bytes through gcount, and the next read, giving 0, ends the loop.
        for (std::streamsize gelesen = 0;;) {
            datei.read(block.data(), static_cast<std::streamsize>(block.size()));
            gelesen = datei.gcount();
            if (gelesen <= 0) {
                break;
            }
            const auto* b = block.data();
            const auto* e = b + gelesen;
            const auto* zeilenende = std::find_if(b, e, [](char c) { return c == '\r' || c == '\n'; });
            zeile.append(b, zeilenende);
            if (zeilenende != e) {
                break;
            }
        }
        // A blank line, such as the chosen position landing on a line feed right after another,
        // gives an empty line.
        if (zeile.empty()) {
            t.leereZeile = true;
        } else {
            t.satz = dekodiere(zeile);
        }
    }

    // tagessatzSeite needs the folder as text ending in "/".
    const std::string ordnerText = common::withTrailingSlash(datenordner);
    const common::Status s =
        common::writePageFile(datenordner / "menu.htm", tagessatzSeite(t, ordnerText, uhr.today()));
    if (!s) {
        ergebnis.ausgang = TagessatzErgebnis::Ausgang::Schreibfehler;
        ergebnis.fehler = s.error();
    }
    return ergebnis;
}

}  // namespace zudevav::hilfe
