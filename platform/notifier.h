#pragma once
// Desktop notifications (freedesktop notifications on Linux desktops): a short title and text that
// the desktop shows for a while beside the tray. Where the desktop offers none, nothing is shown.
#include <string>

namespace platform {

class Notifier {
  public:
    virtual ~Notifier() = default;
    virtual void notify(const std::string& title, const std::string& text) = 0;
};

}  // namespace platform
