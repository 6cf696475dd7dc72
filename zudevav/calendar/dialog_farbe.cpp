/*
 * Builds and runs the colour dialog: the constructor styles the controls and wires each click,
 * slider, text and key event to the handlers below, then lays them out and shows the stored
 * year/month choice. All colour editing goes through FarbeSetzen, which writes the current colour
 * into the sliders, number fields, sample, hex code and the active role's Farbcode, with setzt_
 * raised so the change events this causes do nothing. The edited farben stays in memory until
 * OKB_Click writes it with FarbenSpeichern and asks the main window to rebuild. Each of the
 * callbacks kalenderAktualisieren, monatsauswahlVerbergen, playClip and betrachtergroesse is
 * checked before use, so the dialog also works with them unset.
 */
#include "zudevav/calendar/dialog_farbe.h"

#include <algorithm>
#include <charconv>

#include "common/file_exists.h"
#include "zudevav/calendar/einstellungen.h"

namespace zudevav {

namespace {
constexpr ui::Color kDunkelblau = ui::rgb(31, 11, 143);
constexpr int kBreite = 7200;
constexpr int kHoehe = 6150;
constexpr int kZeile = 360;
// Marks the active role in its L label, and stands in L(7) beside Standard at all times.
const char* const kMarker = "»";
const char* const kMenuBild = "menu_hintergrund.svg";
const char* const kBildFilter = "Bilder (*.jpg;*.bmp;*wmf)|*.jpg;*bmp;*.wmf|Alle Dateien (*.*)|*.*|";

ui::Color farbeVon(const Rgb& c) {
    return ui::rgb(c.r, c.g, c.b);
}

// Gives a label the look used on the dark blue background: bold white text with no background of
// its own, 10 points unless another size is given.
void weisseSchrift(ui::Label& l, int groesse = 10) {
    l.foreColor = ui::kWhite;
    l.backStyle = ui::BackStyle::Transparent;
    l.font.size = groesse;
    l.font.bold = true;
}
}  // namespace

DialogFarbe::DialogFarbe(platform::Services& sys, BildWerkzeug* werkzeug)
    : ui::Form("DialogFarbe"), sys_(sys), werkzeug_(werkzeug) {
    caption = "Farbe auswählen";
    backColor = kDunkelblau;
    showInTaskbar = false;
    width = kBreite;
    height = kHoehe;
    keyPreview = true;
    // The dialog starts with the standard colours until FarbenLaden reads farben.txt.
    farben = StandardFarben();

    Hintergrund.picture = kMenuBild;
    Hintergrund.stretch = true;
    // Each role n (1 to 6) has three clickable parts: its name FText(n), its marker L(n) and its
    // colour Swatch(n). All three select role i = n - 1, so role 0 sits in row 1.
    for (std::size_t i = 0; i < kFarbrollen; ++i) {
        const int n = static_cast<int>(i) + 1;
        FText(n).caption = kRollenNamen[i];
        weisseSchrift(FText(n));
        weisseSchrift(L(n), 12);
        Swatch(n).border = true;
        FText(n).onClick = [this, i] { RolleWaehlen(i); };
        L(n).onClick = [this, i] { RolleWaehlen(i); };
        Swatch(n).onClick = [this, i] { RolleWaehlen(i); };
    }
    // L(7) is not a role marker: it always shows the marker and, like MStandard, resets the
    // colours.
    weisseSchrift(L(7), 12);
    L(7).caption = kMarker;
    L(7).toolTipText = "Farben zurück setzen";
    L(7).onClick = [this] { MStandard_Click(); };
    MStandard.caption = "Standard";
    MStandard.toolTipText = "Standardfarben";
    weisseSchrift(MStandard);
    MStandard.onClick = [this] { MStandard_Click(); };

    Farbprobe.border = true;
    Text4.toolTipText = "html-Farbcode";
    Text4.locked = true;
    Text4.font.size = 11;
    Text4.font.bold = true;
    Text4.alignment = ui::Alignment::Center;
    BildSeite.toolTipText = "Hintergrund Seitenbild einfügen";
    BildSeite.picture = kMenuBild;
    BildSeite.stretch = true;
    BildSeite.visible = false;
    BildSeite.onClick = [this] { BildSeite_Click(); };
    Bildaus.caption = "Bild ausschalten";
    Bildaus.toolTipText = "Bild ausschalten";
    weisseSchrift(Bildaus, 8);
    Bildaus.visible = false;
    Bildaus.onClick = [this] { Bildaus_Click(); };

    const char* kanalNamen[4] = {"Rot", "Grün", "Blau", "Helligkeit"};
    ui::ScrollBar* regler[4] = {&HScroll1, &HScroll2, &HScroll3, &HScroll4};
    // All four sliders run from 0 to 255, with a step of 1 per arrow and 16 per page, so HScroll4
    // uses the same scale as the brightness value V.
    for (int k = 0; k < 4; ++k) {
        Kanal(k + 1).caption = kanalNamen[k];
        weisseSchrift(Kanal(k + 1), 9);
        regler[k]->min = 0;
        regler[k]->max = 255;
        regler[k]->smallChange = 1;
        regler[k]->largeChange = 16;
    }
    HScroll4.toolTipText = "Helligkeit";
    HScroll1.onChange = [this] { HScroll_Change(0); };
    HScroll2.onChange = [this] { HScroll_Change(1); };
    HScroll3.onChange = [this] { HScroll_Change(2); };
    HScroll4.onChange = [this] { HScroll4_Change(); };
    // onScroll gets the same handler as onChange, so scroll events update the colour the same way
    // change events do.
    HScroll1.onScroll = HScroll1.onChange;
    HScroll2.onScroll = HScroll2.onChange;
    HScroll3.onScroll = HScroll3.onChange;
    HScroll4.onScroll = HScroll4.onChange;
    Text1.onChange = [this] { Text_Change(0); };
    Text2.onChange = [this] { Text_Change(1); };
    Text3.onChange = [this] { Text_Change(2); };
    // Three characters are enough for 255. Text_Change still clamps whatever is typed.
    for (ui::TextBox* t : {&Text1, &Text2, &Text3}) {
        t->maxLength = 3;
        t->alignment = ui::Alignment::Right;
    }

    // Preset F(i) shows kVorgabefarben[i - 1] and applies it on click. F_Click takes the 1-based
    // index.
    for (int i = 1; i <= 9; ++i) {
        const Vorgabefarbe& v = kVorgabefarben[static_cast<std::size_t>(i - 1)];
        F(i).toolTipText = v.toolTip;
        F(i).backColor = farbeVon(v.farbe);
        F(i).border = true;
        F(i).onClick = [this, i] { F_Click(i); };
    }
    LabelJahrMonat.toolTipText = "Kalenderjahr oder nur Kalendermonat anzeigen?";
    weisseSchrift(LabelJahrMonat);
    LabelJahrMonat.onClick = [this] { LabelJahrMonat_Click(); };
    OKB.caption = "Kalender aktualisieren";
    OKB.toolTipText = "Kalender aktualisieren";
    OKB.onClick = [this] { OKB_Click(); };
    FrameAus.picture = "ausblenden.svg";
    FrameAus.stretch = true;
    FrameAusB.picture = "ausblenden_hell.svg";
    FrameAusB.stretch = true;
    FrameAusB.toolTipText = "Ausblenden";
    FrameAusB.visible = false;
    // Hovering over the close image shows its bright version FrameAusB on top. Moving over the
    // background picture or the bare form hides it again, and both images close the dialog.
    FrameAus.onMouseMove = [this](const ui::MouseArgs&) { FrameAusB.visible = true; };
    FrameAus.onClick = [this] { FrameAusB_Click(); };
    FrameAusB.onClick = [this] { FrameAusB_Click(); };
    Hintergrund.onMouseMove = [this](const ui::MouseArgs&) { FrameAusB.visible = false; };
    onMouseMove = [this](const ui::MouseArgs&) { FrameAusB.visible = false; };

    // The picture menu: the fourteen pictures, a picture file, and closing the menu.
    for (std::size_t i = 0; i < kHintergrundbilder; ++i) {
        // The resource pictures pass their index to BildWaehlen. After them come the picture file
        // entry and a last entry with no action.
        mnuBild.addItem(Hintergrundbilder()[i].menu, [this, i] { BildWaehlen(i); });
    }
    mnuBild.addItem(kMenuAnderesBild, [this] { BilddateiAuswaehlen(); });
    mnuBild.addItem(kMenuAbbrechen);

    // keyCode is set to 0 before Unload, so code that runs after this handler no longer sees
    // Escape.
    onKeyUp = [this](int& keyCode, int) {
        if (keyCode == ui::key::Escape) {
            keyCode = 0;
            Unload();
        }
    };
    // Layout runs last because Anordnen reads the width and height set above.
    Anordnen();
    JahrMonatZeigen();
}

// Uses fixed coordinates; only the background and the close image depend on the form size. Role
// rows start at 240 and are kZeile = 360 apart, so row 3 starts at 960. Channel rows start at 2500
// and are 450 apart, so the brightness row is at 3850. Presets are 480 apart from 1450, so F(9)
// starts at 5290.
void DialogFarbe::Anordnen() {
    Hintergrund.Move(0, 0, width, height);
    FrameAus.Move(width - 480, 60, 360, 360);
    // FrameAusB lies exactly over FrameAus, so swapping them on hover does not move the image.
    FrameAusB.Move(FrameAus.left, FrameAus.top, FrameAus.width, FrameAus.height);
    for (int n = 1; n <= 6; ++n) {
        const int oben = 240 + (n - 1) * kZeile;
        L(n).Move(120, oben - 30, 300, 330);
        FText(n).Move(420, oben, 2700, 300);
        Swatch(n).Move(3150, oben, 420, 270);
    }
    Farbprobe.Move(3800, 240, 1500, 1100);
    Text4.Move(3800, 1420, 1500, 360);
    BildSeite.Move(5450, 540, 1500, 1100);
    Bildaus.Move(5450, 1700, 1600, 270);
    ui::ScrollBar* regler[4] = {&HScroll1, &HScroll2, &HScroll3, &HScroll4};
    ui::TextBox* felder[3] = {&Text1, &Text2, &Text3};
    for (int k = 0; k < 4; ++k) {
        const int oben = 2500 + k * 450;
        Kanal(k + 1).Move(120, oben + 30, 1300, 300);
        regler[k]->Move(1450, oben, 4300, 300);
        // Only the three colour channels have number fields; brightness has none.
        if (k < 3) {
            felder[k]->Move(5900, oben - 20, 800, 340);
        }
    }
    for (int i = 1; i <= 9; ++i) {
        F(i).Move(1450 + (i - 1) * 480, 4400, 400, 400);
    }
    L(7).Move(120, 5130, 300, 330);
    MStandard.Move(420, 5160, 1300, 300);
    LabelJahrMonat.Move(1900, 5160, 1200, 300);
    OKB.Move(3600, 5040, 3100, 480);
}

// Without a betrachtergroesse callback, the picture work gets a default-constructed
// Betrachtergroesse.
Betrachtergroesse DialogFarbe::viewer() const {
    return betrachtergroesse ? betrachtergroesse() : Betrachtergroesse{};
}

// Replaces the dialog's colours with what zudevav::FarbenLaden reads from the data folder. It then
// redraws the swatches and the year/month caption, clears the yellow Standard highlight and makes
// role 0 active, which loads that role's colour into the controls.
void DialogFarbe::FarbenLaden() {
    farben = zudevav::FarbenLaden(sys_.dataFolder);
    SwatchesZeigen();
    JahrMonatZeigen();
    MStandard.foreColor = ui::kWhite;
    RolleWaehlen(kMonatTitel);
}

void DialogFarbe::SwatchesZeigen() {
    for (std::size_t i = 0; i < kFarbrollen; ++i) {
        Swatch(static_cast<int>(i) + 1).backColor = farbeVon(farben.rgb(static_cast<Farbrolle>(i)));
    }
}

void DialogFarbe::JahrMonatZeigen() {
    // A stored 2 means month. Any other value, or a missing setting (default 1), means year.
    const bool monat = sys_.settings.getInt(kAnwendung, kOptionen, kKalenderJahr1Monat2, 1) == 2;
    LabelJahrMonat.caption = monat ? "Monat?" : "Jahr?";
}

// An index past the last role is ignored. All six rows are reset to white with no marker before
// the chosen one is highlighted, so exactly one row is marked.
void DialogFarbe::RolleWaehlen(std::size_t index) {
    if (index >= kFarbrollen) {
        return;
    }
    for (int n = 1; n <= 6; ++n) {
        FText(n).foreColor = ui::kWhite;
        L(n).caption.clear();
    }
    rolle = index;
    const int n = static_cast<int>(index) + 1;
    FText(n).foreColor = ui::kYellow;
    L(n).caption = kMarker;
    // The picture button appears when the page background role is chosen; nothing here hides it
    // when another role is chosen later.
    if (index == kSeiteHintergrund) {
        BildSeite.visible = true;
    }
    // rolle must be set before this call, because FarbeSetzen writes the colour back into
    // farben.farbcode[rolle]; otherwise the previous role would receive it.
    FarbeSetzen(farben.rgb(static_cast<Farbrolle>(index)));
    caption = kRollenTitel[index];
    // The stored picture is shown only when the entry is non-empty and the file exists; otherwise
    // BildSeite keeps the picture it has.
    if (!farben.bild.empty() && common::File_Exists(farben.bild)) {
        BildSeite.picture = farben.bild;
        Bildaus.visible = true;
    }
}

// Steps 1 and 2 run with setzt_ raised because setText and setValue may raise the change events of
// the fields and sliders. Those events would otherwise call back into FarbeSetzen with values that
// are only partly updated.
void DialogFarbe::FarbeSetzen(const Rgb& farbe, const ui::TextBox* except) {
    rgb = farbe;
    setzt_ = true;
    // 1. The number fields and the sliders.
    ui::TextBox* felder[3] = {&Text1, &Text2, &Text3};
    const int werte[3] = {rgb.r, rgb.g, rgb.b};
    ui::ScrollBar* regler[3] = {&HScroll1, &HScroll2, &HScroll3};
    for (int k = 0; k < 3; ++k) {
        if (felder[k] != except) {
            // The field passed as except keeps the user's text. For example, a typed "07" reads as
            // 7 and is not rewritten to "7" while the user is typing.
            felder[k]->setText(std::to_string(werte[k]));
        }
        regler[k]->setValue(werte[k]);
    }
    // 2. The brightness.
    V = Helligkeit(rgb);
    HScroll4.setValue(V);
    setzt_ = false;
    // 3. The sample and its hex code.
    Farbprobe.backColor = farbeVon(rgb);
    Text4.setText(Hexcode(rgb));
    // 4. The active role takes the colour.
    farben.farbcode[rolle] = Farbcode(rgb);
    Swatch(static_cast<int>(rolle) + 1).backColor = farbeVon(rgb);
}

// kanal 0, 1 or 2 takes the value of HScroll1, 2 or 3 into red, green or blue; the other two
// channels stay as in rgb. The call returns at once while FarbeSetzen itself is moving the
// sliders.
void DialogFarbe::HScroll_Change(int kanal) {
    if (setzt_) {
        return;
    }
    Rgb neu = rgb;
    const int werte[3] = {HScroll1.value(), HScroll2.value(), HScroll3.value()};
    (kanal == 0 ? neu.r : kanal == 1 ? neu.g : neu.b) = werte[kanal];
    FarbeSetzen(neu);
}

// Example: with V = 150 and the slider moved to 170, delta is 20, so (100, 150, 245) becomes (120,
// 170, 255). FarbeSetzen then recomputes V from the new colour and sets the slider to that value.
void DialogFarbe::HScroll4_Change() {
    if (setzt_) {
        return;
    }
    // The brightness slider moves all three channels by its change; a channel stops at 0 and 255.
    FarbeSetzen(HelligkeitAendern(rgb, HScroll4.value() - V));
}

// An empty field, or one that does not start with a number, leaves both the colour and the field's
// text as they are.
void DialogFarbe::Text_Change(int kanal) {
    if (setzt_) {
        return;
    }
    ui::TextBox* felder[3] = {&Text1, &Text2, &Text3};
    const std::string& text = felder[kanal]->text();
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || ende == text.data()) {
        // Not a number (yet): the colour stays.
        return;
    }
    // Example: "300" is clamped to 255, and because the value changed, the field is rewritten to
    // "255". "12a" reads as 12, but not all of the text was read, so the field is rewritten to
    // "12". from_chars accepts a minus sign, so "-5" becomes 0.
    const int geklemmt = std::clamp(wert, 0, 255);
    Rgb neu = rgb;
    (kanal == 0 ? neu.r : kanal == 1 ? neu.g : neu.b) = geklemmt;
    // A number beyond 255 is shown as 255; otherwise the field keeps what the user typed.
    FarbeSetzen(neu, geklemmt == wert && ende == text.data() + text.size() ? felder[kanal] : nullptr);
}

