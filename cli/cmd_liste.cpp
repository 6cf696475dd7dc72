// zindor liste [--datum DATUM] [--zeitraum T|W|M|J]: the period list for a date, as the calendar's
// period view shows it, and the captions over it.
#include <ostream>

#include "cli/command.h"
#include "common/data_folder.h"
#include "common/date_format.h"
#include "common/held_output.h"
#include "zudevav/calendar/feiertage_einfuegen.h"
#include "zudevav/lists/period_stream.h"
#include "zudevav/lists/period_view.h"
#include "zudevav/lists/row_marking.h"

namespace {

int liste(cli::Context& ctx) {
    const auto args = cli::parseArgs(ctx.args, {"datum", "zeitraum"});
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    if (!args.positional.empty()) {
        return ctx.fail("Unerwartetes Argument: " + args.positional[0]);
    }
    const common::DateTime now = ctx.clock.now();
    common::Date date = now.date;
    if (!cli::dateOption(ctx, args, "datum", date)) {
        return 1;
    }
    zudevav::Period period = zudevav::Period::Tag;
    if (const auto it = args.options.find("zeitraum"); it != args.options.end()) {
        const std::string& p = it->second;
        if (p == "T") {
            period = zudevav::Period::Tag;
        } else if (p == "W") {
            period = zudevav::Period::Woche;
        } else if (p == "M") {
            period = zudevav::Period::Monat;
        } else if (p == "J") {
            period = zudevav::Period::Jahr;
        } else {
            return ctx.fail("Ungültiger Zeitraum: " + p + " (T, W, M oder J)");
        }
    }
    const std::string text1 = common::formatYmd(date);
    // The rows of the period as the window picks them from the list of all appointments, found
    // while the file is read: only they become rows. The holidays of the year are added when the
    // year has fewer than five of them, as the loader adds them.
    if (!std::filesystem::is_directory(ctx.folder)) {
        return ctx.fail("Datenordner nicht gefunden: " + ctx.folder.string());
    }
    zudevav::PeriodStreamOptions options;
    options.text1 = text1;
    options.period = period;
    options.entryYear = common::yearOf(date);
    options.afterFile = [&](int holidayCount) {
        std::vector<common::AppointmentRecord> added;
        zudevav::FeiertageEinfuegen(added, holidayCount, text1, now.date, ctx.folder);
        return added;
    };
    // The rows are written once the file is read to its end (a failed reading prints only its
    // error); until then they are held, in a temporary file beyond a megabyte.
    common::HeldOutput out;
    std::size_t rows = 0;
    std::size_t upcoming = 0;
    std::string line;
    const auto appendRow = [&](const common::AppointmentRecord& row) {
        line.clear();
        for (std::size_t i = 0; i <= common::AppointmentRecord::kYears; ++i) {
            if (i > 0) {
                line.push_back('\t');
            }
            line.append(row.cell(i));
        }
        line.push_back('\n');
        return out.append(line);
    };
    common::Status held;
    const auto read = zudevav::forEachPeriodRow(common::appointmentFile(ctx.folder), options,
                                                [&](const common::AppointmentRecord& row) {
                                                    ++rows;
                                                    upcoming += zudevav::markRow(row, now, {}).upcoming ? 1 : 0;
                                                    if (held) {
                                                        held = appendRow(row);
                                                    }
                                                });
    if (!read) {
        return ctx.fail(read.error());
    }
    if (held && rows == 0) {
        held = appendRow(zudevav::emptyPeriodPlaceholder());
        rows = 1;
    }
    if (!held) {
        return ctx.fail(held.error());
    }
    const auto captions = zudevav::periodCaptions(now.date, date, period);
    if (const auto written = out.writeTo(ctx.out); !written) {
        return ctx.fail(written.error());
    }
    ctx.out << captions.datum << "\n" << captions.heute << "\n" << zudevav::upcomingText(upcoming, rows) << "\n";
    return 0;
}

}  // namespace

ZINDOR_COMMAND("liste", "liste [--datum DATUM] [--zeitraum T|W|M|J]",
               "Zeigt die Termine des Tages, der Woche, des Monats oder des Jahres um DATUM wie die Zeitraumliste, "
               "danach die Beschriftungen Datum, Heute und Pfad.",
               liste);
