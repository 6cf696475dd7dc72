#pragma once
// Desktop notifications through the freedesktop notification service on the session bus
// (org.freedesktop.Notifications). Sent without waiting for an answer; without a session bus or
// without the service nothing is shown.
#include <QString>
#include <optional>

#include "platform/notifier.h"

namespace pendix {

class DbusNotifier final : public platform::Notifier {
  public:
    // appName: the name the desktop shows as the sender; icon: a theme icon name or a file path.
    DbusNotifier(QString appName, QString icon);
    void notify(const std::string& title, const std::string& text) override;

  private:
    bool bodyMarkup();

    QString appName_;
    QString icon_;
    std::optional<bool> bodyMarkup_;
};

}  // namespace pendix
