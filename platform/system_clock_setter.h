#pragma once
// Setting the computer's date and time of day. The platform may refuse (no permission); the
// refusal is returned and the callers stay silent about it, as the system does.
#include "common/date_types.h"
#include "common/result.h"

namespace platform {

class SystemClockSetter {
  public:
    virtual ~SystemClockSetter() = default;
    virtual common::Status setLocalDateTime(const common::DateTime& when) = 0;
};

}  // namespace platform