// Out-of-range indexes are ignored. A preset replaces the whole colour of the active role.
void DialogFarbe::F_Click(int index) {
    if (index < 1 || index > 9) {
        return;
    }
    FarbeSetzen(kVorgabefarben[static_cast<std::size_t>(index - 1)].farbe);
}

// Resets the six role colours and the picture entry to the standard, and the calendar choice to
// year. The sliders, fields and sample keep the current colour because FarbeSetzen is not called,
// so moving a slider afterwards writes the shown colour into the active role again. The colours
// are stored only when OKB_Click writes farben.txt.
void DialogFarbe::MStandard_Click() {
    const Farben standard = StandardFarben();
    farben.farbcode = standard.farbcode;
    farben.bild = std::string(kKeinBildhintergrund);
    SwatchesZeigen();
    BildSeite.picture = kMenuBild;
    Bildaus.visible = false;
    (void)sys_.settings.save(kAnwendung, kOptionen, kKalenderJahr1Monat2, "1");
    LabelJahrMonat.caption = "Jahr?";
    MStandard.foreColor = ui::kYellow;
}

// Builds the question with [x] after the current choice. Yes stores 1 (year) and No stores 2
// (month). Any other answer returns before monatsauswahlVerbergen and leaves the setting
// unchanged.
void DialogFarbe::LabelJahrMonat_Click() {
    const bool monat = sys_.settings.getInt(kAnwendung, kOptionen, kKalenderJahr1Monat2, 1) == 2;
    std::string text = monat ? "Kalender-Monat ist eingeschaltet" : "Kalender-Jahr ist eingeschaltet";
    text += "\r\n\r\nJa = Kalender-Jahr als Standard";
    if (!monat) {
        text += "[x]";
    }
    text += "\r\n\r\nNein = Kalender-Monat als Standard ";
    if (monat) {
        text += "[x]";
    }
    const platform::Answer a = sys_.dialogs.msgBox(text, platform::Buttons::YesNoCancel, platform::Icon::Question, 3);
    if (a == platform::Answer::Yes) {
        (void)sys_.settings.save(kAnwendung, kOptionen, kKalenderJahr1Monat2, "1");
        LabelJahrMonat.caption = "Jahr?";
    } else if (a == platform::Answer::No) {
        (void)sys_.settings.save(kAnwendung, kOptionen, kKalenderJahr1Monat2, "2");
        LabelJahrMonat.caption = "Monat?";
    } else {
        return;
    }
    // The month box is hidden after either answer, even when the choice stayed the same.
    if (monatsauswahlVerbergen) {
        monatsauswahlVerbergen();
    }
}

