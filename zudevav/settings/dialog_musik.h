#pragma once
// The music window DialogMusik: nine sample labels "1" to "9" in random colours play the
// calendar's clips (pointing at one names it), "9. Weckermusik..." chooses the alarm melody
// (ChooseAlarmMusic), and the switch buttons turn the calendar's sounds ("Schaltertöne" in
// "Almarek"/"Optionen") on and off. The note symbol is green while the music is shown as on: on
// opening that is when zindor_musik.txt exists in the data folder.
#include <random>
#include <string>
#include <string_view>

#include "platform/services.h"
#include "ui/controls.h"

namespace zudevav {

class DialogMusik : public ui::Form {
  public:
    explicit DialogMusik(platform::Services& sys);

    ui::Frame Musikframe{this, "Musikframe"};
    ui::Image Hintergrund{this, "Hintergrund"};
    ui::ControlArray<ui::Label> Label1{this, "Label1", 0, 8};
    ui::Label Label2{this, "Label2"};  // the hint of the clip pointed at
    ui::Label Label3{this, "Label3"};  // "9. Weckermusik..."
    ui::Image LogoDatum{this, "LogoDatum"};
    ui::Label Musiknoten{this, "Musiknoten"};
    ui::Label MusikpfadB{this, "MusikpfadB"};
    ui::Label Musikpfad{this, "Musikpfad"};
    ui::Label MusikAn{this, "MusikAn"};
    ui::Label MusikAnB{this, "MusikAnB"};
    ui::Label MusikAus{this, "MusikAus"};
    ui::Label MusikAusB{this, "MusikAusB"};
    ui::Label MusikStandard{this, "MusikStandard"};
    ui::Label MusikStandardB{this, "MusikStandardB"};
    ui::Label MusikAndere{this, "MusikAndere"};
    ui::Label MusikAndereB{this, "MusikAndereB"};
    ui::Image MusikframeAus{this, "MusikframeAus"};
    ui::Image MusikframeAusB{this, "MusikframeAusB"};

    // PlayClip of the calendar: a number 1..9 or a clip name; anything else plays "tief".
    void PlayClip(std::string_view sound);
    void Form_Load();
    void Label1_Click(int index);
    void Label1_MouseMove(int index);
    void Label3_Click();
    void MusikAnB_Click();
    void MusikAusB_Click();
    void MusikStandardB_Click();
    void Musiknoten_Click();
    void MusikframeAusB_Click();
    // Hover: the plain buttons shown, their twins hidden; then the twin of plain shown.
    void HervorhebungAufheben();
    void Hervorheben(ui::Label& twin);

  private:
    void Anordnen();
    void Anzeige(bool an, const std::string& text);

    platform::Services& sys_;
    std::mt19937 zufall_{std::random_device{}()};
};

}  // namespace zudevav
