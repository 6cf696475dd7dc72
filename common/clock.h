#pragma once
// "Today" and "now" come from a Clock, so every rule that depends on the date can be tested with
// a fixed one. No logic reads the system clock directly.
#include <chrono>
#include <string_view>

#include "common/date_types.h"

namespace common {

class Clock {
  public:
    virtual ~Clock() = default;
    // The local date and time of day, to the second.
    virtual DateTime now() const = 0;
    Date today() const { return now().date; }
};

// The machine's local time.
class SystemClock final : public Clock {
  public:
    DateTime now() const override;
};

// A clock that stands still until it is set or advanced.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(DateTime now) : now_(now) {}
    // "YYYY-MM-DDTHH:NN[:SS]"; throws std::invalid_argument on a malformed text (tests only).
    explicit FixedClock(std::string_view text);
    DateTime now() const override { return now_; }
    void set(DateTime now) { now_ = now; }
    void advance(std::chrono::seconds by);

  private:
    DateTime now_;
};

}  // namespace common
