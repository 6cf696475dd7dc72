// zindor timerplus MUSTER [--von DATUM] [--bis DATUM] [--uhr HH:NN] [--notiz TEXT]: the heading of the
// pattern, then the lines of the series, six TAB-separated fields each.
#include <ostream>
#include <string_view>

#include "cli/command.h"
#include "common/date_format.h"
#include "common/date_parse.h"
#include "zudevav/recurrence/timerplus.h"

namespace {

// The preview's text for a pattern that gives no appointment in the period.
constexpr std::string_view kLeer = "Leer. Keine berechneten Termine im Zeitraum";
constexpr const char* kUsage = "timerplus MUSTER [--von DATUM] [--bis DATUM] [--uhr HH:NN] [--notiz TEXT]";

int timerplus(cli::Context& ctx) {
    const auto args = cli::parseArgs(ctx.args, {"von", "bis", "uhr", "notiz"});
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    if (args.positional.size() != 1) {
        return ctx.fail(std::string("Aufruf: zindor ") + kUsage);
    }
    std::string von = common::formatYmd(ctx.clock.today());
    std::string bis;
    std::string uhr = "00:00";
    std::string notiz;
    if (const auto it = args.options.find("von"); it != args.options.end()) {
        if (!cli::parseDateArg(it->second)) {
            return ctx.fail("Ungültiges Datum für --von: " + it->second);
        }
        von = it->second;
    }
    if (const auto it = args.options.find("bis"); it != args.options.end()) {
        if (!cli::parseDateArg(it->second)) {
            return ctx.fail("Ungültiges Datum für --bis: " + it->second);
        }
        bis = it->second;
    }
    if (const auto it = args.options.find("uhr"); it != args.options.end()) {
        if (!common::parseTime(it->second)) {
            return ctx.fail("Ungültige Uhrzeit für --uhr: " + it->second);
        }
        uhr = it->second;
    }
    if (const auto it = args.options.find("notiz"); it != args.options.end()) {
        notiz = it->second;
    }
    zudevav::recurrence::TimerplusContext context;
    context.heute = ctx.clock.today();
    const auto r = zudevav::recurrence::TimerplusBerechnen(args.positional[0], uhr, notiz, false, von, bis, context);

    // Every line of the result is preceded by CR LF; here each ends with LF.
    std::string out = r.heading + "\n";
    out.reserve(r.text.size() + out.size());
    std::size_t pos = 0;
    while (pos < r.text.size()) {
        const std::size_t begin = pos + 2;  // after the CR LF
        std::size_t next = r.text.find("\r\n", begin);
        if (next == std::string::npos) {
            next = r.text.size();
        }
        out.append(r.text, begin, next - begin);
        out.push_back('\n');
        pos = next;
    }
    ctx.out << out;
    if (r.text.empty()) {
        return ctx.fail(std::string(kLeer));
    }
    return 0;
}

}  // namespace

ZINDOR_COMMAND("timerplus", kUsage,
               "Berechnet die Termine eines Timer+-Musters (z.B. +2W+1Fr) von --von (Vorgabe: heute) bis --bis "
               "(Vorgabe: 31.12. des Anfangsjahres); erste Zeile: die Überschrift, dann je Termin eine Zeile mit "
               "sechs durch TAB getrennten Feldern. Ohne Termin im Zeitraum: \"Leer. Keine berechneten Termine im "
               "Zeitraum\" und Rückgabewert 1.",
               timerplus);
