#include "platform/qt/qt_tray.h"

#include "platform/qt/callbacks.h"
#include "platform/qt/pictures.h"

namespace platform::qt {

QtTray::QtTray() = default;

QtTray::~QtTray() {
    if (icon_) {
        icon_->hide();
    }
}

bool QtTray::available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTray::ensureIcon() {
    if (icon_) {
        return;
    }
    icon_ = std::make_unique<QSystemTrayIcon>();
    // Queued: the handler may hide or renew the icon (the end question, the hiding countdown), and
    // hiding it deletes the tray widget whose mouse event is delivering this signal. Run after that
    // event has returned, the handler can do so safely.
    QObject::connect(
        icon_.get(), &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason r) {
            int code = 0;
            switch (r) {
                case QSystemTrayIcon::Trigger:
                    code = kTrayLeftDown;
                    break;
                case QSystemTrayIcon::DoubleClick:
                    code = kTrayLeftDoubleClick;
                    break;
                case QSystemTrayIcon::Context:
                    code = kTrayRightUp;
                    break;
                default:
                    break;
            }
            if (code != 0 && onEvent) {
                runCallback([this, code] { onEvent(code); });
            }
        },
        Qt::QueuedConnection);
}

void QtTray::add(const std::string& picture, const std::string& toolTip) {
    remove();
    ensureIcon();
    icon_->setIcon(pictureIcon(picture));
    icon_->setToolTip(QString::fromStdString(toolTip));
    icon_->show();
}

void QtTray::modify(const std::string& picture, const std::string& toolTip) {
    if (!icon_) {
        return;
    }
    icon_->setIcon(pictureIcon(picture));
    icon_->setToolTip(QString::fromStdString(toolTip));
}

void QtTray::remove() {
    if (icon_) {
        icon_->hide();
    }
}

bool QtTray::shown() const {
    return icon_ && icon_->isVisible();
}

}  // namespace platform::qt
