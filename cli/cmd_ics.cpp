// zindor ics [--von DATUM] [--bis DATUM] [--feiertage] [DATEI]: the appointments as an iCalendar
// file (standard output when no file is named).
#include <ostream>

#include "cli/command.h"
#include "cli/ical_command_texts.h"
#include "cli/ical_export.h"
#include "common/atomic_file.h"
#include "zudevav/icalendar/ics_writer.h"

namespace {

// With no file argument, the calendar goes to standard output. Otherwise it is written to the
// named file, and the number of events is printed.
int ics(cli::Context& ctx) {
    const auto args = cli::parseArgs(ctx.args, cli::kExportOptions, cli::kExportFlags);
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    if (args.positional.size() > 1) {
        return ctx.fail("Zu viele Argumente: zindor ics [--von DATUM] [--bis DATUM] [--feiertage] [DATEI]");
    }
    const auto plan = cli::planFromArgs(ctx, args);
    if (!plan) {
        return 1;
    }
    zudevav::ical::IcsWriter writer(ctx.clock.now());
    const std::string text = writer.calendar(plan->events);
    if (args.positional.empty()) {
        ctx.out << text;
        // A stream that went bad while writing, such as a closed pipe, turns into a failure exit.
        return ctx.out.good() ? 0 : ctx.fail("Ausgabe nicht geschrieben.");
    }
    const std::filesystem::path file = args.positional[0];
    // The file is written in one atomic step, so a failed write never leaves a half-written
    // calendar behind.
    if (const auto written = common::writeFileAtomic(file, text); !written) {
        return ctx.fail("Datei nicht geschrieben: " + file.string() + " (" + written.error() + ")");
    }
    ctx.out << plan->events.size() << " Termine nach " << file.string() << " geschrieben.\n";
    return 0;
}

}  // namespace

ZINDOR_COMMAND(cli::kIcsText.name, cli::kIcsText.usage, cli::kIcsText.summary, ics);
