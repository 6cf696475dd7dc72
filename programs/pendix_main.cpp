// The Pendix program: the tray alarm. It passes its start guards, shows its window and tray icon
// and then runs from its timer until it is ended.
//
// ZINDOR_JETZT=YYYY-MM-DDTHH:NN[:SS] starts its clock at that moment (it runs on from there); the
// GUI smoke test uses it to reach an alarm within seconds. ZINDOR_TEMPO=N lets that clock run N
// times as fast (an hour of alarms in 60/N minutes).
#include <QApplication>
#include <QScreen>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string_view>

#include "alarm/qt/dbus_notifier.h"
#include "alarm/qt/session_end.h"
#include "alarm/qt/shifted_clock.h"
#include "alarm/window/form1.h"
#include "common/data_folder.h"
#include "common/date_parse.h"
#include "common/settings_store.h"
#include "common/stale_temporaries.h"
#include "common/top_level.h"
#include "common/version.h"
#include "platform/program_environment.h"
#include "platform/qt/guarded_application.h"
#include "platform/qt/qt_message_window.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_sound_out.h"
#include "platform/qt/symbol_glyphs.h"
#include "platform/symbol_fonts.h"
#include "ui/qt/form_binder.h"
#include "ui/qt/window_host.h"

namespace {

int run(int argc, char** argv) {
    // Started from a menu entry, the autostart folder or the alarm program, the program sets what
    // it needs itself, before the application object exists.
    platform::prepareProgramEnvironment();
    // Marlett and Wingdings for the window's button glyphs and the sound switch.
    platform::useSymbolFonts(platform::sessionRuntimeFolder());
    platform::qt::GuardedApplication app(argc, argv, "pendix");
    QApplication::setApplicationName("Pendix");
    QApplication::setDesktopFileName("de.zindor.pendix");
    QApplication::setApplicationVersion(common::kVersion);
    QApplication::setQuitOnLastWindowClosed(false);

    ui::qt::WindowHost host;
    platform::qt::QtServices qt("Pendix");
    std::unique_ptr<common::Clock> shifted;
    if (const char* jetzt = std::getenv("ZINDOR_JETZT"); jetzt != nullptr && *jetzt != '\0') {
        if (const auto start = common::parseDateTime(jetzt)) {
            const char* tempo = std::getenv("ZINDOR_TEMPO");
            shifted = std::make_unique<pendix::ShiftedClock>(*start, tempo != nullptr ? std::atof(tempo) : 1.0);
        }
    }
    platform::qt::QtSoundOut sound;
    platform::Services services = qt.services;
    platform::Services sys{shifted ? *shifted : qt.services.clock,
                           services.settings,
                           services.dialogs,
                           services.clipboard,
                           services.shell,
                           services.events,
                           services.folders,
                           services.shortcuts,
                           services.instances,
                           services.tray,
                           services.systemClock,
                           &sound,
                           services.dataFolder,
                           services.programFile};

    pendix::Form1 form(sys, platform::qt::drawsSymbol);
    pendix::DbusNotifier notifier(QStringLiteral("AlmarekWECKER"), QStringLiteral("appointment-soon"));
    form.notifier = &notifier;
    platform::qt::QtMessageWindow reminders("AlmarekWECKER");
    form.reminderWindow = &reminders;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        form.screenWidth = screen->availableGeometry().width() * ui::kTwipsPerPixel;
        form.screenHeight = screen->availableGeometry().height() * ui::kTwipsPerPixel;
    }
    // The program ends when its window is unloaded for good.
    host.onAllUnloaded = [] { QCoreApplication::quit(); };

    ui::qt::FormBinder::runOutside([&form] { form.Load(); });
    if (form.endRequested()) {
        return 0;
    }
    pendix::SessionEnd sessionEnd([&] {
        if (!form.endRequested()) {
            ui::qt::FormBinder::runOutside([&form] { form.Unload(ui::kUnloadAppWindows); });
        }
    });
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // "--version": the version of this program (the calendar compares it with its own).
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "Pendix " << common::kVersion << "\n";
        return 0;
    }
    common::removeStaleTemporariesAtStart(common::dataFolderPath(), common::SettingsStore::defaultFolder());
    return common::runReportingErrors("pendix", std::cerr, [&] { return run(argc, argv); });
}
