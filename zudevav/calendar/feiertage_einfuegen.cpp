/*
 * Appends the computed holidays to a loaded appointment list when the file held too few for the
 * shown year, and wraps the file loader together with that step.
 */
#include "zudevav/calendar/feiertage_einfuegen.h"

#include "common/data_folder.h"
#include "common/date_parse.h"
#include "zudevav/calendar/feiertage_seite.h"

namespace zudevav {

bool FeiertageEinfuegen(std::vector<common::AppointmentRecord>& rows, int holidayCount, std::string_view text1,
                        const common::Date& today, const std::filesystem::path& dataFolder) {
    // Five or more holiday lines count as the year already being covered, so nothing is appended
    // and no files are written.
    if (holidayCount >= kFeiertageMindestens) {
        return false;
    }
    const Feiertage feiertage = FeiertageBerechnen(text1, today, dataFolder);
    rows.insert(rows.end(), feiertage.zeilen.begin(), feiertage.zeilen.end());
    return true;
}

common::Result<common::LoadResult> TermineLaden(const std::filesystem::path& dataFolder,
                                                const TermineLadenOptionen& options) {
    common::LoadOptions load;
    const auto shown = common::parseDate(options.text1);
    load.entryYear = common::yearOf(shown ? *shown : options.heute);
    load.every100Rows = options.every100Rows;
    auto loaded =
        common::loadAppointmentFile(options.datei.empty() ? common::appointmentFile(dataFolder) : options.datei, load);
    // A failed or stopped load is returned unchanged, without holidays.
    if (!loaded || loaded->cancelled) {
        return loaded;
    }
    // The holiday rows come after the file's rows. Neither the return value nor the status of
    // writing the two files is used here.
    FeiertageEinfuegen(loaded.value().rows, loaded->holidayCount, options.text1, options.heute, dataFolder);
    return loaded;
}

}  // namespace zudevav
