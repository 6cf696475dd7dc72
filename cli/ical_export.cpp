/*
 * Turns the export options into an ExportPlan. It reads --von and --bis, rejects a range that ends
 * before it starts, and takes --feiertage and the stored holiday-alarm setting. It then loads the
 * appointment file and lets planExport choose the events, printing each of its notes to the error
 * stream.
 */
#include "cli/ical_export.h"

#include <ostream>

#include "alarm/watcher/names.h"
#include "common/appointment_file.h"
#include "common/data_folder.h"
#include "common/date_format.h"

namespace cli {

std::optional<zudevav::ical::ExportPlan> planFromArgs(const Context& ctx, const ParsedArgs& args) {
    zudevav::ical::ExportOptions options;
    options.today = ctx.clock.today();
    common::Date von{};
    common::Date bis{};
    if (!dateOption(ctx, args, "von", von) || !dateOption(ctx, args, "bis", bis)) {
        return std::nullopt;
    }
    // Only a given option limits the range; an absent one leaves von or bis unset.
    if (args.options.count("von") != 0) {
        options.von = von;
    }
    if (args.options.count("bis") != 0) {
        options.bis = bis;
    }
    if (options.von && options.bis && *options.bis < *options.von) {
        ctx.fail("--bis liegt vor --von.");
        return std::nullopt;
    }
    options.feiertage = args.options.count("feiertage") != 0;
    // Holiday alarms stay on unless the setting is stored as 0, since its default is 1.
    options.holidayAlarms =
        ctx.settings.getInt(pendix::kAppProduktName, pendix::kSettingOrdner, "Feiertagemelden", 1) != 0;

    common::LoadOptions load;
    load.entryYear = common::yearOf(options.today);
    const auto loaded = common::loadAppointmentFile(common::appointmentFile(ctx.folder), load);
    if (!loaded) {
        ctx.fail(loaded.error());
        return std::nullopt;
    }
    auto plan = zudevav::ical::planExport(loaded->rows, options);
    for (const auto& note : plan.notes) {
        ctx.err << "zindor: " << note << "\n";
    }
    return plan;
}

}  // namespace cli
