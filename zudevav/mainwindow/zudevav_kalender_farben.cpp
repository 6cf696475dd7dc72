// The calendar's colours and picture ("Kalender"): the label shows the calendar near today with the
// month box and opens the colour dialog beside the window; the dialog's "Kalender aktualisieren"
// has the window rebuild the page and show it.
#include "common/case_fold.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

void Zudevav::KalenderFarbenOeffnen() {
    const common::Date heute = sys_.clock.today();
    brwWebZudevav.visible = true;
    brwWebZudevav.Navigate(Seitenadresse("kalender.htm", std::to_string(common::dayOfYear(heute) - 1)));
    BeispielbilderInstallieren();
    MonatsauswahlZeigen();
    Anordnen();
    if (!farbe_) {
        farbe_ = std::make_unique<DialogFarbe>(sys_, bildWerkzeug_);
        DialogFarbe& d = *farbe_;
        d.kalenderAktualisieren = [this] { KalenderAktualisieren(); };
        d.monatsauswahlVerbergen = [this] { FrameMonate.visible = false; };
        d.playClip = [this](int n) { PlayClip(n); };
        d.betrachtergroesse = [this] {
            return Betrachtergroesse{brwWebZudevav.width / ui::kTwipsPerPixel,
                                     brwWebZudevav.height / ui::kTwipsPerPixel};
        };
    }
    DialogFarbe& d = *farbe_;
    // Beside the window's right edge, over the calendar's right margin.
    d.left = std::max(0, left + width - d.width - 300);
    d.top = top + 1500;
    d.FarbenLaden();
    d.caption = "Kalender Eintellungen";
    d.Show(ui::kModeless, this);
}

void Zudevav::KalenderFarbenSchliessen() {
    if (farbe_ && farbe_->loaded()) {
        farbe_->Unload();
    }
}

void Zudevav::KalenderAktualisieren() {
    KalenderErstellen();
    brwWebZudevav.visible = true;
    Anordnen();
    // The page is loaded anew by the refresh below (an empty address in between would meet the
    // internet lock).
    const common::Date heute = sys_.clock.today();
    const std::string anker =
        Combo4.text() != "Jahr" ? common::toLower(common::formatMmmm(heute)) : std::to_string(common::dayOfYear(heute));
    const std::string adresse = Seitenadresse("kalender.htm", anker);
    brwWebZudevav.Navigate(adresse);
    Datum.caption = Folder_Zindor() + "kalender.htm";
    Datum.visible = true;
    statusSchatten();
    brwWebZudevav.Refresh();
}

}  // namespace zudevav
