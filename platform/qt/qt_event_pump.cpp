/*
 * Counts key presses and mouse clicks with an event filter on the application, so inputPending can
 * tell whether input arrived since its previous call; both pump methods first run one shared hook,
 * then let Qt process waiting events.
 */
#include "platform/qt/qt_event_pump.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform::qt {

namespace {
// A function-local static, so one hook is shared by every pump and exists before any pump is
// constructed.
std::function<void()>& beforeProcessEvents() {
    static std::function<void()> hook;
    return hook;
}
void runHook() {
    if (beforeProcessEvents()) {
        beforeProcessEvents()();
    }
}
}  // namespace

void QtEventPump::setBeforeProcessEvents(std::function<void()> hook) {
    beforeProcessEvents() = std::move(hook);
}

QtEventPump::QtEventPump() {
    if (auto* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

QtEventPump::~QtEventPump() {
    if (auto* app = QCoreApplication::instance()) {
        app->removeEventFilter(this);
    }
}

bool QtEventPump::inputPending() {
    // Input waiting in the queue is delivered (and counted by the filter) before the answer.
    runHook();
    QCoreApplication::processEvents();
    // Example: five events counted and seen_ at three gives true and sets seen_ to five, so the
    // next call without new input answers false.
    const bool pending = inputEvents_ != seen_;
    seen_ = inputEvents_;
    return pending;
}

void QtEventPump::processEvents() {
    runHook();
    QCoreApplication::processEvents();
}

bool QtEventPump::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            ++inputEvents_;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform::qt
