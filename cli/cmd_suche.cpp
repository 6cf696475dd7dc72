// zindor suche [--datei DATEI] WORT...: the list search over the appointment file. Prints the hit
// rows in the order the search sorts them (cells 0 to 5, TAB) and last "N gefunden"; with no hit
// "0 gefunden" and exit code 1.
#include <ostream>

#include "cli/command.h"
#include "common/appointment_file.h"
#include "common/data_folder.h"
#include "platform/event_pump.h"
#include "zudevav/search/listen_suche.h"

namespace {

// The command line has no window: input never waits.
class OhneEingabe final : public platform::EventPump {
  public:
    bool inputPending() override { return false; }
    void processEvents() override {}
};

int suche(cli::Context& ctx) {
    const auto args = cli::parseArgs(ctx.args, {"datei"});
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    if (args.positional.empty()) {
        return ctx.fail("Kein Suchwort: zindor suche [--datei DATEI] WORT...");
    }
    const auto named = args.options.find("datei");
    const std::filesystem::path file =
        named != args.options.end() ? std::filesystem::path(named->second) : common::appointmentFile(ctx.folder);

    common::LoadOptions options;
    options.entryYear = common::yearOf(ctx.clock.today());
    auto loaded = common::loadAppointmentFile(file, options);
    if (!loaded) {
        return ctx.fail(loaded.error());
    }
    if (loaded->fileMissing && named != args.options.end()) {
        return ctx.fail("Datei nicht gefunden: " + file.string());
    }

    std::string suchtext;
    for (std::size_t i = 0; i < args.positional.size(); ++i) {
        if (i > 0) {
            suchtext.push_back(' ');
        }
        suchtext += args.positional[i];
    }
    OhneEingabe pump;
    auto& rows = loaded->rows;
    const auto ergebnis = zudevav::suche::listeDurchsuchen(rows, suchtext, pump);

    std::string out;
    for (std::size_t i = 0; i < rows.size() && ergebnis.treffer[i]; ++i) {
        for (std::size_t c = 0; c <= common::AppointmentRecord::kNote; ++c) {
            if (c > 0) {
                out.push_back('\t');
            }
            out.append(rows[i].cell(c));
        }
        out.push_back('\n');
    }
    out += ergebnis.pfad;
    out.push_back('\n');
    ctx.out << out;
    return ergebnis.trefferzahl == 0 ? 1 : 0;
}

}  // namespace

ZINDOR_COMMAND("suche", "suche [--datei DATEI] WORT...",
               "Sucht die Wörter (ohne Rücksicht auf Groß- und Kleinschreibung) in den Zeilen der Terminedatei, gibt "
               "die Treffer sortiert aus (neuestes Datum zuerst, Spalten 0 bis 5, durch TAB getrennt) und zuletzt "
               "\"N gefunden\". Ohne Treffer: \"0 gefunden\" und Rückgabewert 1.",
               suche);
