#pragma once
// The tray icon as a QSystemTrayIcon: a click gives 513, a double click 515, the right button 517.
#include <QObject>
#include <QSystemTrayIcon>
#include <memory>

#include "platform/tray.h"

namespace platform::qt {

class QtTray final : public QObject, public Tray {
  public:
    QtTray();
    ~QtTray() override;
    bool available() override;
    void add(const std::string& picture, const std::string& toolTip) override;
    void modify(const std::string& picture, const std::string& toolTip) override;
    void remove() override;
    bool shown() const override;

  private:
    void ensureIcon();
    std::unique_ptr<QSystemTrayIcon> icon_;
};

}  // namespace platform::qt
