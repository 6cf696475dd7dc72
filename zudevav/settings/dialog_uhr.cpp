/*
 * Runs the dialog that sets the computer's time of day and date. The constructor sets captions,
 * fonts and fixed tops and pairs each button image with a bright twin whose click does the work.
 * Form_Load fills both fields from the clock and calls Anordnen, which derives the lefts, shadows
 * and twin positions. Timer1 then keeps the clock line current. The steppers only edit the field
 * texts. The apply buttons first store the current system time or date in the field's tool tip and
 * then set the clock through stellen, and the undo buttons set it back from that tool tip.
 */
#include "zudevav/settings/dialog_uhr.h"

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"

namespace zudevav {

namespace {
// Shadow offset: 30 to the left and 30 down.
constexpr int kSchatten = 30;
// 86400 seconds, the modulus UhrSchritt uses to wrap within a day.
constexpr int kTagSekunden = 24 * 3600;
const char* const kUhrTipp = "Uhrzeit korrigieren Stunde:Minute:Sekunde";

// Sets caption, tool tip and look together; the fonts set here are later copied to the shadows by
// schatten.
void beschriften(ui::Label& l, const std::string& text, const char* tipp, ui::Color farbe, int groesse) {
    l.caption = text;
    l.toolTipText = tipp;
    l.foreColor = farbe;
    l.backStyle = ui::BackStyle::Transparent;
    l.font.size = groesse;
    l.font.bold = true;
}

// The shadow takes the label's current position, caption and font. It must therefore run after the
// label has been placed and captioned, which is why Anordnen calls it.
void schatten(const ui::Label& label, ui::Label& shadow) {
    shadow.Move(label.left - kSchatten, label.top + kSchatten, label.width, label.height);
    shadow.caption = label.caption;
    shadow.foreColor = ui::kBlack;
    shadow.backStyle = ui::BackStyle::Transparent;
    shadow.font.size = label.font.size;
    shadow.font.bold = label.font.bold;
}
}  // namespace

DialogUhr::DialogUhr(platform::Services& sys) : ui::Form("DialogUhr"), sys_(sys) {
    caption = "Einstellen";
    width = 5955;
    height = 4110;
    backColor = ui::kHighlight;
    showInTaskbar = false;

    Image1.picture = "menu_hintergrund.svg";
    Image1.stretch = true;
    // Both fields share size and left, and their tops are then set apart: 720 for the time and
    // 1728 for the date.
    for (ui::TextBox* t : {&Text1, &Text2}) {
        t->font.size = 12;
        t->font.bold = true;
        t->Move(300, 0, 1500, 400);
    }
    Text1.top = 720;
    Text2.top = 1728;
    beschriften(CUhr, "", "", ui::kYellow, 12);
    CUhr.Move(300, 2880, 5400, 360);
    beschriften(MDatum2, "Mo", kUhrTipp, ui::kWhite, 9);
    MDatum2.Move(300, 2190, 500, 300);
    beschriften(MDatum3, "Jan", kUhrTipp, ui::kWhite, 9);
    MDatum3.Move(800, 2190, 600, 300);
    beschriften(MUhr, "Uhr", kUhrTipp, ui::kWhite, 10);
    MUhr.Move(300, 420, 1500, 300);
    beschriften(MDatum, "Datum", "Datum korrigieren Tag.Monat.Jahr", ui::kWhite, 10);
    MDatum.Move(300, 1428, 1500, 300);
    beschriften(MTitel, "aktuelle Computeruhr", "Zentrale Systemuhr im Computer.", ui::kYellow, 12);
    MTitel.Move(300, 3285, 3000, 360);
    beschriften(Label1, "Ändern", "Zeiteinstellung ändern", ui::kWhite, 8);
    beschriften(LabelOK, "Speichern", "Zeiteinstellung speichern", ui::kWhite, 8);
    beschriften(LabelRueck, "Rückgängig", "Zeiteinstellung rückgängig machen", ui::kWhite, 8);

    struct Knopf {
        ui::Image& plain;
        ui::Image& twin;
        const char* bild;
        const char* hell;
        const char* tipp;
        int top;
        int height;
    };
    const Knopf knoepfe[] = {
        {UhrLinks, UhrLinksB, "stepper_zurueck.svg", "stepper_zurueck_hell.svg", "1 Minute rückwärts", 570, 480},
        {UhrRechts, UhrRechtsB, "stepper_vor.svg", "stepper_vor_hell.svg", "1 Minute vorwärts", 570, 480},
        {UhrOK, UhrOKB, "speichern.svg", "speichern_hell.svg", "neue Uhrzeit übernehmen", 600, 450},
        {CUndo, CUndoB, "rueckgaengig.svg", "rueckgaengig.svg", "Rückgängig machen (undo)", 600, 450},
        {DatumLinks, DatumLinksB, "stepper_zurueck.svg", "stepper_zurueck_hell.svg", "1 Tag rückwärts", 1485, 480},
        {DatumRechts, DatumRechtsB, "stepper_vor.svg", "stepper_vor_hell.svg", "1 Tag vorwärts", 1485, 480},
        {DatumOK, DatumOKB, "speichern.svg", "speichern_hell.svg", "neues Datum übernehmen", 1515, 450},
        {CUndo2, CUndo2B, "rueckgaengig.svg", "rueckgaengig.svg", "Rückgängig machen (undo)", 1515, 450},
        {CAbbrechen, CAbbrechenB, "abbrechen.svg", "abbrechen_hell.svg", "Abbrechen und Fenster schließen.", 3210, 450},
    };
    // Only tops and heights are fixed here; each left is 0 until Anordnen computes it.
    for (const Knopf& k : knoepfe) {
        k.plain.picture = k.bild;
        k.plain.stretch = true;
        k.plain.Move(0, k.top, 480, k.height);
        k.twin.picture = k.hell;
        k.twin.stretch = true;
        k.twin.toolTipText = k.tipp;
        ui::Image* plain = &k.plain;
        ui::Image* twin = &k.twin;
        k.plain.onMouseMove = [this, plain, twin](const ui::MouseArgs&) { Hervorheben(*plain, *twin); };
        // A click on the plain image (before the pointer made the twin appear) acts as the twin.
        k.plain.onClick = [twin] { twin->click(); };
    }
    UhrLinksB.onClick = [this] { UhrSchritt(-1); };
    UhrRechtsB.onClick = [this] { UhrSchritt(1); };
    UhrOKB.onClick = [this] { UhrOKB_Click(); };
    CUndoB.onClick = [this] { CUndoB_Click(); };
    DatumLinksB.onClick = [this] { DatumSchritt(-1); };
    DatumRechtsB.onClick = [this] { DatumSchritt(1); };
    DatumOKB.onClick = [this] { DatumOKB_Click(); };
    CUndo2B.onClick = [this] { CUndo2B_Click(); };
    CAbbrechenB.onClick = [this] { CAbbrechenB_Click(); };
    Text2.onChange = [this] { Text2_Change(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Image1.onMouseMove = [this](const ui::MouseArgs&) { HervorhebungAufheben(); };
    onMouseMove = [this](const ui::MouseArgs&) { HervorhebungAufheben(); };
    onLoad = [this] { Form_Load(); };
}

void DialogUhr::Anordnen() {
    // 1. The background picture, short of the right and bottom edges.
    Image1.Move(0, 0, width - 100, height - 400);
    // 4. The time row left to right; 5. the date row takes the same lefts.
    Text1.left = 300;
    // With Text1 at 300 and 1500 wide, the lefts come out as UhrLinks 1800, UhrRechts 2270, UhrOK
    // 2750 and CUndo 3220. Each -10 makes neighbouring buttons overlap slightly.
    UhrLinks.left = Text1.left + Text1.width;
    UhrRechts.left = UhrLinks.left + UhrLinks.width - 10;
    UhrOK.left = UhrRechts.left + UhrRechts.width;
    CUndo.left = UhrOK.left + UhrOK.width - 10;
    Text2.left = Text1.left;
    DatumLinks.left = UhrLinks.left;
    DatumRechts.left = UhrRechts.left;
    DatumOK.left = UhrOK.left;
    CUndo2.left = CUndo.left;
    // 6. The close button right-aligned with the undo buttons.
    CAbbrechen.left = CUndo.left + CUndo.width - CAbbrechen.width;
    // The column headings over the steppers, the apply and the undo buttons.
    Label1.Move(UhrLinks.left, 315, 1000, 240);
    LabelOK.Move(UhrOK.left - 150, 315, 800, 240);
    LabelRueck.Move(CUndo.left - 50, 315, 1000, 240);
    // 8. Shadows and twins.
    schatten(MUhr, MUhrB);
    schatten(MDatum, MDatumB);
    schatten(MTitel, MTitelB);
    // CUhr is still empty at this point during Form_Load, so its shadow gets the text only from
    // the Timer1_Timer call that follows.
    schatten(CUhr, CUhrB);
    MUhrB.toolTipText = "Heute";
    MDatumB.toolTipText = "Heute";
    for (auto [plain, twin] : {std::pair{&UhrLinks, &UhrLinksB},
                               {&UhrRechts, &UhrRechtsB},
                               {&UhrOK, &UhrOKB},
                               {&CUndo, &CUndoB},
                               {&DatumLinks, &DatumLinksB},
                               {&DatumRechts, &DatumRechtsB},
                               {&DatumOK, &DatumOKB},
                               {&CUndo2, &CUndo2B},
                               {&CAbbrechen, &CAbbrechenB}}) {
        // Twins are copied from the finished plain positions, so this step must stay after all the
        // lefts above.
        twin->Move(plain->left, plain->top, plain->width, plain->height);
    }
}

void DialogUhr::Form_Load() {
    const common::DateTime jetzt = sys_.clock.now();
    Text1.setText(common::formatHhNnSs(jetzt.time));
    Text2.setText(common::formatDdMmYyyy(jetzt.date));
    // The caret goes to the end of the time text.
    Text1.selStart = static_cast<int>(Text1.text().size());
    // Clearing both tool tips empties the undo memory, so undo has nothing to restore before the
    // first apply.
    Text1.toolTipText.clear();
    Text2.toolTipText.clear();
    DatumLabels();
    Anordnen();
    HervorhebungAufheben();
    // One tick right away fills the clock line and its shadow before the timer fires for the first
    // time.
    Timer1_Timer();
}

void DialogUhr::Timer1_Timer() {
    const common::DateTime jetzt = sys_.clock.now();
    const std::string zeile = common::formatLongDate(jetzt.date) + "   " + common::formatHhNnSs(jetzt.time);
    // When the text has not changed, both captions are left alone and no redraw is triggered.
    if (zeile == CUhr.caption.get()) {
        return;
    }
    CUhr.caption = zeile;
    CUhrB.caption = zeile;
}

void DialogUhr::UhrSchritt(int sign) {
    // Text that does not parse as a time leaves the field unchanged.
    const auto t = common::parseTime(Text1.text());
    if (!t) {
        return;
    }
    // Across midnight the time wraps within the day: 23:59:10 + 1 minute is 00:00:10.
    const int s = ((t->secondsOfDay() + sign * 60) % kTagSekunden + kTagSekunden) % kTagSekunden;
    Text1.setText(common::formatHhNnSs(common::Time{s / 3600, s / 60 % 60, s % 60}));
    // Position 5 puts the caret right after the minutes of an hh:nn:ss text.
    Text1.selStart = 5;
    Text1.selLength = 0;
}

void DialogUhr::DatumSchritt(int sign) {
    const auto d = common::parseDate(Text2.text());
    if (!d) {
        return;
    }
    // Invalid text or a result that addDays makes invalid is ignored, and the field keeps its old
    // date.
    const common::Date neu = common::addDays(*d, sign);
    if (!common::isValidDate(neu)) {
        return;
    }
    Text2.setText(common::formatDdMmYyyy(neu));
    Text2.SetFocus();
    // The caret goes after the two day digits.
    Text2.selStart = 2;
    Text2.selLength = 0;
    DatumLabels();
}

void DialogUhr::DatumLabels() {
    // A text that is no date leaves both labels empty.
    const auto d = common::parseDate(Text2.text());
    MDatum2.caption = d ? common::formatDdd(*d) : std::string();
    MDatum3.caption = d ? common::formatMmm(*d) : std::string();
}

void DialogUhr::Text2_Change() {
    DatumLabels();
}

void DialogUhr::stellen(const common::DateTime& wann) {
    const common::Status s = sys_.systemClock.setLocalDateTime(wann);
    // A refusal is reported only if the main window has set meldung; otherwise it is silent.
    if (!s && meldung) {
        meldung(kUhrNichtGestellt);
    }
    // Rereading the clock at once makes the clock line show whether the change took effect.
    Timer1_Timer();
}

void DialogUhr::UhrOKB_Click() {
    const common::DateTime jetzt = sys_.clock.now();
    // The current system time is saved as the undo memory before anything is set, even when the
    // field then fails to parse.
    Text1.toolTipText = common::formatHhNnSs(jetzt.time);
    if (const auto t = common::parseTime(Text1.text())) {
        // Only the time changes; the date is taken from the clock at this moment.
        stellen(common::DateTime{jetzt.date, *t});
    }
}

void DialogUhr::DatumOKB_Click() {
    const common::DateTime jetzt = sys_.clock.now();
    Text2.toolTipText = common::formatDdMmYyyy(jetzt.date);
    if (const auto d = common::parseDate(Text2.text())) {
        // The date changes while the time of day is kept as it is right now.
        stellen(common::DateTime{*d, jetzt.time});
    }
}

void DialogUhr::CUndoB_Click() {
    // The memory stays: a second undo sets the same time again.
    const auto t = common::parseTime(Text1.toolTipText.get());
    if (!t) {
        return;
    }
    // The remembered time is applied to today, and the field is set to show it.
    stellen(common::DateTime{sys_.clock.today(), *t});
    Text1.setText(common::formatHhNnSs(*t));
}

void DialogUhr::CUndo2B_Click() {
    const auto d = common::parseDate(Text2.toolTipText.get());
    if (!d) {
        return;
    }
    // The remembered date is applied with the current time of day.
    stellen(common::DateTime{*d, sys_.clock.now().time});
    Text2.setText(common::formatDdMmYyyy(*d));
}

void DialogUhr::CAbbrechenB_Click() {
    // The sound is played only if the main window has given a playClip.
    if (playClip) {
        playClip(4);
    }
    Unload();
}

void DialogUhr::HervorhebungAufheben() {
    for (ui::Image* p :
         {&UhrLinks, &UhrRechts, &UhrOK, &CUndo, &DatumLinks, &DatumRechts, &DatumOK, &CUndo2, &CAbbrechen}) {
        p->visible = true;
    }
    for (ui::Image* t :
         {&UhrLinksB, &UhrRechtsB, &UhrOKB, &CUndoB, &DatumLinksB, &DatumRechtsB, &DatumOKB, &CUndo2B, &CAbbrechenB}) {
        t->visible = false;
    }
}

// The plain image is not used; only the twin's visibility decides.
void DialogUhr::Hervorheben(ui::Image&, ui::Image& twin) {
    if (twin.visible) {
        return;
    }
    HervorhebungAufheben();
    twin.visible = true;
}

}  // namespace zudevav
