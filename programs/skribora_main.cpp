// The Skribora program: the notepad's window with its note.
#include <QApplication>
#include <iostream>
#include <string_view>

#include "common/data_folder.h"
#include "common/settings_store.h"
#include "common/stale_temporaries.h"
#include "common/top_level.h"
#include "common/version.h"
#include "notepad/qt/note_adapter.h"
#include "notepad/qt/qt_note_printer.h"
#include "notepad/window/dialog.h"
#include "platform/program_environment.h"
#include "platform/qt/guarded_application.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_sound_out.h"
#include "ui/qt/form_binder.h"
#include "ui/qt/window_host.h"

namespace {

int run(int argc, char** argv) {
    platform::qt::GuardedApplication app(argc, argv, "skribora");
    QApplication::setApplicationName("Skribora");
    QApplication::setDesktopFileName("de.zindor.skribora");
    QApplication::setApplicationVersion(common::kVersion);

    notepad::qt::enableNoteBox();
    ui::qt::WindowHost host;
    platform::qt::QtServices qt(notepad::kProduktName);
    platform::qt::QtSoundOut sound;
    platform::Services sys = qt.services;
    sys.sound = &sound;
    notepad::qt::QtNotePrinter printer;
    notepad::Dialog dialog(sys, &printer);
    // The program ends when its window is gone.
    host.onAllUnloaded = [] { QCoreApplication::quit(); };
    ui::qt::FormBinder::runOutside([&dialog] { dialog.Show(); });
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // "--version": the version of this program (the calendar compares it with its own).
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "Skribora " << common::kVersion << "\n";
        return 0;
    }
    // Started from a menu entry, the autostart folder or the alarm program, the program sets what
    // it needs itself, before the application object exists.
    platform::prepareProgramEnvironment();
    common::removeStaleTemporariesAtStart(common::dataFolderPath(), common::SettingsStore::defaultFolder());
    return common::runReportingErrors("skribora", std::cerr, [&] { return run(argc, argv); });
}
