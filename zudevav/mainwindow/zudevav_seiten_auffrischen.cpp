// The reload of the browser bar (F4, Image4b; also the period arrows, the switch to the web page
// and the refresh command with a page in front): the list is read again when it is not in front;
// with the entry bar shown the refresh command of the menu takes over (it runs an open menu
// function again, or writes the page anew and reads the list); otherwise the page that the address
// names is written anew before the viewer reloads it.
#include "common/case_fold.h"
#include "common/date_math.h"
#include "zudevav/calendar/feiertage_seite.h"
#include "zudevav/calendar/kalenderreihe.h"
#include "zudevav/mainwindow/eigene_seite.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/web/linkseite.h"

namespace zudevav {

void Zudevav::Aktualisieren() {
    caption = "Bearbeiten ...";
    if (auffrischenLaeuft_) {
        // Called by the refresh command itself (the viewer in front): the page only, which ends
        // the round between the two refreshes.
        SeiteNeuErstellen();
        Anordnen();
        return;
    }
    const bool auffrischen = Frame3.visible;
    // The refresh command reads the list itself unless it runs a menu function again: the list
    // is then read once, not twice.
    if (!ListView1.visible && !(auffrischen && offeneMenufunktion() < 0)) {
        // The appointment file, also while a menu function has another file in use (the link
        // list, an import): that one stays the file in use.
        const std::string inGebrauch = speichern1b.toolTipText;
        speichern1b.toolTipText = Folder_Zindor() + "zindor.txt";
        NeuEinlesen();
        speichern1b.toolTipText = inGebrauch;
    }
    if (auffrischen) {
        Auffrischen();
    } else {
        SeiteNeuErstellen();
    }
    Anordnen();
}

void Zudevav::SeiteNeuErstellen() {
    const std::string url = brwWebZudevav.LocationURL();
    // The page's file name decides (the folder's own name never does).
    const std::string seite = common::toLower(std::filesystem::path(Adresspfadkorrektur()).filename().string());
    const auto nennt = [&seite](std::string_view name) { return seite.find(name) != std::string::npos; };
    Abgebrochen = false;

    if (nennt("suche.htm")) {
        // The copy of a search returns to the page that was searched.
        if (!SucheRefresh.empty()) {
            brwWebZudevav.Navigate(SucheRefresh);
        } else {
            brwWebZudevav.Refresh();
        }
        FrameSuchen.visible = Frame3.visible;
        return;
    }
    if (!istEigeneSeite(url, Folder_Zindor())) {
        // A web page (or a file elsewhere) is loaded again as it is.
        brwWebZudevav.Refresh();
        FrameSuchen.visible = Frame3.visible;
        return;
    }

    const common::Date heute = sys_.clock.today();
    if (nennt("feiertage.htm")) {
        FeiertageBerechnen(Text1.text(), heute, sys_.dataFolder);
        Kalenderreihe(sys_.dataFolder);
    } else if (nennt("kalenderreihe") || nennt("kalendermenu.htm")) {
        // The three year pages; kalender.htm, moved into the last column, is written again after.
        KalenderUmgebung umgebung = kalenderUmgebung();
        durchlass_.beginnen();
        durchlass_.inputPending();
        const KalenderreiheErgebnis r = Kalenderreiheberechnen(
            kalenderEingaben(), sys_.settings, umgebung, [this, &umgebung](const KalenderEingaben& jahr) {
                return pageBuilder_.calendar(jahr, sys_.settings, umgebung);
            });
        KalenderErstellen();
        if (r.abgebrochen) {
            Fehler();
        }
        brwWebZudevav.Navigate(Seitenadresse("kalenderreihe.htm"));
    } else if (nennt("kalenderinfo.htm")) {
        // No page of that name is written: the colours are read again and the holidays computed.
        if (farbe_) {
            farbe_->FarbenLaden();
        }
        FeiertageBerechnen(Text1.text(), heute, sys_.dataFolder);
    } else if (nennt("exportieren.htm")) {
        ExportseiteErstellen();
    } else if (nennt("hilfe.htm")) {
        HilfeSchreiben();
    } else if (nennt("meinehomepage.htm")) {
        durchlass_.beginnen();
        const auto r = web::linkseiteErstellen(sys_.dataFolder, sys_.clock, durchlass_, Abgebrochen);
        if (r.ausgang == web::LinkseiteErgebnis::Ausgang::Schreibfehler) {
            SeiteNichtGeschrieben("meinehomepage.htm", r.fehler);
        }
    } else {
        // The calendar (and any other page of the program): the year calendar with its holidays
        // is written anew and shown near the entry bar's date.
        KalenderErstellen();
        FeiertageBerechnen(Text1.text(), heute, sys_.dataFolder);
        AnsichtZuruecksetzen();
        BLeiste.visible = true;
        brwWebZudevav.visible = true;
        const auto datum = datumAusText1();
        brwWebZudevav.Navigate(
            Seitenadresse("kalender.htm", std::to_string(common::dayOfYear(datum ? *datum : heute) - 3)));
        Anordnen();
    }
    brwWebZudevav.Refresh();
    FrameSuchen.visible = Frame3.visible;
}

}  // namespace zudevav
