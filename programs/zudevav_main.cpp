// The Zudevav program: the splash window, then the calendar's main window.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "common/data_folder.h"
#include "common/settings_store.h"
#include "common/stale_temporaries.h"
#include "common/top_level.h"
#include "common/version.h"
#include "platform/program_environment.h"
#include "platform/qt/guarded_application.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_sound_out.h"
#include "platform/symbol_fonts.h"
#include "ui/qt/web/web_viewer.h"
#include "zudevav/calendar/qt/qt_bild_werkzeug.h"
#include "zudevav/mainwindow/qt/zudevav_programm.h"

namespace {

int run(int argc, char** argv) {
    // Started from a menu entry, the autostart folder or the alarm program, the program sets what
    // it needs itself, before the application object exists.
    platform::prepareProgramEnvironment();
    // The viewer shares its drawing context with the windows.
    // Wingdings and Marlett for the calendar page's markers and the window-button glyphs.
    platform::useSymbolFonts(platform::sessionRuntimeFolder());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    platform::qt::GuardedApplication app(argc, argv, "zudevav");
    QApplication::setApplicationName("Zudevav");
    QApplication::setDesktopFileName("de.zindor.zudevav");
    QApplication::setApplicationVersion(common::kVersion);
    // The program ends when the main window is unloaded, not when the splash window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    ui::qt::enableWebViewer();
    zudevav::bilderRegistrieren();
    platform::qt::QtServices real("Almarek");
    platform::qt::QtSoundOut sound;
    real.services.sound = &sound;
    zudevav::QtBildWerkzeug werkzeug;
    zudevav::ZudevavProgramm programm(real.services, &werkzeug);
    programm.beendet = [] { QCoreApplication::quit(); };
    // ZINDOR_STARTZEIT=1 prints the time from the start to the calendar shown in the viewer.
    if (const char* messen = std::getenv("ZINDOR_STARTZEIT"); messen != nullptr && *messen != '\0') {
        programm.kalenderGezeigt = [&programm](qint64 ms) {
            std::fprintf(stderr, "Kalender gezeigt nach %lld ms (%s)\n", static_cast<long long>(ms),
                         programm.gezeigteSeite().c_str());
        };
    }
    programm.start();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // "--version": the version of this program (the calendar compares it with its own).
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "Zudevav " << common::kVersion << "\n";
        return 0;
    }
    common::removeStaleTemporariesAtStart(common::dataFolderPath(), common::SettingsStore::defaultFolder());
    return common::runReportingErrors("zudevav", std::cerr, [&] { return run(argc, argv); });
}
