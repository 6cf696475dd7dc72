#pragma once
// An event pump for tests: reports pending input at the calls a test chooses.
#include <cstddef>
#include <functional>
#include <set>
#include <vector>

#include "platform/event_pump.h"

namespace platform::fake {

class ScriptedEventPump final : public EventPump {
  public:
    // inputPending answers true on the given 1-based calls.
    void pendingOnCalls(std::set<std::size_t> calls) { pendingCalls_ = std::move(calls); }
    // Runs on every processEvents call (a test can press Esc from here).
    std::function<void()> onProcessEvents;

    bool inputPending() override { return pendingCalls_.count(++inputPendingCalls) != 0; }
    void processEvents() override {
        ++processEventsCalls;
        if (onProcessEvents) {
            onProcessEvents();
        }
    }

    // Pauses are recorded, not waited.
    void sleep(int milliseconds) override { sleeps.push_back(milliseconds); }

    std::size_t inputPendingCalls = 0;
    std::vector<int> sleeps;
    std::size_t processEventsCalls = 0;

  private:
    std::set<std::size_t> pendingCalls_;
};

}  // namespace platform::fake
