// The export view of the main window ("Ordner / Exp."): the page exportieren.htm lists every file
// of the data folder as a link, to open, copy or print from the viewer.
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/search/exportseite.h"

namespace zudevav {

void Zudevav::Exportieren() {
    caption = "Bearbeiten ...";
    ExportseiteErstellen();
    Frame3.visible = false;
    Anordnen();
    BLeiste.visible = true;
    brwWebZudevav.visible = true;
    brwWebZudevav.Navigate(Seitenadresse("exportieren.htm"));
}

void Zudevav::ExportseiteErstellen() {
    Abgebrochen = false;
    durchlass_.beginnen();
    const suche::ExportseiteErgebnis r = suche::ExportseiteErstellen(sys_.dataFolder, durchlass_, Abgebrochen);
    PfadZeigen(r.pfad);
    switch (r.ausgang) {
        case suche::ExportseiteErgebnis::Ausgang::Abgebrochen:
            Fehler();
            break;
        case suche::ExportseiteErgebnis::Ausgang::Schreibfehler:
            SeiteNichtGeschrieben("exportieren.htm", r.fehler);
            break;
        case suche::ExportseiteErgebnis::Ausgang::Geschrieben:
        case suche::ExportseiteErgebnis::Ausgang::KeinOrdner:
            break;
    }
}

void Zudevav::SeiteNichtGeschrieben(const std::string& seite, const std::string& fehler) {
    mousePointer = ui::kDefaultPointer;
    sys_.dialogs.msgBox("Die Seite " + seite + " konnte nicht geschrieben werden:\r\n" + fehler, platform::Buttons::OK,
                        platform::Icon::Critical);
}

}  // namespace zudevav
