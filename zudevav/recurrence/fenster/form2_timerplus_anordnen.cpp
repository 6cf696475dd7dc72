// The Timerplus window's layout on every resize, in twips: the background picture fills the window
// above the status bar; margins are 2 % of its width and height (1.2 % with the setting "Design"
// = 1). Two rows of fields, the pattern row, then the page area with the month scale at the list's
// right edge, and the button row with the count label above it.
#include <algorithm>

#include "common/date_parse.h"
#include "zudevav/recurrence/fenster/form2_timerplus.h"
#include "zudevav/recurrence/question.h"

namespace zudevav::recurrence {

void Form2_Timerplus::Anordnen() {
    constexpr int kStatus = 330;
    const int w = std::max(width.get(), 7000);
    const int h = std::max(height.get(), 5500);
    StatusBar1.Move(0, h - kStatus, w, kStatus);
    Image1.Move(0, 0, w, h - kStatus);
    const bool design = common::leadingNumber(sys_.settings.get(kProduktname, "Optionen", "Design")) == 1;
    const double anteil = design ? 0.012 : 0.02;
    const int mx = static_cast<int>(Image1.width * anteil);
    const int my = static_cast<int>(Image1.height * anteil);

    constexpr int kZeile = 390;
    constexpr int kPfeilB = 240;
    // First row: start date, time, the C label, the period markers, the yearly marker; Image2 right.
    int x = mx;
    int y = my;
    Label1.Move(x, y + 60, 900, 300);
    x += 900;
    Label2.Move(x, y + 60, 420, 300);
    x += 420;
    TextE2(0).Move(x, y, 1500, kZeile);
    const int datumLinks = x;
    x += 1500;
    Label16(1).Move(x, y, kPfeilB, kZeile / 2);
    Label16(0).Move(x, y + kZeile / 2, kPfeilB, kZeile / 2);
    x += kPfeilB + 120;
    TextE2(1).Move(x, y, 900, kZeile);
    x += 900;
    Label16(3).Move(x, y, kPfeilB, kZeile / 2);
    Label16(2).Move(x, y + kZeile / 2, kPfeilB, kZeile / 2);
    x += kPfeilB + 120;
    LabelE8.Move(x, y + 30, 420, 330);
    x += 540;
    Label8(1).Move(x, y - 30, 900, 230);
    Label8(2).Move(x, y + 200, 900, 230);
    x += 900;
    LabelJedesJahr.Move(x, y + 60, 1400, 300);
    Image2.Move(w - mx - 480, y, 480, 480);

    // Second row: the end date under the start date.
    y += kZeile + 90;
    Label6.Move(mx, y + 60, 900, 300);
    Label7.Move(mx + 900, y + 60, 420, 300);
    TextE2(2).Move(datumLinks, y, 1500, kZeile);
    Label16(4).Move(datumLinks + 1500, y, kPfeilB, kZeile / 2);
    Label16(5).Move(datumLinks + 1500, y + kZeile / 2, kPfeilB, kZeile / 2);

    // Pattern help under the end date; the tabs above the right end of the pattern field.
    y += kZeile + 60;
    LabelMuster.Move(mx, y, datumLinks + 1500 - mx, 280);
    LabelFrage.Move(datumLinks + 1500 + 30, y, 300, 280);
    const int tabB = 1250;
    for (int i = 0; i <= 2; ++i) {
        Label5(i).Move(w - mx - (3 - i) * tabB, y, tabB - 30, 280);
    }
    y += 300;
    constexpr int kKnopf = 420;
    constexpr int kSkala = 420;
    const int listenB = w - 2 * mx - kSkala;
    // The pattern field with the example list's button at its right end, left of the month column.
    CommandDatei1(0).Move(mx + listenB - kKnopf, y, kKnopf, kZeile);
    Eingabefeld.Move(mx, y, listenB - kKnopf, kZeile);
    y += kZeile + 60;

    // The page area down to the count label and the buttons.
    const int knopfOben = Image1.height - my - kKnopf;
    const int zaehlerOben = knopfOben - 300;
    const int seitenH = std::max(600, zaehlerOben - 60 - y);
    ListView2.Move(mx, y, listenB, seitenH);
    TextE2(4).Move(mx, y, listenB, seitenH);
    ComboListView1.Move(mx, y, w - 2 * mx, Image1.height - y);
    Picture2Plus.Move(mx, y, listenB, knopfOben + kKnopf - y);
    const int skalaX = mx + listenB;
    Image3(0).Move(skalaX + 60, y - 330, 300, 290);
    for (int i = 1; i <= 12; ++i) {
        Labelskala(i).Move(skalaX + 30, y + (i - 1) * seitenH / 12, kSkala - 30, seitenH / 12);
    }
    Image3(1).Move(skalaX + 60, y + seitenH + 10, 300, 290);
    Pfeilindex.Move(skalaX, Pfeilindex.top, kSkala, 330);
    Pfeilindex.ZOrder(0);
    PfeilPlatzieren();

    Label4.Move(mx, zaehlerOben, w - 2 * mx, 290);
    int bx = mx;
    Command1(0).Move(bx, knopfOben, 1600, kKnopf);
    bx += 1660;
    Command1(1).Move(bx, knopfOben, 520, kKnopf);
    bx += 580;
    Command1(2).Move(bx, knopfOben, 520, kKnopf);
    bx += 580;
    Command1(4).Move(bx, knopfOben, 1300, kKnopf);
    if (ListView2.columns().size() == 13) {
        AlleSpalten();
    }
    if (ComboListView1.columns().size() == 2) {
        ComboListView1.setColumnWidth(0, ComboListView1.width * 2 / 5);
    }
    WochenseiteAnordnen();
}

}  // namespace zudevav::recurrence
