// zindor zeilen [DATEI]: the records the list loader reads, cells 0 to 6 joined by TAB.
#include <ostream>

#include "cli/command.h"
#include "common/appointment_file.h"
#include "common/data_folder.h"

namespace {

int zeilen(cli::Context& ctx) {
    const auto args = cli::parseArgs(ctx.args, {});
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    if (args.positional.size() > 1) {
        return ctx.fail("Zu viele Argumente: zindor zeilen [DATEI]");
    }
    const bool named = !args.positional.empty();
    const std::filesystem::path file =
        named ? std::filesystem::path(args.positional[0]) : common::appointmentFile(ctx.folder);
    common::LoadOptions options;
    options.entryYear = common::yearOf(ctx.clock.today());
    const auto loaded = common::loadAppointmentFile(file, options);
    if (!loaded) {
        return ctx.fail(loaded.error());
    }
    if (loaded->fileMissing && named) {
        return ctx.fail("Datei nicht gefunden: " + file.string());
    }
    std::string out;
    for (const auto& row : loaded->rows) {
        for (std::size_t i = 0; i <= common::AppointmentRecord::kYears; ++i) {
            if (i > 0) {
                out.push_back('\t');
            }
            out.append(row.cell(i));
        }
        out.push_back('\n');
    }
    ctx.out << out;
    return 0;
}

}  // namespace

ZINDOR_COMMAND("zeilen", "zeilen [DATEI]",
               "Liest die Terminedatei (Vorgabe: zindor.txt im Datenordner) und gibt jede Zeile als Spalten 0 bis 6 "
               "aus, durch TAB getrennt.",
               zeilen);
