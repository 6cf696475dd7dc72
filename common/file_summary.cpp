/*
 * Formats a file's size and last change date for display; the date is converted through the system
 * clock and local time before formatting.
 */
#include "common/file_summary.h"

#include <chrono>
#include <ctime>

#include "common/date_format.h"
#include "common/date_types.h"

namespace common {

std::string groupedKilobytes(std::uintmax_t bytes) {
    std::string digits = std::to_string(bytes / 1024);
    // The points go in from the right so that earlier positions stay valid: "1234567" becomes
    // "1234.567", then "1.234.567".
    for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<std::size_t>(i), 1, '.');
    }
    return digits;
}

std::string changeDateText(const std::filesystem::path& file) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(file, ec);
    if (ec) {
        return {};
    }
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(time));
    std::tm local{};
    localtime_r(&t, &local);
    return formatDdMmYyyy(makeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
}

}  // namespace common
