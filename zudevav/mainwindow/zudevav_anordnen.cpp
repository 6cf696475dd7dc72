// The main window's layout: every bar, pane and the side menu placed for the window's size and
// the panes shown. Twips throughout.
#include <algorithm>

#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

namespace {
constexpr int kObenHoehe = 1000;     // the top bar
constexpr int kAdresseHoehe = 420;   // the address bar under it
constexpr int kEingabeHoehe = 900;   // the entry bar
constexpr int kMenuBreite = 2700;    // the side menu
constexpr int kPeriodeHoehe = 1500;  // the period frame at the foot of the side menu
constexpr int kSymbolHoehe = 480;    // one menu icon; the labels are this far apart
constexpr int kSchatten = 30;        // shadow labels: 30 twips lower and further left

void schatten(const ui::Label& label, ui::Label& shadow) {
    shadow.Move(label.left - kSchatten, label.top + kSchatten, label.width, label.height);
    shadow.visible = label.visible;
    shadow.caption = label.caption;
}
}  // namespace

void Zudevav::Form_Resize() {
    if (windowState == ui::WindowState::Minimized) {
        return;
    }
    if (width < 3500) {
        // A window narrower than 3500 twips is widened to 3600.
        width = 3600;
        Datum.caption.clear();
    }
    Anordnen();
}

void Zudevav::SeitenmenuAnordnen() {
    const int hoehe = std::max(0, FrameMenu.height.get());
    const int periodeOben = std::max(0, hoehe - kPeriodeHoehe);
    Frame8.Move(0, periodeOben, kMenuBreite, std::min(kPeriodeHoehe, hoehe));
    FrameMonate.Move(0, std::max(0, periodeOben - 480), kMenuBreite, 450);
    Combo4.Move(100, 40, kMenuBreite - 300, 360);

    // The labels, 250 twips from the frame top, one icon height apart; icons at left 200,
    // labels at left 700. The inner frame scrolls when the menu is lower than its labels.
    const int inhalt = 250 + 10 * kSymbolHoehe + 100;
    const int sichtbar = std::max(0, periodeOben);
    VScroll1.visible = FrameMenu.visible && inhalt > sichtbar;
    VScroll1.max = std::max(0, inhalt - sichtbar);
    VScroll1.Move(kMenuBreite - 250, 0, 250, sichtbar);
    // The "-" button stands left of the scroll bar when that is shown, never over its arrow.
    MFrame4Aus.Move(kMenuBreite - (VScroll1.visible ? 250 : 0) - 420, 60, 330, 330);
    MFrame4AusB.Move(MFrame4Aus.left, MFrame4Aus.top, MFrame4Aus.width, MFrame4Aus.height);
    const int versatz = VScroll1.visible ? VScroll1.value() : 0;
    Frame4.Move(0, -versatz, VScroll1.visible ? kMenuBreite - 250 : kMenuBreite, std::max(inhalt, sichtbar) + versatz);
    Hilfegrund.Move(0, 0, Frame4.width, Frame4.height);
    const auto labels = menuLabels();
    const auto schattenLabels = menuSchatten();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int oben = 250 + static_cast<int>(i) * kSymbolHoehe;
        MSymbol1(static_cast<int>(i) + 1).Move(200, oben, 420, 420);
        labels[i]->Move(700, oben + 60, 1800, 360);
        schatten(*labels[i], *schattenLabels[i]);
    }
    Pfeilrauf.Move(150, 150, 540, 540);
    PfeilraufB.Move(150, 150, 540, 540);
    Pfeilrunter.Move(150, 800, 540, 540);
    PfeilrunterB.Move(150, 800, 540, 540);
    PJahr.Move(900, 60, 1500, 330);
    PMonat.Move(900, 400, 1500, 330);
    PTag.Move(900, 740, 1500, 330);
    PWoche.Move(900, 1080, 1500, 330);
}

