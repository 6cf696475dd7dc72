#pragma once
// The colour dialog DialogFarbe ("Farbe auswählen"): one of the six colour roles of the year
// calendar is active (yellow, with "»" in front); red, green and blue sliders, number fields,
// nine presets and a brightness slider set its colour, shown in the sample with its hex code. The
// picture menu chooses the background picture of the page, "Standard" resets all colours, the
// year/month question chooses the calendar's pages, and "Kalender aktualisieren" writes
// farben.txt and has the main window rebuild and show the calendar. Colour changes not written
// by "Kalender aktualisieren" are lost: every calendar build reads farben.txt again.
#include <array>
#include <functional>
#include <string>

#include "platform/services.h"
#include "ui/controls.h"
#include "zudevav/calendar/farben.h"
#include "zudevav/calendar/hintergrund.h"

namespace zudevav {

// The caption of the dialog for each role.
inline constexpr std::array<const char*, kFarbrollen> kRollenTitel = {
    "Monate", "Hintergrund Monate", "Tage", "Hintergrund Tage", "Feiertage", "Hintergrund Seite"};
// The role labels.
inline constexpr std::array<const char*, kFarbrollen> kRollenNamen = {
    "Monat Titel", "Monat Titel-Hintergrund", "Tage Text", "Tage Text-Hintergrund", "Feiertage", "Seite Hintergrund"};

struct Vorgabefarbe {
    const char* toolTip;
    Rgb farbe;
};
// The presets F1 to F9.
inline constexpr std::array<Vorgabefarbe, 9> kVorgabefarben = {{{"Schwarz", {0, 0, 0}},
                                                                {"Rot", {255, 0, 0}},
                                                                {"Grünblau", {0, 175, 175}},
                                                                {"Blau", {0, 0, 255}},
                                                                {"Gelb", {255, 255, 0}},
                                                                {"Pink", {200, 150, 200}},
                                                                {"Grün", {0, 180, 0}},
                                                                {"Braun", {200, 150, 100}},
                                                                {"Weiß", {255, 255, 255}}}};

class DialogFarbe : public ui::Form {
  public:
    // werkzeug: the picture work of the background (none: the picture menu chooses nothing).
    DialogFarbe(platform::Services& sys, BildWerkzeug* werkzeug);

    ui::Image Hintergrund{this, "Hintergrund"};
    ui::ControlArray<ui::Label> L{this, "L", 1, 7};  // the markers in front of the roles; L(7) at "Standard"
    ui::ControlArray<ui::Label> FText{this, "FText", 1, 6};
    ui::ControlArray<ui::Label> Swatch{this, "Swatch", 1, 6};  // each role's colour
    ui::Label Farbprobe{this, "Farbprobe"};
    ui::TextBox Text4{this, "Text4"};  // the hex code
    ui::Image BildSeite{this, "BildSeite"};
    ui::Label Bildaus{this, "Bildaus"};
    ui::ControlArray<ui::Label> Kanal{this, "Kanal", 1, 4};  // "Rot", "Grün", "Blau", "Helligkeit"
    ui::ScrollBar HScroll1{this, "HScroll1", ui::Orientation::Horizontal};
    ui::ScrollBar HScroll2{this, "HScroll2", ui::Orientation::Horizontal};
    ui::ScrollBar HScroll3{this, "HScroll3", ui::Orientation::Horizontal};
    ui::ScrollBar HScroll4{this, "HScroll4", ui::Orientation::Horizontal};  // brightness
    ui::TextBox Text1{this, "Text1"};
    ui::TextBox Text2{this, "Text2"};
    ui::TextBox Text3{this, "Text3"};
    ui::ControlArray<ui::Label> F{this, "F", 1, 9};  // the presets
    ui::Label MStandard{this, "MStandard"};
    ui::Label LabelJahrMonat{this, "LabelJahrMonat"};
    ui::CommandButton OKB{this, "OKB"};
    ui::Image FrameAus{this, "FrameAus"};
    ui::Image FrameAusB{this, "FrameAusB"};
    ui::Menu mnuBild{this, "mnuBild"};

    // The dialog's values: the six Farbcodes and the picture entry.
    Farben farben;
    // The current colour (the sliders), the brightness value and the active role (0-based).
    Rgb rgb;
    int V = 0;
    std::size_t rolle = kMonatTitel;

    // What the dialog needs of the main window: the rebuild and display of the calendar after
    // farben.txt was written, hiding the month box, a sound by number, and the viewer's size in
    // pixels (the background picture is stretched to it).
    std::function<void()> kalenderAktualisieren;
    std::function<void()> monatsauswahlVerbergen;
    std::function<void(int)> playClip;
    std::function<Betrachtergroesse()> betrachtergroesse;

    // FarbenLaden: farben.txt (or the standard) into the dialog, role 1 active.
    void FarbenLaden();
    // Makes a role active (0-based) and loads its colour.
    void RolleWaehlen(std::size_t index);
    // Sets the current colour and shows it everywhere; the active role takes it. except: the
    // number field the user is typing in (its text stays as typed).
    void FarbeSetzen(const Rgb& farbe, const ui::TextBox* except = nullptr);
    void HScroll_Change(int kanal);
    void HScroll4_Change();
    void Text_Change(int kanal);
    void F_Click(int index);
    void MStandard_Click();
    void LabelJahrMonat_Click();
    void BildSeite_Click();
    // The picture menu's entries 0 to 13 (the resource pictures) and 14 (a picture file).
    void BildWaehlen(std::size_t index);
    void BilddateiAuswaehlen();
    void Bildaus_Click();
    void OKB_Click();
    void FrameAusB_Click();

  private:
    void Anordnen();
    void SwatchesZeigen();
    void JahrMonatZeigen();
    Betrachtergroesse viewer() const;

    platform::Services& sys_;
    BildWerkzeug* werkzeug_;
    // The fields and sliders are being set from code: their change events change nothing.
    bool setzt_ = false;
};

}  // namespace zudevav
