/*
 * Builds the sorting-out dialog in code and wires its events. The constructor lays out one marker
 * image and one label per entry of kAussortierenGruppen. A click on either goes through
 * Aussortieren_Click to AussortierenSchere, which asks the main window's schneiden callback to cut
 * the group and shows the status text it returns. Refresh calls neuEinlesen and blanks the markers
 * with MarkerLeeren, and the close button plays a sound and unloads the form. Every callback is
 * checked before it is called, so the dialog still works with none of them set.
 */
#include "zudevav/mainwindow/dialog_aussortieren.h"

#include "zudevav/lists/row_marking.h"

namespace zudevav {

namespace {
constexpr ui::Color kDunkelblau = 0x800000;
// Layout sizes in the form's units: each group row is 300 high and starts 330 below the previous
// one, with the first at 450.
constexpr int kBreite = 4200;
constexpr int kZeilenAnfang = 450;
constexpr int kZeilenAbstand = 330;
constexpr int kZeilenHoehe = 300;
const char* const kSchere = "schere.svg";
const char* const kLeer = "zeile_leer.svg";
const std::string kAusschneiden = "Ausschneiden";
}  // namespace

// zeile is the control index in A01 and Aussortieren, and gruppe is the value handed to schneiden.
// Array order is screen order, so row 15 sits between 11 and 13, and rows 13 and 14 cut icons 16
// and 17.
const std::array<AussortierenGruppe, 14> kAussortierenGruppen = {{
    {2, kNotizMitRaute, "Feiertage mit #", "Feiertage (#)"},
    {3, kIconYearly, "Geburtstage u.a. mit *", "Geburtstage u.a. (*)"},
    {4, kIconYearlyPast, "Geburtstage u.a. mit *", "Geburtstage u.a. (*), vorbei"},
    {5, kIconToday, "aktuelle Einträge von heute", "Einträge von heute"},
    {6, kIconPast, "alte Termine", "Alte Termine"},
    {7, kIconFuture, "kommende Termine. Die Termin oder Frist  noch nicht abgelaufen.", "Kommende Termine"},
    {8, kIconNew, "neu gemachter Eintrag", "Neue Einträge"},
    {9, kIconAdvent, "1 bis 4 Advent vor Weihnachten", "Advent"},
    {10, kIconHoliday, "kommende Feiertage (Besinnen, gedenken, in Erinnerung halten)", "Kommende Feiertage"},
    {11, kIconNoTime, "Mindestens Datum und Uhrzeit fehlen oder werden nicht erkannt. ", "Ohne Datum oder Uhrzeit"},
    {15, kIconTimer, "Mindestens Datum und Uhrzeit fehlen oder werden nicht erkannt. ", "Wochen-Timer"},
    {13, kIconPeriod, "Zukünftige Zeiträume mit Anfang{ und }Ende", "Kommende Zeiträume"},
    {14, kIconPeriodPast, "Vergangene Zeiträume mit Anfang{ und }Ende", "Vergangene Zeiträume"},
    {18, kIconMedical, "Vergangene Zeiträume mit Anfang{ und }Ende", "Arzttermine"},
}};

DialogAussortieren::DialogAussortieren() : ui::Form("DialogAussortieren") {
    caption = "Aussortieren";
    backColor = kDunkelblau;
    // A small tool window: no task-bar entry, no minimise or maximise buttons.
    showInTaskbar = false;
    width = kBreite;
    // The height covers the rows plus room for the refresh button, status labels and border: 450 +
    // 14 × 330 + 900 = 5970.
    height = kZeilenAnfang + static_cast<int>(kAussortierenGruppen.size()) * kZeilenAbstand + 900;
    keyPreview = true;

    HintergrundAussortieren.stretch = true;
    Image1.picture = "menu_hintergrund.svg";
    Image1.stretch = true;
    // Index 0 is never shown; its picture is the blank that MarkerLeeren copies to every marker.
    A01(0).picture = kLeer;
    A01(0).visible = false;
    int top = kZeilenAnfang;
    for (const AussortierenGruppe& g : kAussortierenGruppen) {
        ui::Image& marker = A01(g.zeile);
        marker.Move(150, top, kZeilenHoehe, kZeilenHoehe);
        marker.stretch = true;
        marker.picture = kLeer;
        ui::Label& zeile = Aussortieren(g.zeile);
        zeile.Move(550, top, kBreite - 700, kZeilenHoehe);
        zeile.caption = g.text;
        zeile.toolTipText = g.toolTip;
        zeile.foreColor = ui::kWhite;
        zeile.backStyle = ui::BackStyle::Transparent;
        zeile.font.size = 10;
        zeile.font.bold = true;
        // The row index is copied into each handler, so every label and marker keeps its own row.
        const int i = g.zeile;
        zeile.onClick = [this, i] { Aussortieren_Click(i); };
        marker.onClick = [this, i] { Aussortieren_Click(i); };
        top += kZeilenAbstand;
    }
    // After the loop top is 450 + 14 × 330 = 5070, so the refresh button and the labels sit at
    // 5130.
    const int unten = top + 60;
    AussortierenRefresh.Move(150, unten, 360, 360);
    AussortierenRefresh.picture = "neu_laden.svg";
    AussortierenRefresh.stretch = true;
    AussortierenRefresh.toolTipText = "neu einlesen (Refresh)";
    for (ui::Label* l : {&Label1, &Label1b}) {
        l->foreColor = ui::kYellow;
        l->backStyle = ui::BackStyle::Transparent;
        l->visible = false;
    }
    Label1.caption = kAusschneiden;
    Label1.Move(600, unten, kBreite - 700, 300);
    Label1b.caption = "Liste danach speichern";
    Label1b.Move(600, unten + 300, kBreite - 700, 300);
    FrameAus.Move(kBreite - 480, 60, 360, 360);
    FrameAus.picture = "ausblenden.svg";
    FrameAus.stretch = true;
    FrameAusB.picture = "ausblenden_hell.svg";
    FrameAusB.stretch = true;
    FrameAusB.toolTipText = "Ausblenden";
    FrameAusB.visible = false;

    onLoad = [this] { Form_Load(); };
    AussortierenRefresh.onClick = [this] { AussortierenRefresh_Click(); };
    FrameAus.onClick = [this] { FrameAusB_Click(); };
    FrameAusB.onClick = [this] { FrameAusB_Click(); };
    // FrameAusB lies over FrameAus (it is placed there in Form_Load), so hovering the close button
    // shows the highlighted twin, and moving over either background or the form hides it again.
    FrameAus.onMouseMove = [this](const ui::MouseArgs&) { FrameAusB.visible = true; };
    for (ui::Image* hintergrund : {&HintergrundAussortieren, &Image1}) {
        hintergrund->onMouseMove = [this](const ui::MouseArgs&) { FrameAusB.visible = false; };
    }
    onMouseMove = [this](const ui::MouseArgs&) { FrameAusB.visible = false; };
    // Esc stops a cut that runs (the main window's cancel flag).
    onKeyUp = [this](int& keyCode, int) {
        if (keyCode == ui::key::Escape && abbrechen) {
            abbrechen();
        }
    };
}

void DialogAussortieren::Form_Load() {
    // The background picture fills the dialog but for a strip at the right and the bottom; the
    // second background covers it all; the highlighted close button lies on the plain one.
    Image1.Move(0, 0, width - 100, height - 400);
    HintergrundAussortieren.Move(0, 0, width, height);
    FrameAusB.Move(FrameAus.left, FrameAus.top, FrameAus.width, FrameAus.height);
    // MarkerLeeren hides only Label1, so Label1b is hidden here on its own.
    MarkerLeeren();
    Label1b.visible = false;
}

void DialogAussortieren::Aussortieren_Click(int zeile) {
    for (const AussortierenGruppe& g : kAussortierenGruppen) {
        if (g.zeile == zeile) {
            // The scissors show as soon as the row is chosen, even if schneiden later returns
            // nothing.
            A01(zeile).toolTipText = kAusschneiden;
            A01(zeile).picture = kSchere;
            gruppe = g.gruppe;
            AussortierenSchere();
            return;
        }
    }
}

void DialogAussortieren::AussortierenSchere() {
    if (!schneiden) {
        return;
    }
    const std::optional<std::string> text = schneiden(gruppe);
    // nullopt (the list is not shown or the cut was stopped) leaves the status labels as they
    // were.
    if (!text) {
        return;
    }
    Label1.caption = *text;
    Label1.visible = true;
    Label1b.visible = true;
}

void DialogAussortieren::AussortierenRefresh_Click() {
    // The hourglass shows while neuEinlesen reads the list; the markers are blanked afterwards
    // because the cut rows are back.
    mousePointer = ui::kHourglassPointer;
    Label1.visible = false;
    if (neuEinlesen) {
        neuEinlesen();
    }
    MarkerLeeren();
    mousePointer = ui::kDefaultPointer;
}

void DialogAussortieren::FrameAusB_Click() {
    if (playClip) {
        playClip(4);
    }
    Unload();
}

void DialogAussortieren::MarkerLeeren() {
    for (const AussortierenGruppe& g : kAussortierenGruppen) {
        A01(g.zeile).picture = A01(0).picture.get();
        A01(g.zeile).toolTipText.clear();
    }
    Label1.visible = false;
}

}  // namespace zudevav
