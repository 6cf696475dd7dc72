#pragma once
// The start-up window frmSplash: no border, centred, not in the task bar. On activation it shows
// the date as "dd dddd" in large letters, the product name with " V." and the version, and
// "wird geladen ...", then shows the main window. A click or a key on it ends the program.
#include <string>

#include "common/clock.h"
#include "ui/controls.h"

namespace zudevav {

class frmSplash : public ui::Form {
  public:
    // hauptfenster: the main window it shows on activation.
    frmSplash(const common::Clock& clock, std::string product, std::string version, ui::Form& hauptfenster);

    ui::Image imgHintergrund{this, "imgHintergrund"};
    ui::Label lblDatum{this, "lblDatum"};
    ui::Label lblProdukt{this, "lblProdukt"};
    ui::Label lblLaden{this, "lblLaden"};

    void Form_Activate();
    // A click or a key press: unload the main window and the splash window.
    void Beenden();

  private:
    const common::Clock& clock_;
    ui::Form& hauptfenster_;
    std::string product_;
    std::string version_;
    bool shown_ = false;
};

}  // namespace zudevav
