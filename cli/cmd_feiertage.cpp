// zindor feiertage [JAHR]: the year's 38 holiday lines, and feiertage.txt / feiertage.htm in the
// data folder.
#include <charconv>
#include <ostream>

#include "cli/command.h"
#include "common/date_types.h"
#include "zudevav/calendar/feiertage.h"
#include "zudevav/calendar/feiertage_seite.h"

namespace {

// The year defaults to the clock's current year. An argument must be a whole integer within
// kMinYear..kMaxYear.
int feiertage(cli::Context& ctx) {
    const auto args = cli::parseArgs(ctx.args, {});
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    if (args.positional.size() > 1) {
        return ctx.fail("Zu viele Argumente: zindor feiertage [JAHR]");
    }
    int year = common::yearOf(ctx.clock.today());
    if (!args.positional.empty()) {
        const std::string& text = args.positional[0];
        // from_chars must consume the whole text: for "2025x" it stops early and the end check
        // fails, while "-5" parses but fails the range check.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), year);
        if (ec != std::errc{} || end != text.data() + text.size() || year < common::kMinYear ||
            year > common::kMaxYear) {
            return ctx.fail("Ungültiges Jahr: " + text + " (erwartet 100 bis 9999)");
        }
    }
    // The data folder is ensured only after the arguments pass, so a bad year creates nothing.
    if (!ctx.ensureFolder()) {
        return 1;
    }
    const auto rows = zudevav::FeiertageBerechnen(year);
    // Both files are written before anything is printed, so a write failure leaves standard output
    // empty.
    if (const auto written = zudevav::FeiertageSchreiben(ctx.folder, year, rows); !written) {
        return ctx.fail(written.error());
    }
    // All lines are gathered into one string and written in a single output call.
    std::string out;
    for (const auto& row : rows) {
        out.append(row.fileLine());
        out.push_back('\n');
    }
    ctx.out << out;
    return 0;
}

}  // namespace

ZINDOR_COMMAND("feiertage", "feiertage [JAHR]",
               "Gibt die 38 Feiertage, Gedenktage und Jahreszeiten des Jahres (Vorgabe: dieses Jahr) im Format der "
               "Terminedatei aus und schreibt feiertage.txt und feiertage.htm in den Datenordner.",
               feiertage);
