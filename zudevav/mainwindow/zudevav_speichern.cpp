// The save command of the main window: Speichern with its cases, the full save ListeSpeichern,
// the append ZeilenAnhaengen and the end every save shares (status texts, save sound, change lamp,
// undo button). The writes themselves go through the store (zudevav/store/termindatei.h): under
// the file's lock, after the undo copy and the dated backup in "Sicherungskopie", replacing the
// file atomically, so a failed write leaves the old file as it was.
#include <system_error>

#include "common/data_folder.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "zudevav/mainwindow/scoped_flag.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/recurrence/timerplus.h"
#include "zudevav/store/neuer_eintrag.h"
#include "zudevav/store/sicherungskopie.h"
#include "zudevav/store/termindatei.h"

namespace zudevav {

namespace {

const std::string kGespeichert = "gespeichert";
const std::string kFehlgeschlagen = "Speichern fehlgeschlagen: ";

bool okCancel(platform::Dialogs& dialogs, std::string text, bool foreground = false) {
    return dialogs.msgBox(std::move(text), platform::Buttons::OKCancel, platform::Icon::Question, 2, {}, foreground) ==
           platform::Answer::OK;
}

}  // namespace

std::string Zudevav::fileInUse() const {
    const std::string& tip = speichern1b.toolTipText.get();
    return tip.empty() ? Folder_Zindor() + "zindor.txt" : tip;
}

void Zudevav::SpeichernVerbinden() {
    // The file in use before anything was loaded: the data folder's appointment file.
    speichern1b.toolTipText = Folder_Zindor() + "zindor.txt";
    speichern1b.onClick = [this] { Speichern(); };
    UndoE.onClick = [this] { UndoE_Click(); };
    RedoE.onClick = [this] { RedoE_Click(); };
}

void Zudevav::showChangeLamp() {
    ImageLED.visible = true;
}

std::string Zudevav::unsavedWork() const {
    if (ImageLED.visible) {
        return "Der Inhalt wurde nach dem letzten Speichern geändert.";
    }
    const std::string& notiz = Text3.text();
    if (!notiz.empty() && notiz != gespeicherteNotiz_) {
        return "Der Termin in der Eingabeleiste ist noch nicht gespeichert:\r\n" + Text1.text() + "  " + Text2.text() +
               "  " + notiz;
    }
    return {};
}

bool Zudevav::closeWithUnsavedWork() {
    const std::string offen = unsavedWork();
    if (offen.empty()) {
        return true;
    }
    const platform::Answer a = sys_.dialogs.msgBox(
        offen + "\r\n\r\nJa = speichern und beenden\r\nNein = ohne Speichern beenden\r\nAbbrechen = nicht beenden\r\n",
        platform::Buttons::YesNoCancel, platform::Icon::Question, 3, {}, true);
    if (a == platform::Answer::No) {
        return true;
    }
    if (a == platform::Answer::Yes) {
        Speichern();
        return unsavedWork().empty();
    }
    return false;
}

void Zudevav::Speichern(const std::string& TimerplusZeilen) {
    if (speichernLaeuft_ || listenArbeit_) {
        return;  // a save or a list operation lets input through: the click waits for its end
    }
    const ScopedFlag laeuft(speichernLaeuft_);
    const int editorCursor = Texteditor.selStart;
    // 1. Lines handed over by the recurrence window are appended.
    if (!TimerplusZeilen.empty()) {
        if (!ZeilenAnhaengen(TimerplusZeilen)) {
            return;
        }
        if (okCancel(sys_.dialogs, "Gespeicherte Daten neu einlesen? (Aktu, F4)", true)) {
            Auffrischen();
        }
        finishSave(editorCursor);
        return;
    }
    // 2. Rows cut since the last load: the save removes them from the file.
    if (Ausschneidezaehler >= 1) {
        if (!okCancel(sys_.dialogs,
                      "Termine ausgeschnitten (" + std::to_string(Ausschneidezaehler) + "x)\r\nSpeichern?")) {
            Ausschneidezaehler = 0;
            return;
        }
    }
    // 3. The link list ("Internet"): the list, then its page and the start-page question.
    if (linklistenModus()) {
        if (LinklisteSpeichern()) {
            finishSave(editorCursor);
        }
        return;
    }
    // 4. The window view of the editing mode: the period list's rows become the editor's text,
    // which is saved.
    if (ListView2.visible && Frame5.visible) {
        if (ZeitraumAlsText() && EditorSpeichern()) {
            finishSave(editorCursor);
        }
        return;
    }
    // 5. The holiday mode: the holiday lines in the editor are appended to the file.
    if (feiertagsModus()) {
        if (FeiertageSpeichern()) {
            finishSave(editorCursor);
        }
        return;
    }
    // 6. The correcting mode: the editor's text is saved as it stands and the list read anew.
    if (Texteditor.visible) {
        if (EditorSpeichern()) {
            TermineEinlesen(true);
            finishSave(editorCursor);
        }
        return;
    }
    // 7. The calendar and the lists: a "+" pattern in the date field appends its series; otherwise
    // the list is written with the new entry.
    if (ListView1.rowCount() == 0) {
        TermineEinlesen(true);
    }
    const std::string text1 = Text1.text();
    const std::string notiz = Text3.text();
    if (text1.find('+') != std::string::npos) {
        recurrence::TimerplusContext kontext;
        kontext.heute = sys_.clock.today();
        kontext.pump = &sys_.events;
        kontext.dialogs = &sys_.dialogs;
        const recurrence::TimerplusErgebnis serie =
            recurrence::TimerplusBerechnen(text1, Text2.text(), notiz, true, {}, {}, kontext);
        Neueingabe += serie.neueingabe;
        if (serie.text.empty() || !ZeilenAnhaengen(serie.text)) {
            return;
        }
        gespeicherteNotiz_ = notiz;
        finishSave(editorCursor);
        return;
    }
    const bool viewer = viewerSichtbar();
    if (notiz.empty() && viewer) {
        if (!okCancel(sys_.dialogs, "Noch ohne Notiz. \r\n\r\n\r\nSpeichern?\r\n")) {
            return;
        }
    } else if (ListView1.visible) {
        if (!okCancel(sys_.dialogs,
                      "Liste mit dieser Reihenfolge speichern. \r\nTipp: Klick auf ein Spaltenkopf "
                      "verändert die Reihenfolge (Siehe im Editor).\r\n\r\nSpeichern?\r\n")) {
            return;
        }
    }
    if (!ListeSpeichern()) {
        return;
    }
    // The calendar shows the entry near its day at once.
    if (viewer) {
        KalenderErstellen();
        const auto datum = datumAusText1();
        const int tag = common::dayOfYear(datum ? *datum : sys_.clock.today());
        brwWebZudevav.Navigate(Seitenadresse("kalender.htm", std::to_string(tag - 3)));
    }
    // A list shows the entry in its period with the "new" icon.
    if (!notiz.empty() && (ListView1.visible || ListView2.visible)) {
        if (Bild2.visible) {
            Bild2.visible = false;
            Bild1.visible = true;
        }
        ListView1.visible = false;
        ListView2.visible = true;
        Anordnen();
        TermineEinlesen(true);
        if (!Abgebrochen) {
            ZeitraumAnzeigen();
        }
    }
    finishSave(editorCursor);
}

void Zudevav::finishSave(int editorCursor) {
    if (viewerSichtbar()) {
        brwWebZudevav.Refresh();
    }
    if (Texteditor.visible) {
        Texteditor.clearRuns();  // all text black again
        Texteditor.selStart = editorCursor;
        Texteditor.selLength = 0;
    }
    Pfad.caption = kGespeichert;
    statusSchatten();
    PlayClip(2);
    ImageLED.visible = false;
    UndoE.visible = true;
    RedoE.visible = false;
}

void Zudevav::savedStatus(const std::filesystem::path& datei) {
    const common::DateTime now = sys_.clock.now();
    Pfad.caption = kGespeichert;
    statusSchatten();
    Speicherpfad.caption = "gespeichert ...";
    Speicherpfad.toolTipText = "gespeichert in " + datei.string() + " (um " + common::formatHhNnSs(now.time) + " Uhr)";
    speichern1b.toolTipText = datei.string();
}

void Zudevav::reportSaveFailure(const std::string& grund) {
    mousePointer = ui::kDefaultPointer;
    Pfad.caption = kFehlgeschlagen + grund;
    statusSchatten();
    sys_.dialogs.msgBox(kFehlgeschlagen + grund, platform::Buttons::OK, platform::Icon::Critical, 1, {}, true);
}

bool Zudevav::ListeSpeichern() {
    mousePointer = ui::kHourglassPointer;
    const std::filesystem::path datei = common::appointmentFile(sys_.dataFolder);
    // A list that could not be read, or whose load Esc stopped, is not the file: writing it would
    // lose the lines it lacks. An incomplete list is read again first.
    if (listeUnvollstaendig_ && !Lesefehler) {
        TermineEinlesen(true);
    }
    if (Lesefehler) {
        reportSaveFailure(lesefehler_ + " (die Datei wird nicht überschrieben)");
        return false;
    }
    if (listeUnvollstaendig_) {
        reportSaveFailure("die Liste ist nicht vollständig eingelesen (Abgebrochen)");
        return false;
    }
    // The file changed since the list was read (another program, the command line, lines appended
    // since): writing the list would lose those changes unless the user says so.
    std::optional<common::FileState> erwartet = listenStand_;
    if (erwartet) {
        const auto unveraendert = common::unchangedSince(datei, *erwartet);
        if (unveraendert && !*unveraendert) {
            const platform::Answer a = sys_.dialogs.msgBox(
                "Die Datei wurde seit dem Einlesen verändert:\r\n" + datei.string() +
                    "\r\n\r\nJa = zuerst neu einlesen, dann speichern\r\nNein = trotzdem speichern (die Änderungen "
                    "in der Datei gehen verloren)\r\nAbbrechen = nicht speichern\r\n",
                platform::Buttons::YesNoCancel, platform::Icon::Question, 3, {}, true);
            if (a == platform::Answer::Yes) {
                TermineEinlesen(true);
                if (Lesefehler || listeUnvollstaendig_) {
                    reportSaveFailure(Lesefehler ? lesefehler_ : "die Liste ist nicht vollständig eingelesen");
                    return false;
                }
                erwartet = listenStand_;
            } else if (a == platform::Answer::No) {
                erwartet.reset();
            } else {
                mousePointer = ui::kDefaultPointer;
                return false;
            }
        }
    }
    // 4.1 The pending entry becomes a new row at the end, or at its sorted place.
    const std::string notiz = Text3.text();
    const std::string neueingabeVorher = Neueingabe;
    const ui::Color jedesJahrVorher = jedesJahr.foreColor;
    std::string neueZeile;
    std::string dateizeile;
    if (!notiz.empty()) {
        if (ListView1.rowCount() == 1 && ListView1.row(0).placeholder) {
            ListView1.clear();
        }
        common::AppointmentRecord zeile = store::neueZeile(Text1.text(), Text2.text(), notiz);
        Neueingabe += std::string(zeile.date()) + notiz;
        dateizeile = zeile.fileLine();
        neueZeile = zeile.takeJoined();
        ListView1.addRow().setJoined(neueZeile);
        if (ListView1.sorted) {
            ListView1.applyPendingSort();
        }
        if (notiz.find('*') != std::string::npos) {
            jedesJahr.foreColor = kMenuGelb;
        }
    }
    // 4.2 The rows in display order by the line writer (cut rows and the placeholder row of an
    // empty list are no lines).
    const store::WriteTarget ziel{sys_.dataFolder, sys_.clock, &sys_.settings};
    auto bericht = store::saveRows(
        ziel, ListView1.rowCount(),
        [this](std::size_t i) {
            const ui::ListItem& z = ListView1.row(i);
            return z.placeholder ? std::string_view() : z.joined();
        },
        erwartet ? &*erwartet : nullptr);
    if (!bericht || bericht->changedOnDisk) {
        // The list stays as it was: the new row goes again.
        if (!neueZeile.empty()) {
            for (std::size_t i = ListView1.rowCount(); i-- > 0;) {
                if (ListView1.row(i).joined() == neueZeile) {
                    ListView1.removeRow(i);
                    break;
                }
            }
        }
        Neueingabe = neueingabeVorher;
        jedesJahr.foreColor = jedesJahrVorher;
        reportSaveFailure(bericht ? datei.string() + " wurde eben verändert. Noch einmal speichern." : bericht.error());
        return false;
    }
    listenStand_ = bericht->after;
    if (!bericht->before.exists) {
        // No file before this save: an undo copy left from an earlier file is not its state.
        std::error_code ec;
        std::filesystem::remove(store::undoKopie(datei), ec);
    }
    if (!notiz.empty()) {
        gespeicherteNotiz_ = notiz;
    }
    // A new yearly entry also goes to geburtstage.txt.
    if (!neueZeile.empty() && jedesJahr.foreColor == kMenuGelb) {
        if (auto s = store::appendBirthday(sys_.dataFolder, dateizeile); !s) {
            sys_.dialogs.msgBox("geburtstage.txt nicht ergänzt: " + s.error(), platform::Buttons::OK,
                                platform::Icon::Exclamation, 1, {}, true);
        }
    }
    // 4.3, 4.4
    std::size_t zeilen = 0;
    for (const ui::ListItem& z : ListView1.rows()) {
        zeilen += z.placeholder ? 0 : 1;
    }
    ListView1.setColumnText(common::AppointmentRecord::kNote,
                            "Notizen " + std::to_string(bericht->lines) + " von " + std::to_string(zeilen));
    savedStatus(bericht->file);
    mousePointer = ui::kDefaultPointer;
    return true;
}

bool Zudevav::ZeilenAnhaengen(const std::string& text) {
    mousePointer = ui::kHourglassPointer;
    const store::WriteTarget ziel{sys_.dataFolder, sys_.clock, &sys_.settings};
    const auto bericht = store::appendLines(ziel, text);
    if (!bericht) {
        reportSaveFailure(bericht.error());
        return false;
    }
    mousePointer = ui::kDefaultPointer;
    if (bericht->nothingToWrite) {
        return false;
    }
    if (!bericht->before.exists) {
        std::error_code ec;
        std::filesystem::remove(store::undoKopie(bericht->file), ec);
    }
    // The list lacks the appended lines. Out of sight it is read again when next needed; a list on
    // screen stays as it is, and a full save then asks before it would drop them.
    if (!ListView1.visible && !ListView2.visible) {
        ListView1.clear();
        listenStand_.reset();
    }
    savedStatus(bericht->file);
    return true;
}

}  // namespace zudevav
