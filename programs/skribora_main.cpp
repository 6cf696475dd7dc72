// The Skribora program: opens its window.
#include <QApplication>

#include "common/version.h"
#include "ui/form.h"
#include "ui/qt/form_binder.h"

int main(int argc, char** argv) {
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
