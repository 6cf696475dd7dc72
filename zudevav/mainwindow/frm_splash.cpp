/*
 * Builds the start-up window in its constructor: a fixed-size borderless form with a stretched
 * background picture and three centred white labels. It then wires activation to Form_Activate,
 * and any click or key press on the form or on its controls to Beenden. Form_Activate fills the
 * labels once, guarded by shown_, and shows the main window it was given. Beenden unloads that
 * main window before the splash itself, so both go together.
 */
#include "zudevav/mainwindow/frm_splash.h"

#include "common/date_format.h"

namespace zudevav {

namespace {
constexpr ui::Color kSplashBlau = ui::rgb(31, 11, 143);
}

frmSplash::frmSplash(const common::Clock& clock, std::string product, std::string version, ui::Form& hauptfenster)
    : ui::Form("frmSplash"),
      clock_(clock),
      hauptfenster_(hauptfenster),
      product_(std::move(product)),
      version_(std::move(version)) {
    borderless = true;
    centered = true;
    showInTaskbar = false;
    width = 6000;
    height = 3300;
    backColor = kSplashBlau;
    caption = product_;

    // Uses width and height as they were set above, so those two must be assigned before this line
    // for the picture to cover the form.
    imgHintergrund.Move(0, 0, width, height);
    imgHintergrund.stretch = true;
    imgHintergrund.picture = "splash.svg";

    for (ui::Label* l : {&lblDatum, &lblProdukt, &lblLaden}) {
        l->backStyle = ui::BackStyle::Transparent;
        l->foreColor = ui::kWhite;
        l->alignment = ui::Alignment::Center;
        l->font.name = "Arial";
        l->font.bold = true;
    }
    lblDatum.Move(300, 500, 5400, 900);
    lblDatum.font.size = 36;
    lblDatum.foreColor = ui::kYellow;
    lblProdukt.Move(300, 1650, 5400, 450);
    lblProdukt.font.size = 16;
    lblLaden.Move(300, 2350, 5400, 400);
    lblLaden.font.size = 11;
    lblLaden.font.bold = false;

    onActivate = [this] { Form_Activate(); };
    onClick = [this] { Beenden(); };
    onKeyDown = [this](int&, int) { Beenden(); };
    // Each child control also gets the click handler, so a click on the picture or on a label ends
    // the program too.
    for (ui::Control* c : controls()) {
        c->onClick = [this] { Beenden(); };
    }
}

void frmSplash::Form_Activate() {
    // Only the first activation fills the labels and shows the main window; any later activation
    // returns here.
    if (shown_) {
        return;
    }
    shown_ = true;
    const common::Date today = clock_.today();
    // Characters 8 and 9 of the year-month-day text are the two-digit day, which goes before the
    // weekday name.
    const std::string tag = common::formatYmd(today).substr(8, 2);
    lblDatum.caption = tag + " " + common::formatDddd(today);
    lblProdukt.caption = product_ + " V." + version_;
    lblLaden.caption = "wird geladen ...";
    // The labels are drawn before control passes to the main window's Show.
    Refresh();
    hauptfenster_.Show();
}

void frmSplash::Beenden() {
    hauptfenster_.Unload();
    Unload();
}

}  // namespace zudevav
