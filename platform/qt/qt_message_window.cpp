#include "platform/qt/qt_message_window.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include "platform/qt/callbacks.h"
#include "platform/qt/qt_dialogs.h"

namespace platform::qt {

QtMessageWindow::QtMessageWindow(std::string defaultTitle) : defaultTitle_(std::move(defaultTitle)) {
    qApp->installEventFilter(this);
}

QtMessageWindow::~QtMessageWindow() {
    qApp->removeEventFilter(this);
    delete box_;
}

void QtMessageWindow::show(const MessageBox& box, std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    delete box_;
    auto* mb = new QMessageBox();
    mb->setAttribute(Qt::WA_DeleteOnClose);
    mb->setWindowModality(Qt::NonModal);
    fillMessageBox(*mb, box, defaultTitle_);
    mb->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    connect(mb, &QMessageBox::finished, this, [this, mb] {
        if (box_ != mb) {
            return;
        }
        box_ = nullptr;
        // Runs as a handler of the windows: a failure is reported, the windows show the result.
        runCallback(std::move(onClosed_));
    });
    box_ = mb;
    mb->show();
    mb->raise();
    mb->activateWindow();
    // The window that asked is brought to the front after this call returns: the box then goes
    // in front of it again.
    raiseLater();
}

bool QtMessageWindow::isOpen() const {
    return box_ != nullptr && box_->isVisible();
}

void QtMessageWindow::raiseLater() {
    if (raisePending_) {
        return;
    }
    raisePending_ = true;
    QTimer::singleShot(0, this, [this] {
        raisePending_ = false;
        if (box_ != nullptr && box_->isVisible()) {
            box_->raise();
        }
    });
}

bool QtMessageWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (box_ != nullptr && (type == QEvent::Show || type == QEvent::WindowActivate)) {
        // Only the program's own plain windows: a menu, a tooltip or a question asked meanwhile
        // stays in front of the box.
        auto* w = qobject_cast<QWidget*>(watched);
        if (w != nullptr && w->isWindow() && w->windowType() == Qt::Window && w != box_.data()) {
            raiseLater();
        }
    }
    return false;
}

}  // namespace platform::qt
