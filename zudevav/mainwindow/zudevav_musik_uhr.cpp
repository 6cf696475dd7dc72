// "Musik" and "Uhr" in the side menu: the music window and the clock dialog, each a window of its
// own beside the main window. A second click on the label closes it and shows its help.
#include "platform/alarm_music.h"
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

void Zudevav::MusikOeffnen() {
    // The file dialogs of the window start in the system's sounds.
    dialogStartordner = platform::kSystemSoundsFolder;
    if (!musik_) {
        musik_ = std::make_unique<DialogMusik>(sys_);
    }
    musik_->left = std::max(0, left + width - musik_->width - 600);
    musik_->top = top + 1500;
    musik_->Show(ui::kModeless, this);
}

void Zudevav::MusikSchliessen() {
    if (musik_ && musik_->loaded()) {
        musik_->Unload();
    }
}

void Zudevav::UhrOeffnen() {
    PlayClip(3);
    if (!uhrDialog_) {
        uhrDialog_ = std::make_unique<DialogUhr>(sys_);
        uhrDialog_->playClip = [this](int n) { PlayClip(n); };
        uhrDialog_->meldung = [this](const std::string& text) { PfadZeigen(text); };
    }
    // Loaded anew, the dialog starts with empty undo memories.
    DialogUhr& d = *uhrDialog_;
    d.left = std::max(0, left + width - d.width - 600);
    d.top = top + 1500;
    d.Show(ui::kModeless, this);
}

void Zudevav::UhrSchliessen() {
    if (uhrDialog_ && uhrDialog_->loaded()) {
        uhrDialog_->Unload();
    }
}

}  // namespace zudevav
