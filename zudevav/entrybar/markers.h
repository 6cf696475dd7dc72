#pragma once
// The note markers of the entry bar: "*jedes Jahr", "Anfang{" and "}Ende". Each label is a switch
// (white = off, yellow = on) that puts its marker in front of the note or takes it out.
#include <string>
#include <string_view>

namespace zudevav {

struct MarkerState {
    std::string note;
    bool yearly = false;       // jedesJahr
    bool periodStart = false;  // Zeitraum1
    bool periodEnd = false;    // Zeitraum2
};

// jedesJahr clicked: off -> "*" in front, on; on -> every "*" removed, off.
MarkerState toggleYearly(MarkerState s);
// Zeitraum1 clicked: off -> every "{" and "}" removed, "{" in front, on, Zeitraum2 off;
// on -> off and every "{" removed.
MarkerState togglePeriodStart(MarkerState s);
// Zeitraum2 clicked: the same with "}".
MarkerState togglePeriodEnd(MarkerState s);

}  // namespace zudevav
