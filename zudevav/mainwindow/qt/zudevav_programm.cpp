#include "zudevav/mainwindow/qt/zudevav_programm.h"

#include <QFile>

#include "common/version.h"
#include "zudevav/calendar/einstellungen.h"
#include "zudevav/mainwindow/kalender_ersatz.h"

// The resource initialiser must be called from outside any namespace.
static void bilderInitialisieren() {
    Q_INIT_RESOURCE(zudevav_bilder);
}

namespace zudevav {

void bilderRegistrieren() {
    bilderInitialisieren();
}

ZudevavProgramm::ZudevavProgramm(platform::Services& sys, BildWerkzeug* werkzeug)
    : fenster_(sys, werkzeug), splash_(sys.clock, std::string(kAnwendung), common::kVersion, fenster_) {
    seitStart_.start();
    // A turn of the event loop costs about a quarter of a millisecond with this window (the
    // widgets are brought up to date first), more than a hundred list rows take: long loops let
    // input through every 100 rows, but at most every 20 ms.
    fenster_.eingabeAbstandMs = 20;
    // The program ends after the handler that unloaded its last window.
    host_.onAllUnloaded = [this] {
        if (beendet) {
            beendet();
        }
    };
    // The page shown after the start-up (the calendar near today) reports the start-up time.
    auto vorher = fenster_.brwWebZudevav.onDownloadComplete;
    fenster_.brwWebZudevav.onDownloadComplete = [this, vorher] {
        if (vorher) {
            vorher();
        }
        // The year page, or the month page shown in its place.
        const std::string seite = gezeigteSeite();
        if (!kalenderGemeldet_ && fenster_.Laufzeitprogramm != common::DateTime{} &&
            (seite == "kalender.htm" || seite == kKalenderErsatzseite)) {
            kalenderGemeldet_ = true;
            if (kalenderGezeigt) {
                kalenderGezeigt(seitStart_.elapsed());
            }
        }
    };
}

ZudevavProgramm::~ZudevavProgramm() = default;

std::string ZudevavProgramm::gezeigteSeite() const {
    const std::string& url = fenster_.brwWebZudevav.LocationURL();
    const std::string ohneAnker = url.substr(0, url.find('#'));
    return ohneAnker.substr(ohneAnker.rfind('/') + 1);
}

void ZudevavProgramm::start() {
    splash_.Show();
}

}  // namespace zudevav
