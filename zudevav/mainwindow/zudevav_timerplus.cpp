// The Timerplus window from the main window: Ctrl+2, the entry bar's example row containing
// "Fenster" and program menu entry 24 open it. Before it shows, BuchTimer takes the path of the
// appointment file in use (the save button's tool tip); the window takes over the entry bar, hands
// its lines to Speichern (appended with backup and undo copy) and writes the entry bar back.
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

void Zudevav::TimerplusOeffnen() {
    BuchTimer = fileInUse();
    // A window closed since it was last shown starts afresh, as a newly loaded window does.
    if (!timerplus_ || !timerplus_->loaded()) {
        timerplus_ = std::make_unique<recurrence::Form2_Timerplus>(sys_);
        recurrence::Form2_Timerplus& f = *timerplus_;
        f.eingabeleisteLesen = [this] {
            return recurrence::Eingabeleiste{Text1.text(), Text2.text(), Text3.text(), Text3.foreColor.get()};
        };
        f.eingabeleisteSchreiben = [this](const recurrence::Eingabeleiste& e) {
            if (Text1.text() != e.datum) {
                Text1.setText(e.datum);
            }
            if (Text2.text() != e.uhr) {
                Text2.setText(e.uhr);
            }
            if (Text3.text() != e.notiz) {
                Text3.setText(e.notiz);
            }
        };
        f.speichern = [this](const std::string& zeilen) { Speichern(zeilen); };
        f.neueingabe = [this](const std::string& n) { Neueingabe += n; };
        f.playClip = [this](int n) { PlayClip(n); };
        f.hauptfensterFokus = [this] { BringToFront(); };
        f.left = left + 600;
        f.top = top + 600;
    }
    timerplus_->BuchTimer = BuchTimer;
    timerplus_->hauptfensterIcon = icon;
    timerplus_->hauptfensterFarbe = backColor;
    timerplus_->Show(ui::kModeless, this);
}

}  // namespace zudevav
