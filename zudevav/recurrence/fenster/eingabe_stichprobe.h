#pragma once
// Waiting input, looked for at every n-th step of a long loop only. Asking the window's event loop
// whether input waits lets its events run first, which costs far more than one step of filling a
// list or stepping a date; at every hundredth step the loop still answers a key at once.
#include <cstddef>

#include "platform/event_pump.h"

namespace zudevav::recurrence {

class EingabeStichprobe final : public platform::EventPump {
  public:
    EingabeStichprobe(platform::EventPump& pumpe, std::size_t jedeNte) : pumpe_(pumpe), jedeNte_(jedeNte) {}

    // A loop begins: input that came before it (the key or click that started it) is not waiting
    // input for the loop, so it is looked at once and let go; the loop's first look comes at its
    // n-th step.
    void beginnen() {
        (void)pumpe_.inputPending();
        schritt_ = 1;
    }
    bool inputPending() override { return schritt_++ % jedeNte_ == 0 && pumpe_.inputPending(); }
    void processEvents() override { pumpe_.processEvents(); }
    void sleep(int milliseconds) override { pumpe_.sleep(milliseconds); }

  private:
    platform::EventPump& pumpe_;
    std::size_t jedeNte_;
    std::size_t schritt_ = 0;
};

}  // namespace zudevav::recurrence
