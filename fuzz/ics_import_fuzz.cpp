// Fuzzes the iCalendar import: reading the file, time zones, series and the mapping to lines.
// Whatever the bytes, the import ends, a failure gives no lines, and every line is one the
// appointment file's reader takes back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/appointment_file.h"
#include "zudevav/icalendar/ics_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zudevav::ical::IcsImportOptions options;
    options.today = common::makeDate(2025, 5, 2);
    options.bis = common::makeDate(2026, 12, 31);
    const auto result = zudevav::ical::importIcs(bytes, options);
    if (result.error && !result.lines.empty()) {
        __builtin_trap();
    }
    for (const auto& line : result.lines) {
        common::LineReader reader(2025);
        const auto row = reader.read(line);
        if (!row || common::writeLine(*row) != line) {
            __builtin_trap();
        }
    }
    return 0;
}
