// The Skribora program: opens its window.
#include <QApplication>

#include "common/version.h"
#include "platform/program_environment.h"
#include "ui/form.h"
#include "ui/qt/form_binder.h"

int main(int argc, char** argv) {
    // Started from a menu entry, the autostart folder or the alarm program, the program sets what
    // it needs itself, before the application object exists.
    platform::prepareProgramEnvironment();
    QApplication app(argc, argv);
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
