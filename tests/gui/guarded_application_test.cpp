// The programs' application object: a handler that throws is reported, and the program goes on.
#include "platform/qt/guarded_application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <cstdlib>
#include <iostream>
#include <new>
#include <sstream>
#include <stdexcept>

namespace {

// Throws from its event handler as long as failures are left, then takes events normally.
class FailingReceiver final : public QObject {
  public:
    int failuresLeft = 2;
    int handled = 0;

  protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) {
            return QObject::event(e);
        }
        if (failuresLeft > 0) {
            --failuresLeft;
            if (failuresLeft == 1) {
                throw std::runtime_error("Schritt fehlgeschlagen");
            }
            throw std::bad_alloc();
        }
        ++handled;
        return true;
    }
};

TEST(GuardedApplication, AnExceptionFromAHandlerIsReportedInGermanAndTheProgramGoesOn) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "guarded_application_tests";
    char* argv[] = {name, nullptr};
    platform::qt::GuardedApplication app(argc, argv, "zudevav");
    FailingReceiver receiver;
    std::ostringstream err;
    auto* const saved = std::cerr.rdbuf(err.rdbuf());
    QEvent first(QEvent::User);
    QEvent second(QEvent::User);
    QEvent third(QEvent::User);
    const bool firstHandled = QCoreApplication::sendEvent(&receiver, &first);
    const bool secondHandled = QCoreApplication::sendEvent(&receiver, &second);
    const bool thirdHandled = QCoreApplication::sendEvent(&receiver, &third);
    std::cerr.rdbuf(saved);
    EXPECT_FALSE(firstHandled);
    EXPECT_FALSE(secondHandled);
    EXPECT_TRUE(thirdHandled);
    EXPECT_EQ(receiver.handled, 1);
    EXPECT_EQ(err.str(),
              "zudevav: Unerwarteter Fehler: Schritt fehlgeschlagen\nzudevav: Nicht genug Arbeitsspeicher\n");
    // The message box waits for the event loop, which this test never enters.
}

}  // namespace
