// zindor heute: what the alarm program lists for "now" (--jetzt): today's and tomorrow's rows with
// their check marks, the next appointment and those of its four alarm times still to come. One
// row is one line of TAB-separated fields: a line break inside a note is written as "¶".
#include <ostream>

#include "alarm/watcher/duration_text.h"
#include "alarm/watcher/watcher.h"
#include "cli/command.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/input_file.h"
#include "zudevav/recurrence/line_format.h"

namespace {

// Writes the rows through a buffer of 64 KB: a day can hold many rows (weekly timers), and their
// text is not kept in memory besides the rows themselves.
void printRows(std::ostream& stream, const pendix::DayList& rows) {
    std::string out;
    for (const pendix::ListRow row : rows) {
        out += row.checked() ? "[x]" : "[ ]";
        for (std::size_t i = 0; i < pendix::ListRow::kColumns; ++i) {
            out += '\t';
            out += zudevav::recurrence::fieldText(row.cell(i));
        }
        out += '\n';
        if (out.size() >= (std::size_t{64} << 10)) {
            stream << out;
            out.clear();
        }
    }
    stream << out;
}

// The alarm times of the next appointment from now's minute on (an alarm rings in its minute):
// at 09:40 "Alarm: 2025-05-02 09:45 (15), 10:00 (0)"; the date is repeated only when it changes
// (an alarm before midnight for an appointment after it).
std::string alarmLine(const common::DateTime& next, const common::DateTime& now) {
    std::string line = "Alarm:";
    std::string lastDate;
    for (const int lead : {60, 30, 15, 0}) {
        const auto when = pendix::addSeconds(next, -60LL * lead);
        if (pendix::minuteNumber(when) < pendix::minuteNumber(now)) {
            continue;
        }
        const std::string date = common::formatYmd(when.date);
        line += lastDate.empty() ? " " : ", ";
        if (date != lastDate) {
            line += date + " ";
            lastDate = date;
        }
        line += common::formatHhNn(when.time) + " (" + std::to_string(lead) + ")";
    }
    return line;
}

int heute(cli::Context& ctx) {
    const auto args = cli::parseArgs(ctx.args, {});
    if (!args.error.empty()) {
        return ctx.fail(args.error);
    }
    if (!args.positional.empty()) {
        return ctx.fail("Zu viele Argumente: zindor heute");
    }
    const common::DateTime now = ctx.clock.now();
    pendix::Watcher watcher(ctx.settings, ctx.folder, ctx.folder);
    watcher.Termine(now);
    if (!watcher.readError().empty()) {
        return ctx.fail(watcher.readError());
    }
    // The alarm program shows a FIFO or a folder in the file's place as a missing file; the
    // command line says what it found instead.
    if (const auto notReadable = common::whyNotReadable(watcher.Buch())) {
        return ctx.fail(*notReadable);
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(watcher.Buch(), ec)) {
        ctx.err << "Hinweis: " << pendix::kDateiFehlt << watcher.Buch().string() << "\n";
    }

    ctx.out << "Heute: " << common::formatDdd(now.date) << " " << common::formatYmd(now.date) << "\n";
    printRows(ctx.out, watcher.today());
    const auto tomorrow = common::addDays(now.date, 1);
    ctx.out << "Morgen: " << common::formatDdd(tomorrow) << " " << common::formatYmd(tomorrow) << "\n";
    printRows(ctx.out, watcher.tomorrow());
    const auto& next = watcher.next();
    const auto stamp = common::parseDateTime(next.stamp);
    if (stamp) {
        ctx.out << "Nächster Termin: " << next.stamp << "  " << zudevav::recurrence::fieldText(next.caption) << "\n";
        ctx.out << alarmLine(*stamp, now) << "\n";
    } else {
        ctx.out << "Nächster Termin: keiner\n";
    }
    return 0;
}

}  // namespace

ZINDOR_COMMAND("heute", "heute",
               "Zeigt, was der Wecker jetzt (--jetzt) anzeigt: die Termine von heute und morgen ([x] = vorbei), "
               "den nächsten Termin und seine noch kommenden Weckzeiten (60, 30, 15 und 0 Minuten vorher).",
               heute);
