// The daily sentence (Image7, "Wort zum Tag"): a small green page with one sentence picked from the
// user's file tagessaetze.txt, shown in the viewer.
#include "zudevav/help/tagessatz_seite.h"
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

void Zudevav::TagessatzVerbinden() {
    // The button sits at the end of the browser bar.
    Image7.setContainer(BLeiste);
    Image7.picture = "tagessatz.svg";
    Image7.stretch = true;
    Image7.toolTipText = "Wort zum Tag";
    Image7.Move(6330, 60, 420, 420);
    Image7.onClick = [this] { Image7_Click(); };
}

void Zudevav::Image7_Click() {
    // The page mode: the viewer in front with the browser bar.
    caption = "Bearbeiten ...";
    AnsichtZuruecksetzen();
    LogoDatum.picture = Image9.picture;
    BLeiste.visible = true;
    Listenfenster.visible = false;
    mousePointer = ui::kHourglassPointer;
    Abgebrochen = false;
    durchlass_.beginnen();
    const hilfe::TagessatzErgebnis r = hilfe::TagessatzErstellen(
        sys_.dataFolder, sys_.clock, hilfe::zufallAusUhr(sys_.clock), durchlass_, Abgebrochen);
    mousePointer = ui::kDefaultPointer;
    Listenfenster.visible = true;
    brwWebZudevav.visible = true;
    Anordnen();
    switch (r.ausgang) {
        case hilfe::TagessatzErgebnis::Ausgang::Abgebrochen:
            Fehler();
            return;
        case hilfe::TagessatzErgebnis::Ausgang::Schreibfehler:
            SeiteNichtGeschrieben("menu.htm", r.fehler);
            return;
        case hilfe::TagessatzErgebnis::Ausgang::Geschrieben:
        case hilfe::TagessatzErgebnis::Ausgang::KeinOrdner:
            break;
    }
    brwWebZudevav.Navigate(Seitenadresse("menu.htm"));
}

}  // namespace zudevav
