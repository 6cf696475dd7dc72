#include "platform/qt/posix_clock_setter.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace platform::qt {

common::Status PosixClockSetter::setLocalDateTime(const common::DateTime& when) {
    std::tm local{};
    local.tm_year = common::yearOf(when.date) - 1900;
    local.tm_mon = common::monthOf(when.date) - 1;
    local.tm_mday = common::dayOf(when.date);
    local.tm_hour = when.time.hour;
    local.tm_min = when.time.minute;
    local.tm_sec = when.time.second;
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) {
        return common::Status::failure("Ungültige Zeit");
    }
    timespec ts{};
    ts.tv_sec = t;
    if (clock_settime(CLOCK_REALTIME, &ts) != 0) {
        return common::Status::failure(std::strerror(errno));
    }
    return {};
}

}  // namespace platform::qt
