/*
 * Wraps QApplication::notify in a catch-all, so a throwing event handler becomes a stderr line and
 * a deferred critical message box. The constructor installs the German Qt catalogs as soon as the
 * application exists.
 */
#include "platform/qt/guarded_application.h"

#include <QMessageBox>
#include <QTimer>
#include <iostream>

#include "common/top_level.h"
#include "platform/qt/german_qt_texts.h"

namespace platform::qt {

GuardedApplication::GuardedApplication(int& argc, char** argv, std::string program)
    : QApplication(argc, argv), program_(std::move(program)) {
    installGermanQtTexts(*this);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        report(common::currentExceptionText());
        // Tells Qt the event was not handled.
        return false;
    }
}

void GuardedApplication::report(const std::string& text) {
    std::cerr << program_ << ": " << text << std::endl;
    if (showing_) {
        return;
    }
    showing_ = true;
    // Shown after the failed event has been left, from the event loop.
    QTimer::singleShot(0, this, [this, text] {
        QMessageBox::critical(nullptr, QString::fromStdString(program_), QString::fromStdString(text));
        showing_ = false;
    });
}

}  // namespace platform::qt
