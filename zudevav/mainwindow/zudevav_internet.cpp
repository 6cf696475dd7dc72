// "Internet": the user's link list (meinehomepage.txt) in the text editor; its save writes the
// link page meinehomepage.htm anew and offers it as the start page. While the list is edited, the
// editing bar's window view, the entry bar's hide button and the Internet picture in the status
// line show the page made from the list.
#include "common/data_folder.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/web/linkseite.h"

namespace zudevav {

bool Zudevav::linklistenModus() const {
    return MInternet.foreColor != kMenuWeiss && Texteditor.visible;
}

void Zudevav::InternetOeffnen() {
    caption = "Bearbeiten ...";
    Schere.visible = true;
    allesausschneiden.visible = true;
    MInternet.foreColor = kMenuGelb;
    Frame5.visible = true;
    Texteditor.visible = true;
    // The text view is not offered; the window view shows the page made from the list.
    EBearbeiten.visible = false;
    EVorschau.visible = true;
    Anordnen();
    LogoDatum.picture = MSymbol1(2).picture;
    speichern1b.toolTipText = (sys_.dataFolder / "meinehomepage.txt").string();
    Datum.caption = speichern1b.toolTipText.get();
    Texteditor.foreColor = ui::kBlack;
    if (!EditorLaden()) {
        return;  // stopped by Esc: the message stays
    }
    ImageLED.visible = false;
    if (Texteditor.text().empty()) {
        // No list yet: the three default entries, saved at once.
        std::string text;
        for (const std::string& e : web::standardEintraege()) {
            text += e + "\n";
        }
        Texteditor.setText(text);
        EditorSpeichern();
        PfadZeigen("Leer. Datei verschoben? Siehe Importieren.");
        return;
    }
    PfadZeigen("Internetadressen bearbeiten");
}

void Zudevav::LinkseiteZeigen() {
    // Changes not yet saved are written first: the page is made from the file, and the editor
    // is left (its text would be lost otherwise).
    if (linklistenModus() && ImageLED.visible) {
        if (!EditorSpeichern()) {
            return;
        }
        ImageLED.visible = false;
    }
    AnsichtZuruecksetzen();
    speichern1b.toolTipText = Folder_Zindor() + "zindor.txt";
    BLeiste.visible = true;
    Listenfenster.visible = true;
    Frame3.visible = false;
    Anordnen();
    brwWebZudevav.visible = true;
    durchlass_.beginnen();
    const auto r = web::linkseiteErstellen(sys_.dataFolder, sys_.clock, durchlass_, Abgebrochen);
    if (r.ausgang == web::LinkseiteErgebnis::Ausgang::Schreibfehler) {
        SeiteNichtGeschrieben("meinehomepage.htm", r.fehler);
    }
    brwWebZudevav.Navigate(Seitenadresse("meinehomepage.htm"));
    PlayClip(4);
}

bool Zudevav::LinklisteSpeichern() {
    if (!EditorSpeichern()) {
        return false;
    }
    durchlass_.beginnen();
    const auto r = web::linkseiteErstellen(sys_.dataFolder, sys_.clock, durchlass_, Abgebrochen);
    if (r.ausgang == web::LinkseiteErgebnis::Ausgang::Schreibfehler) {
        SeiteNichtGeschrieben("meinehomepage.htm", r.fehler);
        return false;
    }
    Startseite_registrieren({});
    return true;
}

}  // namespace zudevav
