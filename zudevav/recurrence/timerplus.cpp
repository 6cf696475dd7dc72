/*
 * Turns a Timerplus pattern and period into appointment lines. The start falls back to today and
 * the end to 31 December of the start's year. stepPattern then walks the period, and the found
 * callback formats each day once and feeds three outputs: the CR LF joined text, the
 * date-plus-note string and, with Nachfrage, the preview. The preview question finally decides
 * whether all lines, only the first or none are kept.
 */
#include "zudevav/recurrence/timerplus.h"

#include "common/date_format.h"
#include "common/date_parse.h"
#include "zudevav/recurrence/line_format.h"
#include "zudevav/recurrence/pattern.h"
#include "zudevav/recurrence/stepping.h"
#include "zudevav/recurrence/timerplus_preview.h"

namespace zudevav::recurrence {

TimerplusErgebnis TimerplusBerechnen(std::string_view Abstandsformel, std::string_view FUhrzeit,
                                     std::string_view FNotizen, bool Nachfrage, std::string_view FAnfangstag,
                                     std::string_view FEndetag, const TimerplusContext& context) {
    TimerplusErgebnis r;
    const auto start = common::parseDate(FAnfangstag);
    // A start that is still no valid date ends here with no lines and an empty heading.
    r.anfang = start ? *start : context.heute;
    if (!common::isValidDate(r.anfang)) {
        return r;
    }
    const auto end = common::parseDate(FEndetag);
    r.ende = (end && *end >= r.anfang) ? *end : common::makeDate(common::yearOf(r.anfang), 12, 31);

    const ParsedPattern pattern = parsePattern(Abstandsformel, common::yearOf(r.anfang));
    r.heading = patternHeading(pattern);
    const std::string time = timeField(FUhrzeit);
    const std::string noteColumn = "+" + fieldText(FNotizen);

    std::string lines;
    std::string firstLine;
    PreviewLines preview;
    const Interruption interruption{context.pump, context.dialogs};
    const auto keepGoing = [&] { return continueAfterInput(interruption); };
    const auto found = [&](const common::Date& x) {
        // at points past the CR LF appended next, so substr(at) and append(lines, at, 10) see only
        // the new line, whose first ten characters are its date.
        const std::size_t at = lines.size() + 2;
        lines += "\r\n";
        appendLineFields(lines, x, time, WeekDigits::Plain, noteColumn);
        if (r.zeilen == 0) {
            firstLine = lines.substr(at);
        }
        ++r.zeilen;
        r.neueingabe.append(lines, at, 10);
        r.neueingabe += noteColumn;
        if (Nachfrage) {
            preview.add(x, time, noteColumn);
        }
    };
    // False means the interruption question was cancelled: text stays empty, while zeilen and
    // neueingabe keep the lines made so far.
    if (!stepPattern(pattern, r.anfang, r.ende, keepGoing, found)) {
        r.abgebrochen = true;
        return r;
    }
    if (!Nachfrage) {
        r.text = std::move(lines);
        return r;
    }
    lines += "\r\n";
    const std::string message = nachfrageText(preview.list(), r.heading, r.anfang, r.ende, FNotizen.empty());
    switch (ask(context.dialogs, nachfrageQuestion(message))) {
        case platform::Answer::Yes:
            r.text = std::move(lines);
            break;
        case platform::Answer::No:
            r.text = std::move(firstLine);
            break;
        // Cancel leaves text empty.
        default:
            break;
    }
    return r;
}

}  // namespace zudevav::recurrence
