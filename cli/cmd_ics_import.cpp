// zindor ics-import [--von DATUM] [--bis DATUM] DATEI: appends the events of an iCalendar file as
// appointment lines, through the one append of the appointment file (lock, undo copy, dated
// backup). Lines the file already holds (ignoring case, as the full save compares) are left out.
#include <ostream>
#include <unordered_set>

#include "cli/command.h"
#include "cli/ical_command_texts.h"
#include "common/appointment_file.h"
#include "common/atomic_file.h"
#include "common/case_fold.h"
#include "common/data_folder.h"
#include "zudevav/icalendar/ics_import.h"
#include "zudevav/store/termindatei.h"

namespace {

constexpr const char* kUsage = cli::kIcsImportText.usage;

// Nothing is written until the whole source parses and at least one line is new. A parse error or
// a failed append reports "Nichts eingetragen".
int icsImport(cli::Context& ctx) {
    const auto args = cli::parseArgs(ctx.args, {"von", "bis"});
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    if (args.positional.size() != 1) {
        return ctx.fail(std::string("Aufruf: zindor ") + kUsage);
    }
    zudevav::ical::IcsImportOptions options;
    options.today = ctx.clock.today();
    common::Date von{};
    common::Date bis{};
    // dateOption reports its own error, hence the bare 1. von and bis go into the options only
    // when given.
    if (!cli::dateOption(ctx, args, "von", von) || !cli::dateOption(ctx, args, "bis", bis)) {
        return 1;
    }
    if (args.options.contains("von")) {
        options.von = von;
    }
    if (args.options.contains("bis")) {
        options.bis = bis;
    }
    // Equal dates pass; only --bis before --von is refused.
    if (options.von && options.bis && *options.bis < *options.von) {
        return ctx.fail("--bis liegt vor --von.");
    }

    const std::filesystem::path source = args.positional[0];
    // The error branch means the file could not be read; an empty optional means no file was
    // found.
    const auto bytes = common::readFileBytes(source);
    if (!bytes) {
        return ctx.fail("Datei nicht lesbar: " + source.string() + " (" + bytes.error() + ")");
    }
    if (!*bytes) {
        return ctx.fail("Datei nicht gefunden: " + source.string());
    }
    const auto imported = zudevav::ical::importIcs(**bytes, options);
    if (imported.error) {
        return ctx.fail(source.string() + ", Zeile " + std::to_string(imported.error->line) + ": " +
                        imported.error->message + " Nichts eingetragen.");
    }
    for (const auto& note : imported.notes) {
        ctx.err << "zindor: " << note << "\n";
    }

    // Lines the appointment file holds already are not added again.
    common::LoadOptions load;
    // The entry year comes from today.
    load.entryYear = common::yearOf(options.today);
    const auto current = common::loadAppointmentFile(common::appointmentFile(ctx.folder), load);
    if (!current) {
        return ctx.fail(current.error());
    }
    std::unordered_set<std::string> known;
    for (const auto& row : current->rows) {
        // Rows for which writeLine gives no line are not compared.
        if (const auto line = common::writeLine(row)) {
            known.insert(common::toLower(*line));
        }
    }
    std::string text;
    std::size_t count = 0;
    for (const auto& line : imported.lines) {
        // The same set also removes duplicates within the import itself: two imported lines
        // differing only in case keep the first. With 5 imported lines of which 2 are already
        // known, count is 3 and present is 2.
        if (known.insert(common::toLower(line)).second) {
            text += line;
            text += "\r\n";
            ++count;
        }
    }
    const std::size_t present = imported.lines.size() - count;
    // With no new lines, nothing is appended, so no folder, undo copy or backup is made.
    if (count > 0) {
        if (!ctx.ensureFolder()) {
            return 1;
        }
        const zudevav::store::WriteTarget target{ctx.folder, ctx.clock, &ctx.settings};
        const auto written = zudevav::store::appendLines(target, text);
        if (!written) {
            return ctx.fail("Speichern fehlgeschlagen: " + written.error() + " Nichts eingetragen.");
        }
    }
    // "Termin" for exactly one, "Termine" otherwise, including zero.
    ctx.out << count << (count == 1 ? " Termin" : " Termine") << " eingetragen";
    if (present > 0) {
        ctx.out << ", " << present << " schon vorhanden";
    }
    ctx.out << ".\n";
    return 0;
}

}  // namespace

ZINDOR_COMMAND(cli::kIcsImportText.name, cli::kIcsImportText.usage, cli::kIcsImportText.summary, icsImport);
