// zindor kalenderreihe [--datum DATUM]: the calendar rows, three year calendars side by side.
#include <ostream>

#include "cli/command.h"
#include "zudevav/calendar/kalenderreihe.h"

namespace {

// Follows the same steps as kalender, but with no holiday step and no flag. The printed path is
// built here from the data folder, not taken from the result.
int kalenderreihe(cli::Context& ctx) {
    const auto args = cli::parseArgs(ctx.args, {"datum"});
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    if (!args.positional.empty()) {
        return ctx.fail("Zu viele Argumente: zindor kalenderreihe [--datum DATUM]");
    }
    zudevav::KalenderEingaben eingaben;
    eingaben.datenordner = ctx.folder;
    eingaben.heute = ctx.clock.today();
    eingaben.auswahl = eingaben.heute;
    if (!cli::dateOption(ctx, args, "datum", eingaben.auswahl)) {
        return 1;
    }
    // The data folder is created only after the arguments are checked, so bad input leaves nothing
    // behind.
    if (!ctx.ensureFolder()) {
        return 1;
    }
    zudevav::KalenderUmgebung umgebung;
    const auto ergebnis = zudevav::Kalenderreiheberechnen(eingaben, ctx.settings, umgebung);
    if (!ergebnis.status) {
        return ctx.fail(ergebnis.status.error());
    }
    ctx.out << (ctx.folder / "kalenderreihe.htm").string() << '\n';
    return 0;
}

}  // namespace

ZINDOR_COMMAND("kalenderreihe", "kalenderreihe [--datum DATUM]",
               "Schreibt die Kalenderreihen (Vorjahr, Jahr und Folgejahr von DATUM nebeneinander, Vorgabe heute) in "
               "den Datenordner und gibt den Pfad von kalenderreihe.htm aus.",
               kalenderreihe);
