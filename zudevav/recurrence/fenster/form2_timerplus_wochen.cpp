// The week page Picture2Plus of the Timerplus window: the cycle length WochenR, the weekday labels,
// the rows of the cycle (switch and note per week) and "Übernehmen". The rows live in the week-row
// model; the page shows them through a fixed set of row slots (Check1(i), Text1(i)) that the scroll
// bar moves along the rows, so a cycle of many weeks costs no more widgets than four.
#include <algorithm>

#include "common/case_fold.h"
#include "common/utf8.h"
#include "zudevav/recurrence/fenster/form2_timerplus.h"

namespace zudevav::recurrence {

namespace {
constexpr ui::Color kHellgruen = 0xC0FFC0;  // the chosen weekday
constexpr int kLuecke = 75;                 // 5 pixels
const char* const kTage[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
}  // namespace

void Form2_Timerplus::WochenseiteAufbauen() {
    Picture2Plus.visible = false;
    Picture2Plus.picture = "timerplus_hintergrund.svg";
    Picture2Plus.stretch = true;
    // These three go into the week page itself, while the row slots and the scroll bar go into
    // PictureWRahmen below, so they move with that frame.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&WochenR, &PictureWRahmen, &Label3}) {
        c->setContainer(Picture2Plus);
    }
    LabelWTag1.forEach([this](ui::Label& l) { l.setContainer(Picture2Plus); });
    Command2.forEach([this](ui::CommandButton& b) { b.setContainer(Picture2Plus); });
    PictureWRahmen.backColor = ui::kButtonFace;
    PictureWRahmen.stretch = false;
    // Every slot starts hidden; WochenPlaetzeZeigen shows only the slots that have a row to
    // display.
    Check1.forEach([this](ui::CheckBox& c) {
        c.setContainer(PictureWRahmen);
        c.toolTipText = "Wochen-Eintrag   Ein/Ausschalten     (Woche eintragen/kein Eintrag)";
        c.visible = false;
        c.font.bold = true;
    });
    Text1.forEach([this](ui::TextBox& t) {
        t.setContainer(PictureWRahmen);
        t.multiLine = true;
        t.visible = false;
    });
    VScroll1.setContainer(PictureWRahmen);
    VScroll1.visible = false;
    VScroll1.min = 0;
    // A range of 0 to 0 until WochenPlaetzeZeigen sets the maximum from the number of rows.
    VScroll1.max = 0;

    // The text is set before onChange is attached further down, so this initial "4" does not
    // trigger a rebuild of the rows here.
    WochenR.setText("4");
    WochenR.toolTipText =
        "0=Löschen. Anzahl Wochen eingeben (Der erste Wochen-Block (X-Wochen) im Rhythmus. Beispiel 1-2-3-4, "
        "1-2-3-4, ... )";
    WochenR.font.size = 12;
    WochenR.font.bold = true;
    for (int i = 0; i <= 6; ++i) {
        ui::Label& l = LabelWTag1(i);
        l.caption = kTage[i];
        l.alignment = ui::Alignment::Center;
        l.toolTipText = "Einen Wochentag auswählen   (Abstände=1.Woche)";
        l.backColor = kHellgruen;
        // Only label 0 starts opaque, so its kHellgruen background marks it as the chosen weekday
        // until LabelWTag1_Click moves the mark.
        l.backStyle = i == 0 ? ui::BackStyle::Opaque : ui::BackStyle::Transparent;
        l.foreColor = ui::kBlack;
        l.font.size = 11;
        l.font.bold = true;
        // i is captured by value, so each label reports its own index 0 to 6.
        l.onClick = [this, i] { LabelWTag1_Click(i); };
        l.onMouseMove = [this, i](const ui::MouseArgs&) { Hervorheben(&LabelWTag1(i)); };
    }
    Label3.caption = "Alle / 0";
    Label3.backStyle = ui::BackStyle::Opaque;
    Label3.alignment = ui::Alignment::Center;
    Command2(0).caption = "Übernehmen";
    Command2(1).caption = "&Abbrechen";