void DialogFarbe::BildSeite_Click() {
    PopupMenu(mnuBild);
}

// Does nothing for an index past the resource pictures or when there is no picture tool. The
// preview shows the resource file itself, while farben.bild takes whatever RessourcenbildWaehlen
// returns.
void DialogFarbe::BildWaehlen(std::size_t index) {
    if (index >= kHintergrundbilder || werkzeug_ == nullptr) {
        return;
    }
    const auto ressourcen = RessourcenOrdner(sys_.programFolder());
    BildSeite.picture = HintergrundDatei(ressourcen, Hintergrundbilder()[index].ressource).string();
    farben.bild = RessourcenbildWaehlen(index, ressourcen, sys_.dataFolder, sys_.settings, viewer(), *werkzeug_);
    Bildaus.visible = true;
}

// Cancelling the file dialog, or getting an empty path, leaves everything unchanged.
void DialogFarbe::BilddateiAuswaehlen() {
    if (werkzeug_ == nullptr) {
        return;
    }
    platform::FileDialog dialog;
    dialog.filter = kBildFilter;
    dialog.filterIndex = 1;
    dialog.initialDir = sys_.dataFolder.string();
    const auto wahl = sys_.dialogs.openFile(dialog);
    if (!wahl || wahl->path.empty()) {
        return;
    }
    BildSeite.picture = wahl->path;
    farben.bild = BilddateiWaehlen(wahl->path, sys_.dataFolder, sys_.settings, viewer(), *werkzeug_);
    Bildaus.visible = true;
    // Brings the colour dialog back in front once the file dialog has closed.
    BringToFront();
}

// Turns the picture off: the preview goes back to the menu image and the entry becomes empty,
// which RolleWaehlen treats as having no picture.
void DialogFarbe::Bildaus_Click() {
    BildSeite.picture = kMenuBild;
    farben.bild.clear();
    Bildaus.visible = false;
}

void DialogFarbe::OKB_Click() {
    // A failed write leaves the old farben.txt, and the user learns it: the calendar keeps the
    // old colours.
    if (const common::Status s = FarbenSpeichern(sys_.dataFolder, farben); !s) {
        sys_.dialogs.msgBox("Die Farben wurden nicht gespeichert (farben.txt):\r\n" + s.error(), platform::Buttons::OK,
                            platform::Icon::Exclamation);
    }
    if (kalenderAktualisieren) {
        kalenderAktualisieren();
    }
    // After the rebuild, the dialog comes back in front with the focus on its button and stays
    // open for further changes.
    BringToFront();
    OKB.SetFocus();
}

// Plays clip 4 when a player is set, then unloads the dialog; colour changes not yet written are
// dropped.
void DialogFarbe::FrameAusB_Click() {
    if (playClip) {
        playClip(4);
    }
    Unload();
}

}  // namespace zudevav
