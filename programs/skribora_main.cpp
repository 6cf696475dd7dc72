// The Skribora program: opens its window.
#include <QApplication>
#include <iostream>

#include "common/data_folder.h"
#include "common/settings_store.h"
#include "common/stale_temporaries.h"
#include "common/top_level.h"
#include "common/version.h"
#include "platform/program_environment.h"
#include "platform/qt/guarded_application.h"
#include "ui/form.h"
#include "ui/qt/form_binder.h"

namespace {

int run(int argc, char** argv) {
    platform::qt::GuardedApplication app(argc, argv, "skribora");
    QApplication::setApplicationName("Skribora");
    QApplication::setDesktopFileName("de.zindor.skribora");
    QApplication::setApplicationVersion(common::kVersion);

    ui::Form window("Skribora");
    window.caption = "Skribora";
    ui::qt::FormBinder binder(window);
    window.Show();
    binder.sync();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // Started from a menu entry, the autostart folder or the alarm program, the program sets what
    // it needs itself, before the application object exists.
    platform::prepareProgramEnvironment();
    common::removeStaleTemporariesAtStart(common::dataFolderPath(), common::SettingsStore::defaultFolder());
    return common::runReportingErrors("skribora", std::cerr, [&] { return run(argc, argv); });
}
