#pragma once
// TimerplusBerechnen: a pattern such as "+2W+1Fr" turned into dated appointment lines.
//
// Example: pattern "+2W", time "00:00", note "Treffen", period 2010-01-01 to 2010-12-31 gives
//   "\r\n2010-01-15\t00:00\tFr\t1Q\t3KW\t+Treffen\r\n2010-01-29\t00:00\tFr\t1Q\t5KW\t+Treffen..."
// (26 lines, every line preceded by CR LF) and the heading "TIMERPLUS = +2010+2W".
#include <cstddef>
#include <string>
#include <string_view>

#include "common/date_types.h"
#include "zudevav/recurrence/question.h"

namespace zudevav::recurrence {

struct TimerplusContext {
    common::Date heute;                    // "today": the start when none is given
    platform::EventPump* pump = nullptr;   // pending input asks "Weiter?" at the start of each step
    platform::Dialogs* dialogs = nullptr;  // asks that and the preview question; none: the preselected button
};

struct TimerplusErgebnis {
    // The value of TimerplusBerechnen: the generated lines, each preceded by CR LF; with Nachfrage
    // what the user chose (Yes: all lines plus a closing CR LF; No: the first line alone, without
    // line breaks; Cancel: empty). Empty when the interruption question was cancelled.
    std::string text;
    // For the main window's Neueingabe: date and note column of every generated line, without
    // separator ("2010-01-15+Treffen2010-01-29+Treffen..."), whatever was chosen afterwards.
    std::string neueingabe;
    std::string heading;  // "TIMERPLUS = +2010+2W"
    common::Date anfang{};
    common::Date ende{};
    std::size_t zeilen = 0;    // lines generated
    bool abgebrochen = false;  // the interruption question was answered with Cancel
};

// Abstandsformel: the pattern. FUhrzeit: the time written into every line ("hh:nn"). FNotizen: the
// note (line breaks become "¶", TABs blanks). Nachfrage: show the preview and ask. FAnfangstag:
// start date text ("yyyy-mm-dd" or "dd.mm.yyyy"); empty or not a date: today. FEndetag: end date
// text; empty, not a date or before the start: 31 December of the start's year.
TimerplusErgebnis TimerplusBerechnen(std::string_view Abstandsformel, std::string_view FUhrzeit,
                                     std::string_view FNotizen, bool Nachfrage, std::string_view FAnfangstag,
                                     std::string_view FEndetag, const TimerplusContext& context);

}  // namespace zudevav::recurrence
