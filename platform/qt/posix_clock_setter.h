#pragma once
// Sets the computer's clock with clock_settime; without the right to do so the refusal is
// returned (callers stay silent about it).
#include "platform/system_clock_setter.h"

namespace platform::qt {

class PosixClockSetter final : public SystemClockSetter {
  public:
    common::Status setLocalDateTime(const common::DateTime& when) override;
};

}  // namespace platform::qt
