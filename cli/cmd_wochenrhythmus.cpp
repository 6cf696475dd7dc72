// zindor wochenrhythmus --wochentag Mo --wochen 4 --an 1,3 [--notiz TEXT] [--von DATUM] [--bis DATUM]
// [--uhr HH:NN]: the lines of a week rhythm, six TAB-separated fields each.
#include <ostream>
#include <vector>

#include "cli/command.h"
#include "common/case_fold.h"
#include "common/date_format.h"
#include "common/date_parse.h"
#include "common/utf8.h"
#include "zudevav/recurrence/wochen_rhythmus.h"
#include "zudevav/recurrence/wochen_zeilen.h"

namespace {

constexpr const char* kUsage =
    "wochenrhythmus --wochentag Mo --wochen 4 --an 1,3 [--notiz TEXT] [--von DATUM] [--bis DATUM] [--uhr HH:NN]";

// "Mo", "montag", "MO" -> 1; -1 for anything else.
int weekdayOf(const std::string& word) {
    // The array index is the weekday number, from So=0 to Sa=6. Only the first two characters are
    // compared, lowercased, so "Sonntag" gives 0 and "x" gives -1.
    static const char* const kDdd[] = {"so", "mo", "di", "mi", "do", "fr", "sa"};
    const std::string two = common::toLower(common::utf8::left(word, 2));
    for (int i = 0; i < 7; ++i) {
        if (two == kDdd[i]) {
            return i;
        }
    }
    return -1;
}

// A whole number from 1 to max, or 0.
std::size_t wholeNumber(const std::string& text, std::size_t max) {
    // Allowing at most nine digits keeps stoul from overflowing. "0" and "" both give 0, the
    // failure value, and so does any value above max: "12" with max 4 gives 0.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    const std::size_t v = std::stoul(text);
    return v <= max ? v : 0;
}

int wochenrhythmus(cli::Context& ctx) {
    const auto args = cli::parseArgs(ctx.args, {"wochentag", "wochen", "an", "notiz", "von", "bis", "uhr"});
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    const auto option = [&](const char* name) -> const std::string* {
        const auto it = args.options.find(name);
        return it == args.options.end() ? nullptr : &it->second;
    };
    // --wochentag, --wochen and --an are required, and no positional word is allowed.
    if (!args.positional.empty() || !option("wochentag") || !option("wochen") || !option("an")) {
        return ctx.fail(std::string("Aufruf: zindor ") + kUsage);
    }
    const int wochentag = weekdayOf(*option("wochentag"));
    if (wochentag < 0) {
        return ctx.fail("Unbekannter Wochentag: " + *option("wochentag") + " (So, Mo, Di, Mi, Do, Fr, Sa)");
    }
    const std::size_t wochen = wholeNumber(*option("wochen"), zudevav::recurrence::WochenZeilen::kMaxWochen);
    if (wochen == 0) {
        return ctx.fail("Ungültige Anzahl Wochen: " + *option("wochen") + " (1 bis " +
                        std::to_string(zudevav::recurrence::WochenZeilen::kMaxWochen) + ")");
    }
    // There is one row per week of the cycle, indexed from week 1 at position 0.
    std::vector<zudevav::recurrence::WochenZeile> zeilen(wochen);
    const std::string notiz = option("notiz") ? *option("notiz") : std::string();
    for (std::size_t i = 0; i < wochen; ++i) {
        // An empty note or the literal "Notizen" gives each week a numbered note. For example,
        // with 3 weeks: Notizen1, Notizen2, Notizen3.
        zeilen[i].notiz = (notiz.empty() || notiz == "Notizen") ? "Notizen" + std::to_string(i + 1) : notiz;
    }
    const std::string& an = *option("an");
    std::size_t pos = 0;
    // The loop runs while pos <= size, so an empty item is checked too. "1,3" with 4 weeks marks
    // weeks 1 and 3, while "1," or an empty --an fails on "". A repeated week is simply marked
    // again.
    while (pos <= an.size()) {
        std::size_t comma = an.find(',', pos);
        if (comma == std::string::npos) {
            comma = an.size();
        }
        const std::string item = an.substr(pos, comma - pos);
        const std::size_t woche = wholeNumber(item, wochen);
        if (woche == 0) {
            return ctx.fail("Ungültige Woche für --an: " + item + " (1 bis " + std::to_string(wochen) + ")");
        }
        zeilen[woche - 1].an = true;
        pos = comma + 1;
    }
    const common::Date heute = ctx.clock.today();
    std::string von = common::formatYmd(heute);
    if (const std::string* v = option("von")) {
        if (!cli::parseDateArg(*v)) {
            return ctx.fail("Ungültiges Datum für --von: " + *v);
        }
        von = *v;
    }
    // The default end is 31 December of the start year. von is either today's formatted date or a
    // value already checked to parse, so the dereference finds a date.
    std::string bis = common::formatYmd(common::makeDate(common::yearOf(*cli::parseDateArg(von)), 12, 31));
    if (const std::string* b = option("bis")) {
        if (!cli::parseDateArg(*b)) {
            return ctx.fail("Ungültiges Datum für --bis: " + *b);
        }
        bis = *b;
    }
    std::string uhr = "00:00";
    if (const std::string* u = option("uhr")) {
        if (!common::parseTime(*u)) {
            return ctx.fail("Ungültige Uhrzeit für --uhr: " + *u);
        }
        uhr = *u;
    }
    // The rhythm text comes back with CR LF line ends.
    std::string out = zudevav::recurrence::Wochen_Rhythmus(zeilen, wochentag, von, bis, uhr, {});
    // The lines end with CR LF; here with LF.
    std::string lf;
    lf.reserve(out.size());
    // Every CR is removed, not only those before LF.
    for (const char c : out) {
        if (c != '\r') {
            lf.push_back(c);
        }
    }
    ctx.out << lf;
    return 0;
}

}  // namespace

ZINDOR_COMMAND("wochenrhythmus", kUsage,
               "Plant Termine im Wochen-Rhythmus: jeder Wochentag im Zeitraum (je 7 Tage erweitert) zählt die "
               "Wochen 1 bis --wochen reihum; die mit --an eingeschalteten Wochen ergeben je eine Zeile.",
               wochenrhythmus);
