#pragma once
// The main window's clock: the analog clock's hands, the title line that makes the window caption
// read like an appointment line of today, and the running time of the program.
#include <string>

#include "common/date_types.h"

namespace zudevav {

struct Punkt {
    double x = 0;
    double y = 0;
};

// Centre and radius of the analog clock in a picture of the given scale size (twips): the centre
// is half the width and height, the radius the smaller half less 25.
struct UhrGeometrie {
    double cx = 0;
    double cy = 0;
    double r = 0;
};
UhrGeometrie uhrGeometrie(double scaleWidth, double scaleHeight);

// Angles in degrees clockwise from twelve o'clock. At 14:30:00 the hour hand stands at 75 and the
// minute hand at 180.
double sekundenWinkel(const common::Time& t);
double minutenWinkel(const common::Time& t);
double stundenWinkel(const common::Time& t);

// The end of a hand of length l at the angle: cx + cos((angle - 90) / 180 * 3.14) * l, and the
// same with sin for y. The constant is 3.14, not pi, as the clock has always drawn it.
Punkt zeigerEnde(const UhrGeometrie& g, double winkel, double laenge);

struct Zeiger {
    Punkt sekunde;  // length r
    Punkt minute;   // 0.7 r
    Punkt stunde;   // 0.5 r
};
Zeiger zeigerStellung(const UhrGeometrie& g, const common::Time& t);

// "2025-05-02     09:05:07      Fr      2Q      18KW      Heute": today, four blanks, the time
// with a leading blank, then six blanks before each of weekday, quarter + "Q", week (two
// digits) + "KW" and "Heute".
std::string titelzeile(const common::DateTime& jetzt);

// Elapsed time: "hh:nn:ss" below one day; from one day on the total hours + ":nn:ss" + " >" +
// days + "Tag" (one day) or "Tage": 26 hours give "26:00:00 >1Tag".
std::string laufzeitText(long long sekunden);

// Seconds from a to b (negative when b is earlier).
long long sekundenZwischen(const common::DateTime& a, const common::DateTime& b);

}  // namespace zudevav
