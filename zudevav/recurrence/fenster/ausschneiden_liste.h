#pragma once
// The listing the cut question of the Timerplus window shows: the collected lines numbered
// "1. ", "2. ", ...; a line longer than 50 characters is cut to 50 and followed by "..."; only
// positions 1 to 5 and the last five appear; with six or more lines a row of 50 dots follows
// position 6 (stands in its place when position 6 is not shown). Lines are joined by CR LF, with
// no line break at the end; no line gives "Leer".
//
// With 12 lines: 1 to 5, the dots, 8 to 12. With 7 lines: 1 to 5, 6, the dots, 7.
#include <string>
#include <vector>

namespace zudevav::recurrence {

std::string ausschneidenListe(const std::vector<std::string>& zeilen);

}  // namespace zudevav::recurrence
