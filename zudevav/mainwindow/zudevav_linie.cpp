// The divider Linie over the lists: a click rolls the shown list up to the top or down to a third
// of the pane; dragging it shows a thin bar (MoveLinie) that follows the pointer, and the divider
// moves there when the button is released. The period picture above the divider takes the space.
#include <algorithm>

#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

namespace {
constexpr int kBildAb = 500;       // from this top on the period picture shows above the divider
constexpr int kBalkenHoehe = 30;   // the drag bar
constexpr int kZiehenAb = 2 * 15;  // a move of at least two pixels makes the press a drag
}  // namespace

void Zudevav::LinieAnordnen() {
    // The picture of the shown list (Bild1 for the period list, Bild2 for the full list) and
    // Heute above the divider when there is room, else neither.
    const bool platz = Linie.top >= kBildAb;
    Bild1.visible = platz && ListView2.visible;
    Bild2.visible = platz && ListView1.visible;
    Heute.visible = platz;
    HeuteB.visible = platz;
    Anordnen();
}

void Zudevav::Linie_Click() {
    if (linieGezogen_) {
        linieGezogen_ = false;
        return;  // the release that ended a drag
    }
    if (Linie.toolTipText == "Liste einrollen") {
        Linie.top = 0;
        Linie.toolTipText = "Liste ausrollen";
        PlayClip(7);
    } else {
        Linie.toolTipText = "Liste einrollen";
        PlayClip(8);
        Linie.top = Listenfenster.height / 3;
    }
    LinieAnordnen();
}

void Zudevav::Linie_MouseDown(const ui::MouseArgs& m) {
    if (m.button != ui::kLeftButton) {
        return;
    }
    linieZiehen_ = true;
    linieGezogen_ = false;
    MoveLinie.Move(Linie.left, Linie.top, Linie.width, kBalkenHoehe);
    MoveLinie.ZOrder(0);
}

void Zudevav::Linie_MouseMove(const ui::MouseArgs& m) {
    if (!linieZiehen_) {
        return;
    }
    // The bar follows the pointer inside the list pane (between the top bar and the entry bar).
    const int y = std::clamp(Linie.top + m.y, 0, std::max(0, Listenfenster.height - kBalkenHoehe));
    if (!linieGezogen_ && std::abs(y - Linie.top) < kZiehenAb) {
        return;
    }
    linieGezogen_ = true;
    MoveLinie.top = y;
    MoveLinie.visible = true;
}

void Zudevav::Linie_MouseUp(const ui::MouseArgs&) {
    if (!linieZiehen_) {
        return;
    }
    linieZiehen_ = false;
    MoveLinie.visible = false;
    if (!linieGezogen_) {
        return;  // a click: Linie_Click rolls the list
    }
    Linie.top = MoveLinie.top;
    LinieAnordnen();
}

}  // namespace zudevav
