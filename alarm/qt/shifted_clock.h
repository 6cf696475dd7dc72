#pragma once
// A clock that starts at a given date and time and runs on with real time: the GUI smoke test
// starts the alarm program a few seconds before an appointment's alarm this way.
#include <chrono>

#include "alarm/watcher/duration_text.h"
#include "common/clock.h"

namespace pendix {

class ShiftedClock final : public common::Clock {
  public:
    explicit ShiftedClock(common::DateTime start) : start_(start), began_(std::chrono::steady_clock::now()) {}
    common::DateTime now() const override {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began_);
        return addSeconds(start_, elapsed.count());
    }

  private:
    common::DateTime start_;
    std::chrono::steady_clock::time_point began_;
};

}  // namespace pendix
