// zindor suche [--datei DATEI] WORT...: the list search over the appointment file. Prints the hit
// rows in the order the search sorts them (cells 0 to 5, TAB) and last "N gefunden"; with no hit
// "0 gefunden" and exit code 1.
#include <ostream>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "common/data_folder.h"
#include "common/date_math.h"
#include "zudevav/search/listen_suche.h"

namespace {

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

    std::string suchtext;
    for (std::size_t i = 0; i < args.positional.size(); ++i) {
        if (i > 0) {
            suchtext.push_back(' ');
        }
        suchtext += args.positional[i];
    }
    // Only the hits become rows, found while the file is read piece by piece: a search needs
    // neither the whole file nor a list of every row nor its marking. The sorted rows come after
    // the whole file was searched and are printed through a buffer as they come.
    std::string ausgabe;
    constexpr std::size_t kAusgabepuffer = std::size_t{64} << 10;
    const auto gesucht = zudevav::suche::terminedateiDurchsuchen(
        file, suchtext, common::yearOf(ctx.clock.today()), [&](std::string_view zeile) {
            ausgabe.append(zeile).push_back('\n');
            if (ausgabe.size() >= kAusgabepuffer) {
                ctx.out.write(ausgabe.data(), static_cast<std::streamsize>(ausgabe.size()));
                ausgabe.clear();
            }
        });
    if (!gesucht) {
        return ctx.fail(gesucht.error());
    }
    if (gesucht->dateiFehlt && named != args.options.end()) {
        return ctx.fail("Datei nicht gefunden: " + file.string());
    }
    const auto& ergebnis = gesucht.value();
    ctx.out << ausgabe << ergebnis.pfad << '\n';
    return ergebnis.trefferzahl == 0 ? 1 : 0;
}

}  // namespace

ZINDOR_COMMAND("suche", "suche [--datei DATEI] WORT...",
               "Sucht die Wörter (ohne Rücksicht auf Groß- und Kleinschreibung) in den Zeilen der Terminedatei, gibt "
               "die Treffer sortiert aus (neuestes Datum zuerst, Spalten 0 bis 5, durch TAB getrennt) und zuletzt "
               "\"N gefunden\". Ohne Treffer: \"0 gefunden\" und Rückgabewert 1.",
               suche);
