// zindor kalenderreihe [--datum DATUM]: the calendar rows, three year calendars side by side.
#include <ostream>

#include "cli/command.h"
#include "zudevav/calendar/kalenderreihe.h"

namespace {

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
    if (const auto it = args.options.find("datum"); it != args.options.end()) {
        const auto parsed = cli::parseDateArg(it->second);
        if (!parsed) {
            return ctx.fail("Ungültiges Datum: " + it->second + " (erwartet JJJJ-MM-TT oder TT.MM.JJJJ)");
        }
        eingaben.auswahl = *parsed;
    }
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
