#pragma once
// The week rhythm: appointments that repeat in a cycle of weeks. Every occurrence of the chosen
// weekday in the period widened by seven days at each end is numbered 1, 2, ..., n, 1, 2, ... and
// gets a line when that week of the cycle is switched on.
//
// Example: cycle of 4, Monday, weeks 1 and 3 on, start Wednesday 2010-01-06, end 2010-01-31: the scan
// runs 2009-12-30 to 2010-02-07; Mondays 01-04 (week 1), 01-11 (2), 01-18 (3), 01-25 (4), 02-01 (1);
// lines for 2010-01-04, 2010-01-18 and 2010-02-01 with the week columns 02KW, 04KW and 06KW.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zudevav/recurrence/question.h"

namespace zudevav::recurrence {

// One week of the cycle: its switch (on: the week gets a line), its note and its colour.
struct WochenZeile {
    bool an = false;
    std::string notiz;
    std::uint32_t farbe = 0;  // red + 256 x green + 65536 x blue
};

// The lines, each followed by CR LF: date, FUhrzeit as "hh:nn", weekday, quarter, the week as two
// digits ("02KW") and "+" with the week's note (line breaks as "¶", TABs as blanks).
// wochentag: 0 = Sunday .. 6 = Saturday. An empty FAnfangstag gives an empty value and a start that
// is no date no lines; when the widened end (FEndetag + 7 days) lies before the widened start or is
// no date, the scan ends on 31 December of the widened start's year. Pending input asks "Weiter?";
// Cancel stops the scan and keeps the lines made so far.
std::string Wochen_Rhythmus(const std::vector<WochenZeile>& zeilen, int wochentag, std::string_view FAnfangstag,
                            std::string_view FEndetag, std::string_view FUhrzeit, const Interruption& unterbrechung);

}  // namespace zudevav::recurrence
