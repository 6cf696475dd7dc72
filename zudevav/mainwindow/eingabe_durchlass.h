#pragma once
// The event pump of the window's long loops: they let pending input through every 100 rows; this
// passes a turn on to the platform's event loop only when at least abstandMs milliseconds went by
// since the last one (0: every turn). A turn of the loop with the window on screen costs far more
// than 100 rows take, so the loops stay fast while input still runs many times a second.
#include <chrono>

#include "platform/event_pump.h"

namespace zudevav {

class EingabeDurchlass final : public platform::EventPump {
  public:
    EingabeDurchlass(platform::EventPump& pumpe, const int& abstandMs) : pumpe_(pumpe), abstandMs_(abstandMs) {}

    bool inputPending() override { return pumpe_.inputPending(); }
    void processEvents() override {
        if (abstandMs_ > 0) {
            const auto jetzt = std::chrono::steady_clock::now();
            if (jetzt - letzte_ < std::chrono::milliseconds(abstandMs_)) {
                return;
            }
            letzte_ = jetzt;
        }
        pumpe_.processEvents();
    }
    void sleep(int milliseconds) override { pumpe_.sleep(milliseconds); }
    // A loop begins: its first turn comes abstandMs after now.
    void beginnen() { letzte_ = std::chrono::steady_clock::now(); }

  private:
    platform::EventPump& pumpe_;
    const int& abstandMs_;
    std::chrono::steady_clock::time_point letzte_{};
};

}  // namespace zudevav
