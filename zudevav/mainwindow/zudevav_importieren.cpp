// The import ("Importieren"): the appointment file (or the link page file) in the text editor, the
// chosen file's text appended below it in blue, for the user to look at, correct and save with the
// editor save. A web page chosen in the same dialog is shown in the viewer instead.
#include <filesystem>

#include "common/atomic_file.h"
#include "common/percent_escape.h"
#include "common/text_file.h"
#include "common/utf8.h"
#include "common/utf8_check.h"
#include "zudevav/calendar/einstellungen.h"
#include "zudevav/icalendar/ics_import.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/search/importieren.h"
#include "zudevav/store/sicherungskopie.h"

namespace zudevav {

namespace fs = std::filesystem;

namespace {
const std::string kBearbeiten = "Bearbeiten ...";
constexpr ui::Color kImportBlau = 0xFF0000;
const std::string kTrennzeichenFrage =
    "Welche Trennzeichen sollen mit Tab-Zeichen ersetzt werden?\r\n\r\nSemikolon (Standard) = ;\r\nKomma = ,\r\n"
    "Leerzeichen\r\n\r\n\r\nVorhandenes Trennzeichen eingeben:";
}  // namespace

void Zudevav::MImportieren_Click() {
    caption = kBearbeiten;
    // 1. A second click shows the import section of the help page.
    if (MImportieren.foreColor != kMenuWeiss) {
        AnsichtZuruecksetzen();
        brwWebZudevav.visible = true;
        brwWebZudevav.Navigate(Seitenadresse("hilfe.htm", "Importieren"));
        Anordnen();
        return;
    }
    // 2.
    if (sys_.dialogs.msgBox("Hinweis:\r\nDie Termindatei wird neu eingelesen. Der Import wird angehängt und blau "
                            "markiert. Danach speichern.\r\n\r\nWeiter?",
                            platform::Buttons::OKCancel, platform::Icon::Question, 2) != platform::Answer::OK) {
        return;
    }
    // 3. The editing view, with the link pane when it was open.
    const bool linkseite = Frame9.visible;
    AnsichtZuruecksetzen();
    allesausschneiden.visible = true;
    Schere.visible = true;
    Texteditor.visible = true;
    Frame9.visible = linkseite;
    Frame5.visible = true;
    LogoDatum.picture = MSymbol1(4).picture;
    MImportieren.foreColor = kMenuGelb;
    EBearbeiten.picture = "bearbeiten_aktiv.svg";
    if (linkseite) {
        EBearbeiten.visible = false;
        EVorschau.visible = false;
    }
    Anordnen();
    // 4. The appointment file in the editor.
    dialogDateiname = Folder_Zindor() + "zindor.txt";
    speichern1b.toolTipText = Folder_Zindor() + "zindor.txt";
    Datum.caption = speichern1b.toolTipText.get();
    Texteditor.foreColor = ui::kBlack;
    if (!EditorLaden()) {
        return;  // stopped or unreadable: the message stays and nothing is appended
    }
    ImageLED.visible = false;
    Pfad.caption = MImportieren.caption.get() + ", einfügen";
    statusSchatten();
    // 5.
    ImportDialog();
}

void Zudevav::ImportDialog() {
    platform::FileDialog dialog;
    dialog.title = "Datei öffnen (importieren)";
    dialog.fileName = "Dateityp beachten >";
    dialog.initialDir = Folder_Zindor();
    dialog.filter = suche::importFilter(
        sys_.clock.today(), sys_.settings.get(kAnwendung, kOptionen, std::string(store::kLetztesBackup), ""));
    dialog.filterIndex = suche::importStartfilter(Frame9.visible);
    const std::optional<platform::FileChoice> wahl = sys_.dialogs.openFile(dialog);
    // 1. Cancel or no name: the editor keeps the file in use.
    if (!wahl || wahl->path.empty()) {
        dialogDateiname.clear();
        return;
    }
    // 2.
    const fs::path datei(wahl->path);
    Datum.toolTipText = wahl->path;
    std::error_code ec;
    if (!fs::exists(datei, ec)) {
        Pfad.caption = "Abgebrochen";
        statusSchatten();
        return;
    }
    // 3.
    Datum.caption = std::string(common::utf8::right(wahl->path, 33)) + "...";
    // 4. A web page is shown, not imported.
    if (wahl->filterIndex == suche::kFilterWebseite) {
        AnsichtZuruecksetzen();
        brwWebZudevav.visible = true;
        Anordnen();
        brwWebZudevav.Navigate(common::fileUrl(datei.string()));
        Datum.toolTipText = wahl->path;
        return;
    }
    // 5. The link page file is the base text when the chosen path names it; it is then also the
    // file the editor save writes, so the appointment file is never replaced by the link list.
    const std::string basis = suche::importBasisdatei(wahl->path);
    if (basis != "zindor.txt") {
        speichern1b.toolTipText = Folder_Zindor() + basis;
        if (!EditorLaden()) {
            return;
        }
    }
    // 6.-8.
    if (importAnhaengen(datei, wahl->filterIndex)) {
        showChangeLamp();
    }
    // 9.
    Datum.toolTipText = wahl->path;
}

bool Zudevav::importAnhaengen(const fs::path& datei, int filterIndex) {
    auto bytes = common::readFileBytes(datei);
    if (!bytes || !bytes->has_value()) {
        // The editor keeps the base text; the status line says why nothing was appended.
        Pfad.caption = bytes ? "Nicht gefunden: " + datei.string() : bytes.error();
        statusSchatten();
        return false;
    }
    std::string text;  // an iCalendar file's appointment lines
    std::vector<std::string> hinweise;
    const bool ical = suche::istIcalendar(filterIndex, datei);
    if (ical) {
        zudevav::ical::IcsImportOptions optionen;
        optionen.today = sys_.clock.today();
        zudevav::ical::IcsImport r = zudevav::ical::importIcs(**bytes, optionen);
        if (r.error) {
            Pfad.caption = datei.filename().string() + ", Zeile " + std::to_string(r.error->line) + ": " +
                           r.error->message + " Nichts eingefügt.";
            statusSchatten();
            return false;
        }
        for (const std::string& zeile : r.lines) {
            text += zeile;
            text += '\n';
        }
        hinweise = std::move(r.notes);
    }
    const int vorher = Texteditor.length();
    Texteditor.font.size = 12;
    Texteditor.appendText("\n");
    const int beginn = Texteditor.length();
    const bool vollstaendig =
        ical ? editorFuellen(text, true) : editorFuellen(**bytes, common::utf8::looksLikeUtf8(**bytes));
    if (!vollstaendig) {
        return vorher != Texteditor.length();
    }
    // 7. The appended text is selected and blue.
    Texteditor.selStart = beginn;
    Texteditor.selLength = Texteditor.length() - beginn;
    Texteditor.setSelColor(kImportBlau);
    Pfad.caption = "Einfügen?";
    statusSchatten();
    // 8. Separated text: the separator becomes TAB in the appended part only.
    if (filterIndex == suche::kFilterDbase || filterIndex == suche::kFilterCsv) {
        const std::optional<std::string> zeichen = sys_.dialogs.inputBox(kTrennzeichenFrage, {}, ";");
        if (zeichen && !zeichen->empty()) {
            Texteditor.setSelText(suche::trennzeichenErsetzen(Texteditor.selText(), *zeichen));
            Texteditor.selStart = beginn;
            Texteditor.selLength = Texteditor.length() - beginn;
            Texteditor.setSelColor(kImportBlau);
        }
    }
    if (!hinweise.empty()) {
        std::string alle;
        for (const std::string& h : hinweise) {
            alle += h + "\r\n";
        }
        sys_.dialogs.msgBox(alle, platform::Buttons::OK, platform::Icon::Information);
    }
    return true;
}

}  // namespace zudevav
