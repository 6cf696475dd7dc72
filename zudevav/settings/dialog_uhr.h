#pragma once
// The clock dialog DialogUhr ("Einstellen"): sets the computer's time of day and date. The time
// field steps by minutes, the date field by days (both can be typed); each is applied on its own
// and each apply can be taken back. The undo memory of a field is its tool tip: the system time or
// date read just before the last apply. The yellow clock line shows the system clock as it runs,
// so it shows at once whether an apply took effect.
//
//   12:34:56 +1 minute -> 12:35:56      23:59:10 +1 minute -> 00:00:10 (the day stays)
//   31.12.2024 +1 day  -> 01.01.2025    01.03.2024 -1 day  -> 29.02.2024, weekday "Do"
#include <functional>
#include <string>

#include "platform/services.h"
#include "ui/controls.h"

namespace zudevav {

inline constexpr const char* kUhrNichtGestellt = "Uhr nicht gestellt (keine Berechtigung)";

class DialogUhr : public ui::Form {
  public:
    explicit DialogUhr(platform::Services& sys);

    ui::Image Image1{this, "Image1"};
    ui::Label Label1{this, "Label1"};
    ui::Label LabelOK{this, "LabelOK"};
    ui::Label LabelRueck{this, "LabelRück"};
    ui::Label MUhrB{this, "MUhrB"};
    ui::Label MUhr{this, "MUhr"};
    ui::Label MDatumB{this, "MDatumB"};
    ui::Label MDatum{this, "MDatum"};
    ui::Label MDatum2{this, "MDatum2"};
    ui::Label MDatum3{this, "MDatum3"};
    ui::TextBox Text1{this, "Text1"};
    ui::TextBox Text2{this, "Text2"};
    ui::Label CUhrB{this, "CUhrB"};
    ui::Label CUhr{this, "CUhr"};
    ui::Label MTitelB{this, "MTitelB"};
    ui::Label MTitel{this, "MTitel"};
    ui::Image UhrLinks{this, "UhrLinks"};
    ui::Image UhrLinksB{this, "UhrLinksB"};
    ui::Image UhrRechts{this, "UhrRechts"};
    ui::Image UhrRechtsB{this, "UhrRechtsB"};
    ui::Image UhrOK{this, "UhrOK"};
    ui::Image UhrOKB{this, "UhrOKB"};
    ui::Image CUndo{this, "CUndo"};
    ui::Image CUndoB{this, "CUndoB"};
    ui::Image DatumLinks{this, "DatumLinks"};
    ui::Image DatumLinksB{this, "DatumLinksB"};
    ui::Image DatumRechts{this, "DatumRechts"};
    ui::Image DatumRechtsB{this, "DatumRechtsB"};
    ui::Image DatumOK{this, "DatumOK"};
    ui::Image DatumOKB{this, "DatumOKB"};
    ui::Image CUndo2{this, "CUndo2"};
    ui::Image CUndo2B{this, "CUndo2B"};
    ui::Image CAbbrechen{this, "CAbbrechen"};
    ui::Image CAbbrechenB{this, "CAbbrechenB"};
    ui::Timer Timer1{this, "Timer1", 50, true};

    // What the dialog needs of the main window: a sound by number, and a line in its status label
    // (a clock that refused the change).
    std::function<void(int)> playClip;
    std::function<void(const std::string&)> meldung;

    void Form_Load();
    void Timer1_Timer();
    // Minute step (UhrLinksB -1, UhrRechtsB +1) and day step (DatumLinksB -1, DatumRechtsB +1).
    void UhrSchritt(int sign);
    void DatumSchritt(int sign);
    void Text2_Change();
    void UhrOKB_Click();
    void DatumOKB_Click();
    void CUndoB_Click();
    void CUndo2B_Click();
    void CAbbrechenB_Click();
    // Hover: all plain images shown, all twins hidden; then the twin of plain shown.
    void HervorhebungAufheben();
    void Hervorheben(ui::Image& plain, ui::Image& twin);

  private:
    void Anordnen();
    void DatumLabels();
    // Sets the system clock; a refusal is told in the main window's status label.
    void stellen(const common::DateTime& wann);

    platform::Services& sys_;
};

}  // namespace zudevav
