#pragma once
// The calendar program's windows on screen: the splash window first, then (when the splash is
// activated) the main window with the viewer, each shown by its binder. The main window's binder
// is made only when the splash is painted, so the splash appears at once.
#include <QElapsedTimer>
#include <functional>
#include <memory>

#include "platform/services.h"
#include "ui/qt/form_binder.h"
#include "zudevav/mainwindow/frm_splash.h"
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

class BildWerkzeug;

class ZudevavProgramm {
  public:
    ZudevavProgramm(platform::Services& sys, BildWerkzeug* werkzeug);
    ~ZudevavProgramm();

    // Shows the splash window; the main window follows.
    void start();

    Zudevav& fenster() { return fenster_; }
    frmSplash& splash() { return splash_; }
    ui::qt::FormBinder* fensterBinder() { return fensterBinder_.get(); }

    // Runs when the main window has been unloaded (the program ends).
    std::function<void()> beendet;
    // Runs once the calendar page has loaded in the viewer after the start-up, with the
    // milliseconds since the program object was made.
    std::function<void(qint64)> kalenderGezeigt;

  private:
    void hauptfensterZeigen();

    Zudevav fenster_;
    frmSplash splash_;
    std::unique_ptr<ui::qt::FormBinder> splashBinder_;
    std::unique_ptr<ui::qt::FormBinder> fensterBinder_;
    QElapsedTimer seitStart_;
    bool kalenderGemeldet_ = false;
};

// Registers the window's pictures (zudevav/resources/icons) with the program; call once.
void bilderRegistrieren();

}  // namespace zudevav
