/*
 * Decides at start-up whether the calendar page must be rebuilt, from the modification times of
 * the appointment file and the page and from the date text of the last build.
 */
#include "zudevav/mainwindow/start_regel.h"

#include <chrono>
#include <system_error>

#include "common/date_format.h"

namespace zudevav {

bool kalenderNeuErstellen(const std::filesystem::path& termindatei, const std::filesystem::path& kalenderseite,
                          std::string_view geaendert, const common::Date& heute) {
    std::error_code e1;
    std::error_code e2;
    const auto termine = std::filesystem::last_write_time(termindatei, e1);
    const auto seite = std::filesystem::last_write_time(kalenderseite, e2);
    if (e1 || e2) {
        return true;
    }
    // Exactly 10 seconds newer does not count. A page newer than the file gives a negative
    // difference and falls through to the date test.
    if (termine - seite > std::chrono::seconds(10)) {
        return true;
    }
    // The text must equal formatYmd's output exactly, so a date stored in any other format also
    // forces a rebuild.
    return geaendert != common::formatYmd(heute);
}

}  // namespace zudevav
