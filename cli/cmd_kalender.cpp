// zindor kalender [--datum DATUM] [--ohne-termine]: writes the year calendar kalender.htm (and the
// holiday pages) into the data folder and prints its path.
#include <ostream>

#include "cli/command.h"
#include "common/date_format.h"
#include "zudevav/calendar/feiertage_seite.h"
#include "zudevav/calendar/kalender.h"
#include "zudevav/calendar/tagestabelle.h"

namespace {

// Runs the kalender command. The selected date starts as today, and --datum can replace it. The
// holiday pages are written before the year calendar, so an error in either step ends the command
// before the path is printed.
int kalender(cli::Context& ctx) {
    const auto args = cli::parseArgs(ctx.args, {"datum"}, {"ohne-termine"});
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    if (!args.positional.empty()) {
        return ctx.fail("Zu viele Argumente: zindor kalender [--datum DATUM] [--ohne-termine]");
    }
    zudevav::KalenderEingaben eingaben;
    eingaben.datenordner = ctx.folder;
    eingaben.heute = ctx.clock.today();
    eingaben.auswahl = eingaben.heute;
    // Flags are stored by parseArgs with the value "1", so only whether the key is present
    // matters: appointments are included unless --ohne-termine was given.
    eingaben.mitTerminen = args.options.count("ohne-termine") == 0;
    // dateOption prints its own error, so a bad date only needs exit code 1 here.
    if (!cli::dateOption(ctx, args, "datum", eingaben.auswahl)) {
        return 1;
    }
    if (!ctx.ensureFolder()) {
        return 1;
    }
    // The holidays are computed for the year of the selected date, passed as yyyy-mm-dd text. A
    // failed write stops the command before kalender.htm is created.
    const auto feiertage = zudevav::FeiertageBerechnen(common::formatYmd(eingaben.auswahl), eingaben.heute, ctx.folder);
    if (!feiertage.geschrieben) {
        return ctx.fail(feiertage.geschrieben.error());
    }
    zudevav::KalenderUmgebung umgebung;
    const auto ergebnis = zudevav::KalenderAusDateiErstellen(eingaben, ctx.settings, umgebung);
    if (!ergebnis.status) {
        return ctx.fail(ergebnis.status.error());
    }
    // An open period is only a warning on stderr; the path is still printed and the exit code
    // stays 0.
    if (ergebnis.zeitraumOffen) {
        ctx.err << "zindor: " << zudevav::kZeitraumOffen << "\n";
    }
    ctx.out << ergebnis.seite.string() << '\n';
    return 0;
}

}  // namespace

ZINDOR_COMMAND("kalender", "kalender [--datum DATUM] [--ohne-termine]",
               "Schreibt den Jahreskalender kalender.htm (mit feiertage.htm) für das Jahr von DATUM (Vorgabe heute) "
               "in den Datenordner und gibt seinen Pfad aus; --ohne-termine: Kalender ohne Termine.",
               kalender);