void Zudevav::Anordnen() {
    const int w = std::max(width.get(), 3600);
    const int h = std::max(height.get(), 3000);

    // Top bar and browser bar (at top 100, left 0, height 800).
    Frame1.Move(0, 0, w, kObenHoehe);
    Frame1Hintergrund.Move(0, 0, w, kObenHoehe);
    BLeiste.Move(0, 100, 6800, 800);
    const auto bilder = browserBilder();
    const auto zwillinge = browserZwillinge();
    for (int i = 0; i < 6; ++i) {
        bilder[i]->Move(90 + i * 720, 0, 540, 540);
        zwillinge[i]->Move(90 + i * 720, 0, 540, 540);
        BText(i + 1).Move(i * 720, 540, 720, 240);
    }
    Image8.Move(4500, 60, 480, 480);
    Image8b.Move(4500, 60, 480, 480);
    for (ui::Image* i : {&Image9, &Image9b, &Image9c}) {
        i->Move(5160, 60, 480, 480);
    }
    ImageSchloss.Move(5820, 60, 480, 480);
    ImageSchlossB.Move(5820, 60, 480, 480);

    // The right end: end button, analog clock, digital clock and the text buttons.
    Image10.Move(w - 560, 250, 450, 450);
    Image10b.Move(w - 560, 250, 450, 450);
    U0.Move(w - 1560, 50, 900, 900);
    DatumZudevav.Move(w - 3260, 100, 1650, 420);
    Label10.Move(w - 3260, 580, 560, 300);
    Label26.Move(w - 2700, 580, 540, 300);
    Label7.Move(w - 2160, 580, 560, 300);
    // Menu picture and menu switch after the browser bar, then the status picture and the two
    // status lines up to the clock.
    FBild.Move(6900, 230, 540, 540);
    U4.Move(7560, 230, 540, 540);
    U4b.Move(7560, 230, 540, 540);
    LogoDatum.Move(8300, 200, 600, 600);
    const int statusLinks = 9050;
    const int statusBreite = std::max(0, w - 3400 - statusLinks - 500);
    Pfad.Move(statusLinks, 170, statusBreite, 330);
    Datum.Move(statusLinks, 540, statusBreite, 330);
    schatten(Pfad, PfadB);
    schatten(Datum, DatumB);
    iconGefunden.Move(statusLinks + statusBreite + 100, 200, 300, 300);
    ImageRefresh.Move(statusLinks + statusBreite + 100, 560, 300, 300);

    // Address bar, side menu, list pane and entry bar.
    int oben = kObenHoehe;
    cboAddress.Move(menuOffen() ? kMenuBreite : 0, oben, w - (menuOffen() ? kMenuBreite : 0), kAdresseHoehe);
    const int eingabe = Frame3.visible ? kEingabeHoehe : 0;
    FrameMenu.Move(0, oben, kMenuBreite, std::max(0, h - oben - eingabe));
    if (cboAddress.visible) {
        oben += kAdresseHoehe;
    }
    const int links = FrameMenu.visible ? kMenuBreite : 0;
    Listenfenster.Move(links, oben, w - links, std::max(0, h - oben - eingabe));
    Frame3.Move(0, h - kEingabeHoehe, w, kEingabeHoehe);
    SeitenmenuAnordnen();

    // Inside the list pane: the viewer, text editor and link pane fill it; the lists start below
    // the divider, the period pictures take the space above it.
    const int pw = Listenfenster.width;
    const int ph = Listenfenster.height;
    brwWebZudevav.Move(0, 0, pw, ph);
    Texteditor.Move(0, 0, pw, Frame5.visible ? std::max(0, ph - 500) : ph);
    Frame9.Move(0, 0, pw, ph);
    Frame5.Move(0, std::max(0, ph - 500), pw, 500);
    EBearbeiten.Move(100, 40, 420, 420);
    EVorschau.Move(600, 40, 420, 420);
    if (!Linie.visible && Linie.top == 0 && Linie.height == 0) {
        Linie.Move(0, ph / 3, pw, 60);
    }
    Linie.width = pw;
    const int listeOben = Linie.visible ? Linie.top + Linie.height : 0;
    ListView1.Move(0, listeOben, pw, std::max(0, ph - listeOben));
    ListView2.Move(0, listeOben, pw, std::max(0, ph - listeOben));
    fitNoteColumn(ListView1);
    fitNoteColumn(ListView2);
    Bild1.Move(0, 0, pw, Linie.top);
    Bild2.Move(0, 0, pw, Linie.top);
    Heute.Move(0, Linie.top * 2 / 3 - 250, pw, 500);
    schatten(Heute, HeuteB);
    LabelZeile.Move(100, std::max(0, listeOben - 330), pw - 200, 300);

    // Entry bar: Text1 at left 0, top 120, 2000 wide; Text2 900 wide; Text3 takes the rest.
    const int feldOben = 120;
    const int feldHoehe = 360;
    Text1.Move(0, feldOben, 2000, feldHoehe);
    ImageE1.Move(2010, feldOben, 260, 180);
    ImageE1b.Move(2010, feldOben, 260, 180);
    ImageE2.Move(2010, feldOben + 180, 260, 180);
    ImageE2b.Move(2010, feldOben + 180, 260, 180);
    DatumE.Move(2280, feldOben, 220, feldHoehe);
    Text2.Move(2550, feldOben, 900, feldHoehe);
    ImageEUhr.Move(3460, feldOben, 260, 180);
    ImageEUhrB.Move(3460, feldOben, 260, 180);
    ImageEUhr2.Move(3460, feldOben + 180, 260, 180);
    ImageEUhr2B.Move(3460, feldOben + 180, 260, 180);
    UhrE.Move(3730, feldOben, 220, feldHoehe);
    const int rechts = w - 2900;
    Text3.Move(4000, feldOben, std::max(600, rechts - 4000 - 240), feldHoehe);
    NotizE.Move(Text3.right() + 10, feldOben, 220, feldHoehe);
    speichern1.Move(rechts + 100, 60, 500, 500);
    speichern1b.Move(rechts + 100, 60, 500, 500);
    ImageLED.Move(rechts + 620, 60, 200, 200);
    UndoE.Move(rechts + 100, 580, 250, 250);
    RedoE.Move(rechts + 380, 580, 250, 250);
    Schere.Move(rechts + 640, 290, 200, 200);
    allesausschneiden.Move(rechts + 640, 560, 200, 200);
    FrameSuchen.Move(rechts + 850, 40, 1650, 800);
    MSuchen.Move(0, 0, 1650, 300);
    MTextSuchen.Move(0, 320, 1650, 360);
    Frame3Aus.Move(w - 380, 60, 300, 300);
    Frame3AusB.Move(w - 380, 60, 300, 300);
    const int markeOben = feldOben + feldHoehe + 40;
    Datum4.Move(100, markeOben, 450, 300);
    Datum3.Move(750, markeOben, 450, 300);
    Datum2.Move(1300, markeOben, 450, 300);
    LabelClear.Move(1800, markeOben, 200, 300);
    Timer.Move(2550, markeOben, 900, 300);
    jedesJahr.Move(4000, markeOben, 1300, 300);
    Zeitraum1.Move(5400, markeOben, 1000, 300);
    Zeitraum2.Move(6500, markeOben, 900, 300);
    Speicherpfad.Move(7500, markeOben, std::max(0, rechts - 7500), 300);
    Combo1.Move(0, feldOben, 4000, feldHoehe);
    Combo2.Move(2550, feldOben, 1400, feldHoehe);
    Combo3.Move(4000, feldOben, std::max(600, rechts - 4000), feldHoehe);

    // Narrow windows leave out the path label.
    if (w < 10000) {
        Pfad.caption.clear();
        PfadB.caption.clear();
    }
}

}  // namespace zudevav
