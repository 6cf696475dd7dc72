// Sorting out ("Aussortieren") in the main window: the label opens the full list with the dialog
// DialogAussortieren beside it; a group chosen there is cut from the full list (emptied, as the
// scissors cut rows); the save then leaves the cut rows out of the file, a reload brings them back.
#include "zudevav/lists/row_marking.h"
#include "zudevav/lists/zeilen_bearbeiten.h"
#include "zudevav/mainwindow/bilder.h"
#include "zudevav/mainwindow/scoped_flag.h"
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

namespace {

bool schneiden(const ui::ListItem& zeile, int gruppe) {
    if (zeile.icon == kIconCut) {
        return false;
    }
    if (gruppe == kNotizMitRaute) {
        return zeile.cell(common::AppointmentRecord::kNote).find('#') != std::string_view::npos;
    }
    return zeile.icon == gruppe;
}
}  // namespace

void Zudevav::AussortierenOeffnen() {
    PlayClip(3);
    speichern1b.toolTipText = Folder_Zindor() + "zindor.txt";
    TermineEinlesen(true);
    ListeUebernehmen();
    // The status line asks after the load (whose marking writes its count there).
    Pfad.caption = "Aussortieren?";
    Datum.caption.clear();
    statusSchatten();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ListView1, &Pfad, &PfadB, &Heute, &HeuteB}) {
        c->visible = true;
    }
    Anordnen();
    if (!aussortieren_) {
        aussortieren_ = std::make_unique<DialogAussortieren>();
        DialogAussortieren& d = *aussortieren_;
        d.schneiden = [this](int gruppe) { return AussortierenSchneiden(gruppe); };
        d.neuEinlesen = [this] {
            NeuEinlesen();
            // The text editor pane (hidden) holds the file as read; no change of the user's.
            const std::string pfad = Pfad.caption;
            speichern1b.toolTipText = Folder_Zindor() + "zindor.txt";
            EditorLaden();
            ImageLED.visible = false;
            Pfad.caption = pfad;
            statusSchatten();
        };
        d.playClip = [this](int n) { PlayClip(n); };
        d.abbrechen = [this] { Abgebrochen = true; };
        // Beside the list's right edge, below the status line, so the count stays readable.
        d.left = left + width - d.width - 600;
        d.top = top + 2700;
    }
    aussortieren_->MarkerLeeren();
    aussortieren_->Label1b.visible = false;
    aussortieren_->Show(ui::kModeless, this);
}

void Zudevav::AussortierenSchliessen() {
    if (aussortieren_ && aussortieren_->loaded()) {
        aussortieren_->Unload();
    }
}

std::optional<std::string> Zudevav::AussortierenSchneiden(int gruppe) {
    if (!ListView1.visible || listenArbeit_) {
        return std::nullopt;
    }
    const ScopedFlag arbeit(listenArbeit_);
    Abgebrochen = false;
    durchlass_.beginnen();
    std::size_t anzahl = 0;
    std::optional<std::size_t> letzte;
    bool abgebrochen = false;
    // Rows are found by index: input let through meanwhile cannot change the list (no list
    // operation starts while this one runs).
    for (std::size_t i = 0; i < ListView1.rowCount(); ++i) {
        if (i % 100 == 99 && !eingabeDurchlassen()) {
            abgebrochen = true;
            break;
        }
        if (!schneiden(ListView1.row(i), gruppe)) {
            continue;
        }
        ui::ListItem& zeile = ListView1.editRow(i);
        zeile.setJoined(geleerteZeile(zeile.joined()));
        zeile.icon = kIconCut;
        ++anzahl;
        letzte = i;
    }
    if (anzahl > 0) {
        // A cut like the scissors': the save asks about it, closing warns of it.
        ++Ausschneidezaehler;
        showChangeLamp();
    }
    if (abgebrochen) {
        Fehler();
        return std::nullopt;
    }
    iconGefunden.picture = std::string(bilder::kZeilenSymbole[kIconCut - 1]);
    iconGefunden.visible = true;
    const std::string text = std::to_string(anzahl) +
                             (anzahl == 1 ? " Zeile ausgeschnitten. Speichern?" : " Zeilen ausgeschnitten. Speichern?");
    PfadZeigen(text);
    if (letzte) {
        ListView1.EnsureVisible(*letzte);
    }
    return text;
}

}  // namespace zudevav
