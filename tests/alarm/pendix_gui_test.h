#pragma once
// A stand-in for the desktop's notification service on a private session bus: records every
// notification the alarm program sends.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

struct ReceivedNotification {
    std::string app;
    std::string summary;
    std::string body;
};

class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
  public:
    std::vector<ReceivedNotification> received;

  public slots:
    QStringList GetCapabilities() { return {QStringLiteral("body"), QStringLiteral("body-markup")}; }
    uint Notify(const QString& app, uint /*replacesId*/, const QString& /*icon*/, const QString& summary,
                const QString& body, const QStringList& /*actions*/, const QVariantMap& /*hints*/, int /*timeout*/) {
        received.push_back({app.toStdString(), summary.toStdString(), body.toStdString()});
        return static_cast<uint>(received.size());
    }
};
