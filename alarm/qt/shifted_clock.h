#pragma once
// A clock that starts at a given date and time when it is first read and runs on from there, at
// real speed or faster: the GUI tests start the alarm program a few seconds before an
// appointment's alarm this way (however long the program takes to get going before it reads the
// time), and a long run (an hour of alarms) can be watched in minutes.
#include <chrono>
#include <optional>

#include "alarm/watcher/duration_text.h"
#include "common/clock.h"

namespace pendix {

class ShiftedClock final : public common::Clock {
  public:
    // rate: clock seconds per real second (1 = real speed).
    explicit ShiftedClock(common::DateTime start, double rate = 1.0) : start_(start), rate_(rate > 0 ? rate : 1.0) {}
    common::DateTime now() const override {
        const auto real = std::chrono::steady_clock::now();
        if (!began_) {
            began_ = real;
        }
        const std::chrono::duration<double> elapsed = real - *began_;
        return addSeconds(start_, static_cast<long long>(elapsed.count() * rate_));
    }

  private:
    common::DateTime start_;
    double rate_;
    mutable std::optional<std::chrono::steady_clock::time_point> began_;
};

}  // namespace pendix
