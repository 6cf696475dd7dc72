#pragma once
// The one QApplication of a window benchmark: offscreen, a private runtime folder, the calendar
// window's pictures registered.
#include <QApplication>
#include <QTemporaryDir>

#include "zudevav/mainwindow/qt/zudevav_programm.h"

namespace bench {

inline QApplication& anwendung(const char* programm) {
    static QTemporaryDir laufzeit;
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programm), nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_RUNTIME_DIR", laufzeit.path().toUtf8());
        auto* a = new QApplication(argc, argv);
        zudevav::bilderRegistrieren();
        return a;
    }();
    return *app;
}

}  // namespace bench
