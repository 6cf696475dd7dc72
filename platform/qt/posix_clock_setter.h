#pragma once
// Sets the computer's clock: through the system's time service (timedatectl set-time, started with
// an argument list; the service asks for the right), else with clock_settime when the process has
// the right. A refusal is returned with its reason.
#include "platform/system_clock_setter.h"

namespace platform::qt {

class PosixClockSetter final : public SystemClockSetter {
  public:
    common::Status setLocalDateTime(const common::DateTime& when) override;
};

}  // namespace platform::qt
