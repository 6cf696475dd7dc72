#include "tests/gui/qt_test_app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include "platform/qt/german_qt_texts.h"
#include "ui/qt/form_binder.h"

namespace gui_test {

void ensureApplication() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    static QTemporaryDir runtime;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing the application down after the tests' own objects is not needed,
    // and its order against other static objects at exit is not defined.
    auto* app = new QApplication(argc, argv);
    // Qt's own texts in German, as in the programs.
    platform::qt::installGermanQtTexts(*app);
    QApplication::setQuitOnLastWindowClosed(false);
    // A handler that fails under the binder fails the test that drove it.
    ui::qt::setFailureHook([](ui::Form* form, const std::string& what) {
        ADD_FAILURE() << (form != nullptr ? form->name() : std::string("callback")) << ": handler failed: " << what;
    });
}

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

}  // namespace gui_test
