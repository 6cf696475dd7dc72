// zindor neu [--datum DATUM] [--uhr HH:NN] NOTIZ...: appends one appointment to the appointment
// file, as the calendar's save adds a new entry of the entry bar.
// zindor neu --muster MUSTER [--von DATUM] [--bis DATUM] [--uhr HH:NN] NOTIZ...: appends the
// appointments of a Timer+ pattern. Both make the undo copy and the dated backup first (the
// backup is named by the command's clock, so --jetzt fixes it) and print the lines written.
#include <ostream>

#include "cli/command.h"
#include "common/appointment_file.h"
#include "common/date_format.h"
#include "common/date_parse.h"
#include "zudevav/recurrence/line_format.h"
#include "zudevav/recurrence/timerplus.h"
#include "zudevav/store/neuer_eintrag.h"
#include "zudevav/store/termindatei.h"

namespace {

// The same text serves as the registered usage and as the hint in the error for a missing note.
constexpr const char* kUsage =
    "neu [--datum DATUM] [--uhr HH:NN] NOTIZ...  |  neu --muster MUSTER [--von DATUM] [--bis DATUM] [--uhr HH:NN] "
    "NOTIZ...";

// An absent option and an option given with an empty value both yield "". For example, --uhr ""
// acts like no --uhr.
std::string option(const cli::ParsedArgs& args, const std::string& name) {
    const auto it = args.options.find(name);
    return it == args.options.end() ? std::string() : it->second;
}

int neu(cli::Context& ctx) {
    const auto args = cli::parseArgs(ctx.args, {"datum", "uhr", "muster", "von", "bis"});
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    std::string notiz;
    // The positional words are joined with single spaces; for example "Zahnarzt" "Dr." gives
    // "Zahnarzt Dr.". The joined text is then passed through fieldText.
    for (const auto& wort : args.positional) {
        notiz += (notiz.empty() ? "" : " ") + wort;
    }
    notiz = zudevav::recurrence::fieldText(notiz);
    if (notiz.find_first_not_of(' ') == std::string::npos) {
        return ctx.fail(std::string("Keine Notiz angegeben. Aufruf: zindor ") + kUsage);
    }
    const bool muster = args.options.contains("muster");
    // The conflicting options are rejected before anything is computed or written.
    if (muster && args.options.contains("datum")) {
        return ctx.fail("--datum und --muster schließen sich aus (das Muster nimmt --von und --bis).");
    }
    if (!muster && (args.options.contains("von") || args.options.contains("bis"))) {
        return ctx.fail("--von und --bis gelten nur mit --muster.");
    }
    const std::string uhr = option(args, "uhr");
    // The time is checked only when given. A pattern without --uhr gets "00:00" below.
    if (!uhr.empty() && !common::parseTime(uhr)) {
        return ctx.fail("Ungültige Uhrzeit: " + uhr + " (erwartet HH:MM)");
    }
    // --von and --bis are checked here even though only the pattern branch uses them. Without
    // --muster they were already refused above.
    for (const char* name : {"von", "bis"}) {
        const std::string datum = option(args, name);
        if (!datum.empty() && !cli::parseDateArg(datum)) {
            return ctx.fail("Ungültiges Datum für --" + std::string(name) + ": " + datum +
                            " (erwartet JJJJ-MM-TT oder TT.MM.JJJJ)");
        }
    }

    std::string zeilen;
    bool jedesJahr = false;
    if (muster) {
        zudevav::recurrence::TimerplusContext context;
        context.heute = ctx.clock.today();
        const std::string formel = option(args, "muster");
        const auto r = zudevav::recurrence::TimerplusBerechnen(formel, uhr.empty() ? "00:00" : uhr, notiz, false,
                                                               option(args, "von"), option(args, "bis"), context);
        // A pattern that yields no line fails. The message shows the pattern's heading and the
        // start and end dates it used, so the empty range is visible.
        if (r.zeilen == 0) {
            return ctx.fail("Das Muster ergibt keine Termine: " + formel + " (" + r.heading + ", " +
                            common::formatYmd(r.anfang) + " bis " + common::formatYmd(r.ende) + ")");
        }
        zeilen = r.text;
    } else {
        std::string datum = option(args, "datum");
        if (datum.empty()) {
            datum = common::formatYmd(ctx.clock.today());
        } else if (const auto d = cli::parseDateArg(datum); !d && !zudevav::store::istWochentimer(datum)) {
            return ctx.fail("Ungültiges Datum: " + datum +
                            " (erwartet JJJJ-MM-TT, TT.MM.JJJJ oder Wochentage wie MoDiMi)");
        }
        zeilen = std::string(zudevav::store::neueZeile(datum, uhr, notiz).fileLine());
        // A '*' in the note also adds the line to the birthday list after saving. This is checked
        // only for a single entry, never for a pattern.
        jedesJahr = notiz.find('*') != std::string::npos;
    }

    // The folder is created only after every check has passed.
    if (!ctx.ensureFolder()) {
        return 1;
    }
    const zudevav::store::WriteTarget ziel{ctx.folder, ctx.clock, &ctx.settings};
    const auto bericht = zudevav::store::appendLines(ziel, zeilen);
    if (!bericht) {
        return ctx.fail("Speichern fehlgeschlagen: " + bericht.error());
    }
    if (jedesJahr) {
        // A failed birthday update is only a warning: the appointment is already saved, so the
        // exit code stays 0.
        if (auto s = zudevav::store::appendBirthday(ctx.folder, zeilen); !s) {
            ctx.err << "zindor: geburtstage.txt nicht ergänzt: " << s.error() << "\n";
        }
    }
    // The lines as written, each ending with LF here.
    std::string out;
    std::string_view text = bericht->appended;
    // The appended text may start with CR LF. The prefix is dropped, and each CR LF that separates
    // lines becomes LF. For example, "\r\nA\r\nB" prints "A\nB\n".
    if (text.starts_with("\r\n")) {
        text.remove_prefix(2);
    }
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        out.append(text.substr(at, end - at));
        out.push_back('\n');
        // Once no CR LF is left, end is npos: substr then takes the rest and the loop stops.
        at = end == std::string_view::npos ? text.size() : end + 2;
    }
    ctx.out << out;
    return 0;
}

}  // namespace

ZINDOR_COMMAND("neu", kUsage,
               "Trägt einen Termin in zindor.txt ein (Vorgabe: heute, ohne Uhrzeit; --datum auch als Wochentage "
               "wie MoDiMiDoFr), mit --muster die Termine eines Timer+-Musters (z.B. +2W+1Fr) von --von (Vorgabe: "
               "heute) bis --bis; vorher Rückgängig-Kopie und Sicherungskopie wie beim Speichern im Kalender. "
               "Gibt die geschriebenen Zeilen aus.",
               neu);
