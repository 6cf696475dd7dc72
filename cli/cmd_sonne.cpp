// zindor sonne [DATUM]: civil dawn, sunrise, sunset and civil dusk of the day, and the zone word.
#include <ostream>

#include "cli/command.h"
#include "zudevav/calendar/sonnenzeit.h"

namespace {

// Takes at most one positional date; without one, the command clock's today is used.
int sonne(cli::Context& ctx) {
    const auto args = cli::parseArgs(ctx.args, {});
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    if (args.positional.size() > 1) {
        return ctx.fail("Zu viele Argumente: zindor sonne [DATUM]");
    }
    common::Date date = ctx.clock.today();
    if (!args.positional.empty()) {
        const auto parsed = cli::parseDateArg(args.positional[0]);
        if (!parsed) {
            return ctx.fail("Ungültiges Datum: " + args.positional[0] + " (erwartet JJJJ-MM-TT oder TT.MM.JJJJ)");
        }
        date = *parsed;
    }
    // The four times are printed in the order of Sonnenzeit's first argument 2, 1, -1, -2. A
    // Zeitzone value of 1 prints MEZ; any other value prints Sommerzeit.
    ctx.out << zudevav::Sonnenzeit(2, date) << ' ' << zudevav::Sonnenzeit(1, date) << ' '
            << zudevav::Sonnenzeit(-1, date) << ' ' << zudevav::Sonnenzeit(-2, date) << ' '
            << (zudevav::Zeitzone(date) == 1 ? "MEZ" : "Sommerzeit") << '\n';
    return 0;
}

}  // namespace

ZINDOR_COMMAND("sonne", "sonne [DATUM]",
               "Gibt bürgerliche Morgendämmerung, Sonnenaufgang, Sonnenuntergang und bürgerliche Abenddämmerung "
               "(Mitte Deutschlands) und MEZ oder Sommerzeit aus. DATUM: JJJJ-MM-TT oder TT.MM.JJJJ, Vorgabe heute.",
               sonne);
