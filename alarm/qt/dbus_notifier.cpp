/*
 * Sends desktop notifications over the session bus. notify checks that the bus is connected,
 * escapes the body when the service reports body markup, and sends the Notify call without waiting
 * for a reply. bodyMarkup asks the service for its capabilities with a blocking call of at most
 * 500 ms and keeps the answer in bodyMarkup_.
 */
#include "alarm/qt/dbus_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace pendix {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
constexpr int kCapabilitiesTimeoutMs = 500;

}  // namespace

DbusNotifier::DbusNotifier(QString appName, QString icon) : appName_(std::move(appName)), icon_(std::move(icon)) {}

// Whether the service reads the body as markup; then "<", ">" and "&" of a note must be escaped.
bool DbusNotifier::bodyMarkup() {
    // The answer is stored even when the call fails or times out, so the query runs at most once
    // per object and a failure counts as no markup.
    if (!bodyMarkup_) {
        const QDBusMessage call =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
        const QDBusReply<QStringList> reply =
            QDBusConnection::sessionBus().call(call, QDBus::Block, kCapabilitiesTimeoutMs);
        bodyMarkup_ = reply.isValid() && reply.value().contains(QStringLiteral("body-markup"));
    }
    return *bodyMarkup_;
}

void DbusNotifier::notify(const std::string& title, const std::string& text) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    QString body = QString::fromStdString(text);
    if (bodyMarkup()) {
        body = body.toHtmlEscaped();
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(2)));  // critical: stays up
    hints.insert(QStringLiteral("category"), QStringLiteral("x-zindor.reminder"));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // Notify's arguments in order: the app name, replaces-id 0 (a new notification), the icon, the
    // summary, the body, no actions, the hints, and expire timeout -1 (the server's default).
    call << appName_ << static_cast<uint>(0) << icon_ << QString::fromStdString(title) << body << QStringList{} << hints
         << static_cast<int>(-1);
    bus.asyncCall(call);
}

}  // namespace pendix
