// zindor zeilen [DATEI]: the records the list loader reads, cells 0 to 6 joined by TAB, written as
// the file is read (the memory needed does not grow with the file).
#include <ostream>

#include "cli/command.h"
#include "common/appointment_file.h"
#include "common/data_folder.h"
#include "common/date_math.h"
#include "common/line_stream.h"
#include "common/row_stream.h"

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
    // The lines are checked first (a line above the limit, a file that is no regular file), so an
    // error leaves the output empty; then the rows go out piece by piece as they are read.
    bool missing = false;
    if (const auto checked = common::forEachFilePiece(
            file, [](std::string_view) {}, &missing);
        !checked) {
        return ctx.fail(checked.error());
    }
    if (missing && named) {
        return ctx.fail("Datei nicht gefunden: " + file.string());
    }
    constexpr std::size_t kFlushAt = std::size_t{1} << 20;
    std::string out;
    out.reserve(kFlushAt + 4096);
    common::RowStreamCalls calls;
    calls.row = [&](const common::LineCells& cells) {
        for (std::size_t i = 0; i <= common::AppointmentRecord::kYears; ++i) {
            if (i > 0) {
                out.push_back('\t');
            }
            out.append(cells[i]);
        }
        out.push_back('\n');
        if (out.size() >= kFlushAt) {
            ctx.out.write(out.data(), static_cast<std::streamsize>(out.size()));
            out.clear();
        }
    };
    const auto read = common::streamAppointmentFile(file, common::yearOf(ctx.clock.today()), calls);
    if (!read) {
        // The file changed between the check and the reading: what was written stays.
        ctx.out.write(out.data(), static_cast<std::streamsize>(out.size()));
        return ctx.fail(read.error());
    }
    ctx.out.write(out.data(), static_cast<std::streamsize>(out.size()));
    return 0;
}

}  // namespace

ZINDOR_COMMAND("zeilen", "zeilen [DATEI]",
               "Liest die Terminedatei (Vorgabe: zindor.txt im Datenordner) und gibt jede Zeile als Spalten 0 bis 6 "
               "aus, durch TAB getrennt.",
               zeilen);
