#include "zudevav/mainwindow/qt/zudevav_programm.h"

#include <QFile>
#include <QTimer>

#include "common/version.h"
#include "zudevav/calendar/einstellungen.h"

// The resource initialiser must be called from outside any namespace.
static void bilderInitialisieren() {
    Q_INIT_RESOURCE(zudevav_bilder);
}

namespace zudevav {

void bilderRegistrieren() {
    bilderInitialisieren();
}

ZudevavProgramm::ZudevavProgramm(platform::Services& sys, BildWerkzeug* werkzeug)
    : fenster_(sys, werkzeug), splash_(sys.clock, std::string(kAnwendung), common::kVersion) {
    seitStart_.start();
    // A turn of the event loop costs about a quarter of a millisecond with this window (the
    // widgets are brought up to date first), more than a hundred list rows take: long loops let
    // input through every 100 rows, but at most every 20 ms.
    fenster_.eingabeAbstandMs = 20;
    splash_.hauptfensterZeigen = [this] { hauptfensterZeigen(); };
    splash_.hauptfensterEntladen = [this] { fenster_.Unload(); };
    fenster_.splashEntladen = [this] {
        splash_.Unload();
        if (splashBinder_) {
            splashBinder_->sync();
        }
    };
    fenster_.andereFensterEntladen = [this] { splash_.Unload(); };
    // The page shown after the start-up (the calendar near today) reports the start-up time.
    auto vorher = fenster_.brwWebZudevav.onDownloadComplete;
    fenster_.brwWebZudevav.onDownloadComplete = [this, vorher] {
        if (vorher) {
            vorher();
        }
        if (!kalenderGemeldet_ && fenster_.Laufzeitprogramm != common::DateTime{} &&
            fenster_.brwWebZudevav.LocationURL().find("kalender.htm") != std::string::npos) {
            kalenderGemeldet_ = true;
            if (kalenderGezeigt) {
                kalenderGezeigt(seitStart_.elapsed());
            }
        }
    };
}

ZudevavProgramm::~ZudevavProgramm() {
    fensterBinder_.reset();
    splashBinder_.reset();
}

void ZudevavProgramm::start() {
    splashBinder_ = std::make_unique<ui::qt::FormBinder>(splash_);
    splash_.Show();
    splashBinder_->sync();
}

void ZudevavProgramm::hauptfensterZeigen() {
    if (!fensterBinder_) {
        fensterBinder_ = std::make_unique<ui::qt::FormBinder>(fenster_);
        fensterBinder_->onUnloaded = [this] {
            if (beendet) {
                // After the handler that unloaded the window has returned.
                QTimer::singleShot(0, [this] { beendet(); });
            }
        };
    }
    fenster_.Show();
    fensterBinder_->sync();
}

}  // namespace zudevav
