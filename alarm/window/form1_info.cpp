// Form1: the info box (F1).

#include "alarm/watcher/duration_text.h"
#include "alarm/watcher/names.h"
#include "alarm/window/form1.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/file_summary.h"
#include "common/version.h"

namespace pendix {

namespace fs = std::filesystem;

namespace {

// The error_code overload reports a missing or unreadable path as false instead of throwing.
bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

// Builds one text from the version, this year, the program path, the line format with a sample
// line made from today's date, the appointment file's path, change date and size, and the running
// time. It then shows the text in a blocking box and finally sets the caption.
void Form1::InfoBox() {
    const auto now = sys_.clock.now();
    const std::string version = common::kVersion;
    std::string text =
        "Produktname: \n" + std::string(kProduktName) + "  V. " + version + "  Freeware (kostenlos) \n\n";
    text += "AD, Anno Domini, im Jahre des Herrn " + std::to_string(common::yearOf(now.date)) + " n. Chr.\n\n";
    text += "Programmänderung: 2011\n\n";
    text += sys_.programFile.string() + "\n\n";
    text +=
        "Dieses Programm liest Termine aus einer Textdatei\nReihenfolge:\n"
        "Datum TAB Uhr TAB Tag TAB Quartal TAB Kalenderwoche TAB Notiz.\n";
    // The sample line follows the field order described just above, but joins the fields with two
    // spaces rather than tabs.
    text += common::formatYmd(now.date) + "  " + common::formatHhNn(now.time) + "  " + common::formatDdd(now.date) +
            "  " + std::to_string(common::quarterOf(now.date)) + "Q  " + std::to_string(common::weekOfYear(now.date)) +
            "KW  Meine Notizen\n\n";
    text +=
        "Die Textdatei wird im Programm Almarek (zudevav sollte im selben Ordner sein) erstellt oder in einem anderen "
        "Programm.\n1 Termin = 1 Zeile. Wochentag, Quartal und KW werden autom. errechnet und können leer bleiben. "
        "Trennzeichen: TABulator. TAB-Anzahl behalten.\nMit einer Verknüpfungsdatei in Autostart wird dieses Programm "
        "mit jedem Computer-Neustart gestartet.\n\n";
    text += "Text-Datei, letzte Änderung, Dateigröße: \n";
    const fs::path book = watcher_.Buch();
    const bool bookThere = isFile(book);
    if (bookThere) {
        // file_size also takes the error_code, so a file that vanishes between the two calls does
        // not throw.
        std::error_code ec;
        text += book.string() + "      " + common::changeDateText(book) + "      " +
                common::groupedKilobytes(fs::file_size(book, ec)) + " KB\n";
    }
    // The program file is checked first, so the "not yet created?" hint only appears when the
    // program file exists and the appointment file does not.
    if (!isFile(sys_.programFile)) {
        text += "Datei nicht gefunden.\n";
    } else if (!bookThere) {
        text += "Datei nicht gefunden. Noch nicht erstellt? Verschoben, umbenannt, gelöscht?\n";
    }
    // runSeconds is refreshed by Timer1_Timer on each new second, so this is the time as of the
    // last tick.
    text += "Dieses Programm läuft seit  " + Zeit_SekUmrechnung(runSeconds, now) + "   (vergangene Zeit in hh:mm:ss)\n";
    sys_.dialogs.msgBox(text, platform::Buttons::OK, platform::Icon::Information, 1, "Pendix  -  Info");
    // A later tick's updateCaption replaces this caption.
    caption = std::string(kProduktName) + "V." + version;
}

}  // namespace pendix
