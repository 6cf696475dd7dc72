// zindor hilfe: writes the calendar's help page hilfe.htm into the data folder and prints its path.
#include <ostream>
#include <system_error>

#include "cli/command.h"
#include "zudevav/help/hilfe_seite.h"

namespace {

// The directory of the running program, read from the Linux /proc/self/exe link. If that link
// cannot be read, the current working directory is used, or an empty path if that fails too.
std::filesystem::path programmordner() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec) : self.parent_path();
}

// Succeeds only when HilfeErstellen reports Geschrieben. Any other outcome fails with the file
// name and, when present, the error text.
int hilfe(cli::Context& ctx) {
    const auto args = cli::parseArgs(ctx.args, {});
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    if (!args.positional.empty()) {
        return ctx.fail("Zu viele Argumente: zindor hilfe");
    }
    if (!ctx.ensureFolder()) {
        return 1;
    }
    const auto ergebnis = zudevav::hilfe::HilfeErstellen(ctx.folder, programmordner(), ctx.clock);
    if (ergebnis.ausgang != zudevav::hilfe::HilfeErgebnis::Ausgang::Geschrieben) {
        return ctx.fail("Hilfeseite nicht geschrieben: " + ergebnis.datei.string() +
                        (ergebnis.fehler.empty() ? "" : " (" + ergebnis.fehler + ")"));
    }
    // On success the file's path is the only output.
    ctx.out << ergebnis.datei.string() << "\n";
    return 0;
}

}  // namespace

ZINDOR_COMMAND("hilfe", "hilfe", "Schreibt die Hilfeseite hilfe.htm in den Datenordner und gibt ihren Pfad aus.",
               hilfe);
