#pragma once
// A clock that starts at a given date and time and runs on from there, at real speed or faster:
// the GUI tests start the alarm program a few seconds before an appointment's alarm this way, and
// a long run (an hour of alarms) can be watched in minutes.
#include <chrono>

#include "alarm/watcher/duration_text.h"
#include "common/clock.h"

namespace pendix {

class ShiftedClock final : public common::Clock {
  public:
    // rate: clock seconds per real second (1 = real speed).
    explicit ShiftedClock(common::DateTime start, double rate = 1.0)
        : start_(start), rate_(rate > 0 ? rate : 1.0), began_(std::chrono::steady_clock::now()) {}
    common::DateTime now() const override {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - began_;
        return addSeconds(start_, static_cast<long long>(elapsed.count() * rate_));
    }

  private:
    common::DateTime start_;
    double rate_;
    std::chrono::steady_clock::time_point began_;
};

}  // namespace pendix