    WochenR.onChange = [this] { WochenR_Change(); };
    // The row slots are numbered from 1, while the weekday labels and buttons are numbered from 0.
    for (int s = 1; s <= kZeilenPlaetze; ++s) {
        Check1(s).onClick = [this, s] { Check1_Click(s); };
        Text1(s).onChange = [this, s] { Text1_Change(s); };
    }
    // Releasing the left button switches every row on; any other button switches every row off.
    Label3.onMouseUp = [this](const ui::MouseArgs& m) { Label3_MouseUp(m.button); };
    VScroll1.onChange = [this] { VScroll1_Change(); };
    // Both the finished change and the dragging of the thumb scroll the slots, so the list follows
    // the thumb live.
    VScroll1.onScroll = [this] { VScroll1_Change(); };
    for (int i = 0; i <= 1; ++i) {
        Command2(i).onClick = [this, i] { Command2_Click(i); };
    }
}

void Form2_Timerplus::WochenR_Change() {
    PictureWRahmen.visible = false;
    // neuAufbauen reports whether the rows were rebuilt; only then does the view jump back to the
    // first row, otherwise the scroll position is kept.
    const bool neu = wochen_.neuAufbauen(WochenR.text(), TextE2(4).text(), &sys_.dialogs);
    if (neu) {
        ersteZeile_ = 0;
    }
    PictureWRahmen.visible = true;
    // A re-layout follows in every case, and it redraws the slots through WochenPlaetzeZeigen.
    WochenseiteAnordnen();
}

void Form2_Timerplus::LabelWTag1_Click(int i) {
    wochen_.waehleWochentag(i);
    // Label 0's tag keeps the chosen index as text, e.g. "5" after a click on "Fr".
    LabelWTag1(0).tag = std::to_string(i);
    for (int k = 0; k <= 6; ++k) {
        LabelWTag1(k).backStyle = k == i ? ui::BackStyle::Opaque : ui::BackStyle::Transparent;
    }
}

void Form2_Timerplus::Check1_Click(int platz) {
    // Returns while WochenPlaetzeZeigen fills the slots (baut_), so a change event raised by that
    // filling is not written back into the model.
    if (baut_) {
        return;
    }
    // Slot platz shows row ersteZeile_ + platz, the 1-based number in its caption; with
    // ersteZeile_ = 3, slot 1 is row 4.
    const std::size_t zeile = static_cast<std::size_t>(ersteZeile_ + platz);
    wochen_.schalten(zeile, Check1(platz).value() == 1);
    // Redrawn at once, so the note's background switches between the window colour and the row's
    // own colour.
    WochenPlaetzeZeigen();
}

void Form2_Timerplus::Text1_Change(int platz) {
    if (baut_) {
        return;
    }
    ui::TextBox& t = Text1(platz);
    // The length is counted in UTF-8 characters, not bytes. An overlong note is only marked red
    // here and is still stored below.
    if (common::utf8::length(t.text()) > 64000) {
        t.foreColor = ui::kRed;
        t.toolTipText = "Text zu groß. Max. 64000 Zeichen. Tipp: Zweit-Termin";
    } else {
        t.foreColor = ui::kBlack;
        t.toolTipText.clear();
    }
    // The comparison is exact, so once the blank is appended the text no longer matches and this
    // step happens only once.
    if (TextE2(4).text() == "Notizen") {
        TextE2(4).setText("Notizen ");
    }
    wochen_.setNotiz(static_cast<std::size_t>(ersteZeile_ + platz), t.text());
}

void Form2_Timerplus::Label3_MouseUp(int button) {
    wochen_.alleSchalten(button == ui::kLeftButton);
    WochenPlaetzeZeigen();
}

void Form2_Timerplus::VScroll1_Change() {
    // Clamped to 0 through n - 1, and to 0 when there are no rows, so slot 1 always points at an
    // existing row.
    ersteZeile_ = std::clamp(VScroll1.value(), 0, std::max(0, static_cast<int>(wochen_.zeilen().size()) - 1));
    WochenPlaetzeZeigen();
}

void Form2_Timerplus::Command2_Click(int i) {
    if (i == 0) {
        // The input field is left alone when it already names wochen_rhythmus in any case;
        // otherwise its whole text is replaced.
        if (!common::containsIgnoreCase(Eingabefeld.text(), "wochen_rhythmus")) {
            Eingabefeld.setText("Wochen_Rhythmus");
        }
        Picture2Plus.visible = false;
        // The page is hidden before Berechnen runs; "Abbrechen" below only hides it.
        Berechnen();
        return;
    }
    Picture2Plus.visible = false;
}

std::string Form2_Timerplus::Wochen_Rhythmus(std::string_view FAnfangstag, std::string_view FEndetag,
                                             std::string_view FUhrzeit) {
    // With no start day the result is empty and the page stays as it is.
    if (FAnfangstag.empty()) {
        return {};
    }
    std::string zeilen = wochen_.Wochen_Rhythmus(FAnfangstag, FEndetag, FUhrzeit, unterbrechung());
    Picture2Plus.visible = false;
    return zeilen;
}

void Form2_Timerplus::WochenPlaetzeZeigen() {
    const auto& zeilen = wochen_.zeilen();
    const int n = static_cast<int>(zeilen.size());
    // Up to 99 rows, four slots fill the frame; beyond that each slot is 1.2 times the height of
    // WochenR.
    const int zeilenH = n <= 99 ? PictureWRahmen.height / 4 : WochenR.height * 12 / 10;
    // One slot more than fits whole, capped at kZeilenPlaetze. For example, a frame height of 2000
    // gives a slot height of 500 and 2000 / 500 + 1 = 5 slots.
    const int sichtbar = zeilenH > 0 ? std::min(kZeilenPlaetze, PictureWRahmen.height / zeilenH + 1) : 0;
    // The scroll bar appears from five rows on, and the notes then give up 255 units of width for
    // it.
    const bool leiste = n >= 5;
    const int leisteB = leiste ? 255 : 0;
    const int checkB = WochenR.width;
    baut_ = true;
    for (int s = 1; s <= kZeilenPlaetze; ++s) {
        const int zeile = ersteZeile_ + s;  // 1-based row
        // A slot stays hidden when its row lies past the last row or the slot lies past the
        // visible count.
        const bool da = zeile <= n && s <= sichtbar;
        Check1(s).visible = da;
        Text1(s).visible = da;
        if (!da) {
            continue;
        }
        const WochenZeile& z = zeilen[static_cast<std::size_t>(zeile - 1)];
        const int oben = (s - 1) * zeilenH;
        Check1(s).Move(0, oben, checkB, zeilenH);
        Check1(s).caption = std::to_string(zeile) + ". Woche";
        Check1(s).setValue(z.an ? 1 : 0);
        // The note keeps a width of at least 300 even in a narrow frame.
        Text1(s).Move(checkB, oben, std::max(300, PictureWRahmen.width - checkB - leisteB), zeilenH);
        // Only a differing note is written, so a slot that already shows it is left untouched.
        if (Text1(s).text() != z.notiz) {
            Text1(s).setText(z.notiz);
        }
        // A switched-off row shows its own colour z.farbe behind the note.
        Text1(s).backColor = z.an ? ui::kWindowBackground : static_cast<ui::Color>(z.farbe);
    }
    baut_ = false;
    VScroll1.visible = leiste;
    if (leiste) {
        VScroll1.Move(PictureWRahmen.width - leisteB, 0, leisteB, PictureWRahmen.height);
        // The maximum n - 1 matches the clamp in VScroll1_Change, so the thumb can bring the last
        // row to slot 1.
        VScroll1.max = std::max(0, n - 1);
        VScroll1.smallChange = 1;
        // A page step moves one slot less than is visible, so one row stays in view across the
        // jump.
        VScroll1.largeChange = std::max(1, sichtbar - 1);
    }
}

void Form2_Timerplus::WochenseiteAnordnen() {
    const int w = Picture2Plus.width;
    const int h = Picture2Plus.height;
    // Before the page has a size there is nothing to lay out, and the slots keep their old places.
    if (w <= 0 || h <= 0) {
        return;
    }
    // The left column is a quarter of the width but at most 1500. With w = 6000 it is 1500, each
    // weekday label gets (6000 - 1500) / 7 = 642, and 15 of that is left as a gap.
    const int checkB = std::min(1500, w / 4);
    WochenR.Move(0, 0, checkB, 400);
    const int tagB = (w - checkB) / 7;
    for (int i = 0; i <= 6; ++i) {
        LabelWTag1(i).Move(checkB + i * tagB, 0, tagB - 15, 400);
    }
    constexpr int kKnopf = 420;
    const int knopfOben = h - kKnopf;
    // The frame fills the height between the top row and the buttons, less a gap of kLuecke on
    // each side, but is never lower than 400.
    PictureWRahmen.Move(0, WochenR.bottom() + kLuecke, w,
                        std::max(400, knopfOben - kLuecke - WochenR.bottom() - kLuecke));
    const int notizB = w - checkB;
    Label3.Move(0, knopfOben, checkB, kKnopf);
    Command2(0).Move(checkB, knopfOben, notizB / 2, kKnopf);
    Command2(1).Move(checkB + notizB / 2, knopfOben, notizB / 2, kKnopf);
    // The slots are placed last because their height derives from the frame's new height.
    WochenPlaetzeZeigen();
}

}  // namespace zudevav::recurrence
