#pragma once
// The Qt event loop as the system's event pump: input is pending when a key or mouse event
// arrived since the last look.
#include <QObject>
#include <functional>

#include "platform/event_pump.h"

namespace platform::qt {

class QtEventPump final : public QObject, public EventPump {
  public:
    QtEventPump();
    ~QtEventPump() override;
    bool inputPending() override;
    void processEvents() override;

    // Runs before waiting events are processed (the window binder shows the model's state first).
    static void setBeforeProcessEvents(std::function<void()> hook);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    unsigned long long inputEvents_ = 0;
    unsigned long long seen_ = 0;
};

}  // namespace platform::qt
