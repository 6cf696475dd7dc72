#pragma once
// A timer: while enabled, raises onTimer every interval milliseconds on the window's event loop
// (never during another handler). Tests call tick() themselves.
#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

class Timer : public Control {
  public:
    Timer(Form* form, std::string name, int intervalMs = 0, bool enabledAtStart = true)
        : Control(form, ControlKind::Timer, std::move(name)), interval(this, intervalMs) {
        visible = false;
        enabled = enabledAtStart;
    }

    // Milliseconds between ticks; 0 = stopped. The timer runs while enabled is true.
    Property<int> interval;

    std::function<void()> onTimer;
    void tick() {
        if (onTimer) {
            onTimer();
        }
    }
};

}  // namespace ui
