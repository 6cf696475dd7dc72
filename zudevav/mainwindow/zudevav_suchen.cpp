// The search of the main window: one operation over whatever the centre pane shows. A list gets
// its hits marked, counted and sorted to the top; a page in the viewer is copied to suche.htm
// with every hit highlighted and the copy is shown; the text editor selects the next hit.
#include <algorithm>
#include <span>

#include "zudevav/mainwindow/bilder.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/search/adresspfad.h"
#include "zudevav/search/editor_suche.h"
#include "zudevav/search/listen_suche_zeilen.h"
#include "zudevav/search/suchen_markieren.h"

namespace zudevav {

namespace {

constexpr ui::Color kSuchfeldTippen = 0x80FFFF;  // light yellow while typing
constexpr ui::Color kSuchfeldNichts = 0x8080FF;  // light red after a search that found nothing
constexpr int kTrefferSymbol = bilder::kTrefferSymbol;

bool istWebseite(const std::string& adresse) {
    return adresse.find("http:") != std::string::npos || adresse.find("https:") != std::string::npos;
}

}  // namespace

void Zudevav::SuchenVerbinden() {
    SuchenOKB.setContainer(FrameSuchen);
    SuchenOKB.picture = "suchen_ok.svg";
    SuchenOKB.stretch = true;
    SuchenOKB.toolTipText = "Suche (Alternative zu Suchen)";
    // The search frame keeps its size: the button sits at the right end of the label's line.
    MSuchen.width = 1300;
    SuchenOKB.Move(1350, 0, 300, 300);
    MSuchenB.setContainer(FrameSuchen);
    MSuchenB.visible = false;
    MSuchenB.toolTipText = "0";
    iconGefunden.picture = std::string(bilder::kZeilenSymbole[kTrefferSymbol - 1]);

    MSuchen.onClick = [this] { Suchen(); };
    SuchenOKB.onClick = [this] { SuchenOKB_Click(); };
    MTextSuchen.onChange = [this] { MTextSuchen_Change(); };
    MTextSuchen.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::key::Return) {
            keyAscii = 0;
            Suchen();
        }
    };
    // A page shown brings the search frame along: brwWebZudevav_NavigateComplete2.
}

void Zudevav::MTextSuchen_Change() {
    MTextSuchen.backColor = kSuchfeldTippen;
    suche::suchfeldGeaendert(Suchzustand);
    if (feiertagsModus()) {
        FeiertageJahrGetippt();
    }
}

void Zudevav::PfadZeigen(const std::string& text) {
    // The status line may have been hidden by the calendar view: a result is always seen.
    Pfad.caption = text;
    Pfad.visible = true;
    PfadB.visible = true;
    statusSchatten();
}

void Zudevav::Fehler() {
    abbruchMelden();
    PfadZeigen(Pfad.caption);
}

std::string Zudevav::Adresspfadkorrektur() const {
    return suche::Adresspfadkorrektur(brwWebZudevav.LocationURL());
}

void Zudevav::SuchenOKB_Click() {
    if (viewerSichtbar() && istWebseite(brwWebZudevav.LocationURL())) {
        brwWebZudevav.ExecWB(ui::kExecFind, 0);
        return;
    }
    Suchen();
}

void Zudevav::Suchen() {
    // 1.
    caption = "Suche ...";
    mousePointer = ui::kHourglassPointer;
    // 2.
    if (ListView1.visible && !listeSuchen(ListView1)) {
        return;
    }
    // 3.
    if (viewerSichtbar() && !seiteSuchen()) {
        return;
    }
    // 4.
    if (ListView2.visible) {
        ZeitraumMarkieren();
        if (!listeSuchen(ListView2)) {
            return;
        }
    }
    // 5.
    if (Texteditor.visible) {
        editorSuchen();
    }
    // 6.
    PlayClip(1);
    mousePointer = ui::kDefaultPointer;
}

bool Zudevav::listeSuchen(ui::ListView& liste) {
    const bool alle = &liste == &ListView1;
    if (alle) {
        liste.visible = false;
        PfadZeigen("Bitte warten ...");
    }
    const std::size_t n = liste.rowCount();
    const std::span<ui::ListItem> zeilen =
        n > 0 ? std::span<ui::ListItem>(&liste.editRow(0), n) : std::span<ui::ListItem>();
    durchlass_.beginnen();
    const suche::ListenSuchergebnis r = suche::zeilenDurchsuchen(zeilen, MTextSuchen.text(), durchlass_);
    if (r.abgebrochen) {
        liste.visible = true;
        Fehler();
        return false;
    }
    const std::size_t treffer = std::count(r.treffer.begin(), r.treffer.end(), true);
    if (suche::unveraendert(r)) {
        for (std::size_t i = 0; i < treffer; ++i) {
            liste.editRow(i).icon = kTrefferSymbol;
        }
    } else {
        std::vector<ui::ListItem> sortiert = suche::inReihenfolge(zeilen, r);
        for (std::size_t i = 0; i < treffer; ++i) {
            sortiert[i].icon = kTrefferSymbol;
        }
        liste.setRows(std::move(sortiert));
    }
    iconGefunden.visible = true;
    if (r.sichtbareZeile > 0 && liste.rowCount() > 0) {
        liste.EnsureVisible(std::min(r.sichtbareZeile, liste.rowCount()) - 1);
    }
    PfadZeigen(r.pfad);
    liste.visible = true;
    if (r.feldRot) {
        MTextSuchen.backColor = kSuchfeldNichts;
    }
    return true;
}

bool Zudevav::seiteSuchen() {
    // The copy itself keeps pointing at the page searched before.
    SucheRefresh = suche::neueSucheRefresh(brwWebZudevav.LocationURL(), SucheRefresh);
    if (!SuchenMarkieren()) {
        return false;
    }
    brwWebZudevav.Navigate(Seitenadresse("suche.htm"));
    return true;
}

bool Zudevav::SuchenMarkieren() {
    const suche::SuchenMarkierenErgebnis r =
        suche::SuchenMarkieren(brwWebZudevav.LocationURL(), MTextSuchen.text(), sys_.dataFolder, sys_.clock, durchlass_,
                               [this] { caption += "."; });
    if (r.ausgang == suche::SuchenMarkierenErgebnis::Ausgang::Abgebrochen) {
        Fehler();
        return false;
    }
    if (r.ausgang == suche::SuchenMarkierenErgebnis::Ausgang::Schreibfehler) {
        SeiteNichtGeschrieben(r.ziel.string(), r.fehler);
        return false;
    }
    PfadZeigen(r.pfad);
    if (r.trefferGesamt == 0) {
        MTextSuchen.backColor = kSuchfeldNichts;
    }
    iconGefunden.visible = true;
    return true;
}

void Zudevav::editorSuchen() {
    // The next hit, counted as hit n of m (the correcting mode's search); the shadow label's tool
    // tip holds n.
    TexteditorSuchen();
    MSuchenB.toolTipText = std::to_string(Suchzustand.trefferNummer);
}

}  // namespace zudevav
