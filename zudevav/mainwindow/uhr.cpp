/*
 * Pure calculations for the main window's clock, sharing no state: the analog clock's centre and
 * radius, the hand angles and end points, the caption line and the running-time text.
 * zeigerStellung chains each angle function through zeigerEnde with its hand length.
 */
#include "zudevav/mainwindow/uhr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/date_format.h"
#include "common/date_math.h"

namespace zudevav {

namespace {
constexpr double kPi = 3.14;  // the clock's own value
}

UhrGeometrie uhrGeometrie(double scaleWidth, double scaleHeight) {
    UhrGeometrie g;
    g.cx = scaleWidth / 2;
    g.cy = scaleHeight / 2;
    g.r = std::min(g.cx, g.cy) - 25;
    return g;
}

double sekundenWinkel(const common::Time& t) {
    return t.second * 6.0;
}

double minutenWinkel(const common::Time& t) {
    return t.minute * 6.0;
}

double stundenWinkel(const common::Time& t) {
    // Hours 13..23 become 1..11. Hour 0 stays 0 and 12 stays 12, which give 0 and 360 degrees, the
    // same position.
    const int h = t.hour <= 12 ? t.hour : t.hour - 12;
    // Each minute adds half a degree to the hour hand: 14:30 gives 2 * 30 + 180 / 12 = 75.
    return h * 30.0 + minutenWinkel(t) / 12.0;
}

Punkt zeigerEnde(const UhrGeometrie& g, double winkel, double laenge) {
    // The 90 degrees moved back put angle 0 straight up, as y grows downwards: angle 0 gives a
    // sine near -1, a point above the centre.
    const double rad = (winkel - 90.0) / 180.0 * kPi;
    return Punkt{g.cx + std::cos(rad) * laenge, g.cy + std::sin(rad) * laenge};
}

Zeiger zeigerStellung(const UhrGeometrie& g, const common::Time& t) {
    Zeiger z;
    z.sekunde = zeigerEnde(g, sekundenWinkel(t), g.r);
    z.minute = zeigerEnde(g, minutenWinkel(t), 0.7 * g.r);
    z.stunde = zeigerEnde(g, stundenWinkel(t), 0.5 * g.r);
    return z;
}

std::string titelzeile(const common::DateTime& jetzt) {
    char woche[8];
    std::snprintf(woche, sizeof woche, "%02d", common::weekOfYear(jetzt.date));
    const std::string sechs(6, ' ');
    return common::formatYmd(jetzt.date) + "    " + " " + common::formatHhNnSs(jetzt.time) + sechs +
           common::formatDdd(jetzt.date) + sechs + std::to_string(common::quarterOf(jetzt.date)) + "Q" + sechs + woche +
           "KW" + sechs + "Heute";
}

std::string laufzeitText(long long sekunden) {
    // Negative spans show as 00:00:00.
    if (sekunden < 0) {
        sekunden = 0;
    }
    const long long stunden = sekunden / 3600;
    const long long tage = sekunden / 86400;
    char buf[64];
    // Below one day stunden is already under 24, so the modulo changes nothing. From one day on
    // the total hours stay: 90000 seconds give stunden 25 and tage 1, "25:00:00 >1Tag".
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", tage >= 1 ? stunden : stunden % 24, (sekunden / 60) % 60,
                  sekunden % 60);
    std::string text = buf;
    if (tage >= 1) {
        text += " >" + std::to_string(tage) + (tage == 1 ? "Tag" : "Tage");
    }
    return text;
}

long long sekundenZwischen(const common::DateTime& a, const common::DateTime& b) {
    // The times of day may differ negatively. From 23:00 to 01:00 of the next day: 86400 + (3600 -
    // 82800) = 7200.
    return common::diffDays(a.date, b.date) * 86400LL + (b.time.secondsOfDay() - a.time.secondsOfDay());
}

}  // namespace zudevav
