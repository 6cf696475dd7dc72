#include "zudevav/mainwindow/programm_info.h"

#include <cstdio>
#include <system_error>

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/file_summary.h"
#include "common/hersteller.h"
#include "zudevav/mainwindow/uhr.h"

namespace zudevav {

namespace {

// Size and date of a file: "path" + blanks + date + blanks + kilobytes + " KB".
std::string dateiZeile(const std::filesystem::path& datei, const std::string& abstand1, const std::string& abstand2) {
    // A size that cannot be read, for example of a missing file, is shown as 0 KB instead of
    // failing.
    std::error_code ec;
    const auto groesse = std::filesystem::file_size(datei, ec);
    return datei.string() + abstand1 + common::changeDateText(datei) + abstand2 +
           common::groupedKilobytes(ec ? 0 : groesse) + " KB";
}

}  // namespace

std::string programmInfoText(const ProgrammInfoEingaben& e) {
    const std::string nl = "\r\n";
    const int jahr = common::yearOf(e.jetzt.date);
    char woche[8];
    // The week number is padded to two digits, so week 7 becomes "07"; snprintf never writes past
    // the 8 bytes.
    std::snprintf(woche, sizeof woche, "%02d", common::weekOfYear(e.jetzt.date));
    std::string t;
    t += "Produktname: " + nl;
    t += e.produkt + "  V. " + e.version + "  Freeware (kostenlos) " + nl;
    t += "AD, Anno Domini, im Jahre des Herrn " + std::to_string(jahr) + " n. Chr." + nl;
    t += "© 2010-" + std::to_string(jahr) + " " + common::kHerstellerName + nl;
    t += nl;
    t += "Letzte Veränderungen: 2010" + nl;
    t += nl;
    t += "Programm-Verzeichnis: " + nl;
    t += dateiZeile(e.programmdatei, "   ", "  ") + nl;
    t += nl;
    t += "Dieses Programm liest Termine aus einer Textdatei. Reihenfolge:" + nl;
    t += "Datum TAB Uhr TAB Tag TAB Quartal TAB Kalenderwoche TAB Notiz." + nl;
    // The sample line shows the six cells named just above, separated by blanks here: date, time,
    // weekday, quarter with "Q", week with "KW" and a note.
    t += common::formatYmd(e.jetzt.date) + "  " + common::formatHhNn(e.jetzt.time) + "  " +
         common::formatDdd(e.jetzt.date) + "  " + std::to_string(common::quarterOf(e.jetzt.date)) + "Q  " + woche +
         "KW  Meine Notizen" + nl;
    t += nl;
    t += "Die Textdatei wird im Programm Almarek (zudevav.exe sollte im selben Ordner sein) erstellt oder in einem "
         "anderen Programm." +
         nl;
    t += "Die Abschnitte in der Zeile wie Wochentag, Quartal und KW werden autom. errechnet und können leer bleiben. "
         "Trennzeichen: TABulator. TAB-Anzahl behalten." +
         nl;
    t += "Mit einer Verknüpfungsdatei in Autostart wird dieses Programm mit jedem Computer-Neustart gestartet." + nl;
    t += nl;
    t += "Text-Datei, letzte Änderung, Dateigröße: " + nl;
    t += dateiZeile(e.termindatei, "      ", "      ") + nl;
    std::error_code ec;
    // At most one missing-file line is added: the program file is checked only when the
    // appointment file exists.
    if (!std::filesystem::exists(e.termindatei, ec)) {
        t += "Datei nicht gefunden. Noch nicht erstellt? Verschoben, umbenannt, gelöscht?" + nl;
    } else if (!std::filesystem::exists(e.programmdatei, ec)) {
        t += "Datei nicht gefunden." + nl;
    }
    // The last line has no line end, unlike every line before it.
    t += "Dieses Programm läuft seit  " + laufzeitText(e.laufzeitSekunden) + "   (vergangene Zeit in hh:mm:ss)";
    return t;
}

}  // namespace zudevav
