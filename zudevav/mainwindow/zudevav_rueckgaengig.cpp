// Undo and redo of the main window: undo shows the undo copy "zindor.txt_UNDO.txt" that the last
// save left (the state before it), redo shows the appointment file again. The file itself is not
// changed: the undone state becomes permanent only when the user saves it.
#include "common/date_math.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/store/sicherungskopie.h"

namespace zudevav {

void Zudevav::UndoE_Click() {
    if (speichernLaeuft_ || listenArbeit_) {
        return;
    }
    PlayClip(8);
    const std::string undoPfad = store::undoKopie(fileInUse()).string();
    if (Frame5.visible) {
        // The editing mode shows the undo copy as text.
        EditorDateiZeigen(undoPfad);
        Pfad.caption = "Rückgängig gemacht";
        statusSchatten();
        UndoE.visible = false;
        RedoE.visible = true;
        return;
    }
    // The list is read from the undo copy (the load takes the file the save button's tool tip
    // names and then names the appointment file again), so that a save makes the undone state
    // permanent; the calendar is built from the same copy.
    speichern1b.toolTipText = undoPfad;
    TermineEinlesen(true);
    speichern1b.toolTipText = Folder_Zindor() + "zindor.txt";  // also when Esc stopped the load
    if (viewerSichtbar()) {
        KalenderErstellen(undoPfad);
        brwWebZudevav.Refresh();
    } else if (ListView2.visible && !Abgebrochen) {
        ZeitraumAnzeigen();
    }
    if (!Abgebrochen) {
        Pfad.caption = "Rückgängig gemacht";
        statusSchatten();
    }
    UndoE.visible = false;
    RedoE.visible = true;
}

void Zudevav::RedoE_Click() {
    if (speichernLaeuft_ || listenArbeit_) {
        return;
    }
    PlayClip(8);
    if (Frame5.visible) {
        EditorDateiZeigen(fileInUse());
        Pfad.caption = "Wiederhergestellt";
        statusSchatten();
        UndoE.visible = true;
        RedoE.visible = false;
        return;
    }
    TermineEinlesen(true);
    if (viewerSichtbar()) {
        KalenderErstellen();
        const auto datum = datumAusText1();
        const int tag = common::dayOfYear(datum ? *datum : sys_.clock.today());
        brwWebZudevav.Navigate(Seitenadresse("kalender.htm", std::to_string(tag - 1)));
    } else if (ListView2.visible && !Abgebrochen) {
        ZeitraumAnzeigen();
    }
    if (!Abgebrochen) {
        Pfad.caption = "Wiederhergestellt";
        statusSchatten();
    }
    UndoE.visible = true;
    RedoE.visible = false;
}

}  // namespace zudevav
