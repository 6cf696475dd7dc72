// Side-menu labels whose function is not in the program yet: the click says so in the status line
// and in the pane, and the label stays white, so no label looks open while nothing is.
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

void Zudevav::FunktionFolgt(int index) {
    if (index < 0 || index > 9) {
        return;
    }
    ui::Label& label = *menuLabels()[static_cast<std::size_t>(index)];
    label.foreColor = kMenuWeiss;
    Heute.caption = label.caption.get() + " folgt";
    Heute.visible = true;
    HeuteB.visible = true;
    PfadZeigen(label.caption.get() + " (" + label.toolTipText.get() + "): folgt in einer späteren Version.");
    Anordnen();
}

}  // namespace zudevav
