#pragma once
// The calendar program's windows on screen: the splash window first, which shows the main window
// with the viewer when it is activated. The window host gives every window its widgets; the
// program ends when no window is loaded any more.
#include <QElapsedTimer>
#include <functional>
#include <memory>

#include "platform/services.h"
#include "ui/qt/form_binder.h"
#include "ui/qt/window_host.h"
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
    ui::qt::FormBinder* fensterBinder() { return host_.binderOf(fenster_); }

    // Runs when the last window has been unloaded (the program ends).
    std::function<void()> beendet;
    // The file name of the page the viewer shows ("kalender.htm", "kalendermonat.htm" ...).
    std::string gezeigteSeite() const;
    // Runs once the calendar page has loaded in the viewer after the start-up, with the
    // milliseconds since the program object was made. The page shown is kalender.htm or the month
    // page in place of a year page too large to show (gezeigteSeite names it).
    std::function<void(qint64)> kalenderGezeigt;

  private:
    ui::qt::WindowHost host_;
    Zudevav fenster_;
    frmSplash splash_;
    QElapsedTimer seitStart_;
    bool kalenderGemeldet_ = false;
};

// Registers the window's pictures (zudevav/resources/icons) with the program; call once.
void bilderRegistrieren();

}  // namespace zudevav
