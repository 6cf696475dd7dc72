// zindor zeilen [DATEI]: the records the list loader reads, cells 0 to 6 joined by TAB, written as
// the file is read (the memory needed does not grow with the file), the rows of two stretches of
// the file made at once.
#include <ostream>

#include "cli/command.h"
#include "common/data_folder.h"
#include "common/date_math.h"
#include "common/input_file.h"
#include "common/line_stream.h"
#include "common/ordered_stretches.h"
#include "common/row_columns.h"

namespace {

// The stretches made at once are this long: two of them and their rows are all the memory the
// rows need.
constexpr std::uint64_t kStretchBytes = std::uint64_t{1} << 18;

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
    // Nothing is written before it is certain that the lines can be read: the file must be a
    // regular file (or missing), and no line may be above the limit. A line can only be that long
    // in a stretch that is (the file is cut at line starts, a stretch holds whole lines): only
    // such stretches are read first.
    bool missing = false;
    if (const auto opened = common::forEachFilePiece(
            file, [](std::string_view) {}, &missing, common::FileStretch{0, 0});
        !opened) {
        return ctx.fail(opened.error());
    }
    if (missing && named) {
        return ctx.fail("Datei nicht gefunden: " + file.string());
    }
    if (missing) {
        return 0;  // no zindor.txt yet: no rows
    }
    const common::FileStretches stretches(file, kStretchBytes);
    for (std::size_t i = 0; i < stretches.count(); ++i) {
        if (stretches.length(i) <= common::kMaxLineBytes) {
            continue;
        }
        if (const auto checked = common::forEachFilePiece(
                file, [](std::string_view) {}, nullptr, stretches.task(i).stretch);
            !checked) {
            return ctx.fail(checked.error());
        }
    }
    // The rows go out stretch by stretch, two stretches made at once, delivered in file order.
    const int entryYear = common::yearOf(ctx.clock.today());
    const auto written = common::forEachStretchInOrder(
        stretches,
        [&](const common::StretchTask& task, common::ByteBuffer& out) {
            return common::appendRowColumnsOfStretch(file, entryYear, task, out);
        },
        [&](std::string_view rows) { ctx.out.write(rows.data(), static_cast<std::streamsize>(rows.size())); });
    if (!written) {
        // The file changed between the check and the reading: what was written stays.
        return ctx.fail(written.error());
    }
    return 0;
}

}  // namespace

ZINDOR_COMMAND("zeilen", "zeilen [DATEI]",
               "Liest die Terminedatei (Vorgabe: zindor.txt im Datenordner) und gibt jede Zeile als Spalten 0 bis 6 "
               "aus, durch TAB getrennt.",
               zeilen);
