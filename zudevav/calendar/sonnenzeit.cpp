/*
 * Computes sunrise, sunset, dawn and dusk times for one fixed place as "hh:nn" strings in German
 * civil time. Sonnenzeit turns the date into a modified Julian day at local midnight, using
 * Zeitzone, and then steps through the day two hours at a time. SinusHoehe gives the sine of the
 * sun's altitude at an hour from SonnenPosition and Lmst. Interpolieren fits a parabola through
 * three hourly values to find where the altitude crosses the threshold from Hoehe0. The crossings
 * found select either a time or one of the marker strings.
 */
#include "zudevav/calendar/sonnenzeit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/date_math.h"

namespace zudevav {

namespace {

constexpr double kLaenge = 10.0;
constexpr double kBreite = 50.0;
constexpr double kGradZuRad = 0.0174532925;
constexpr double kRadZuGrad = 57.29577951471995;
constexpr double kRadZuStunden = 7.639437268629327;
constexpr double kZweiPi = 6.283185307;

// Altitude of the sun's centre for |k| = 1 .. 4 (radians).
double Hoehe0(int k) {
    // Any |k| other than 2, 3 or 4, including 0, falls to the sunrise altitude.
    switch (std::abs(k)) {
        case 2:
            return -0.104719755;
        case 3:
            return -0.20943951;
        case 4:
            return -0.314159265;
        default:
            return -0.0145385926525;
    }
}

// x minus its integer part (toward zero).
double Frac(double x) {
    // For example, Frac(2.75) = 0.75 and Frac(-1.25) = -0.25: a negative argument gives a negative
    // fraction.
    return x - std::trunc(x);
}

double Mjd(int y, int m, int d) {
    // January and February count as months 13 and 14 of the year before, so the leap day falls at
    // the end of the counted year; the result is the modified Julian day number of the date at 0 h
    // UT.
    if (m <= 2) {
        m += 12;
        y -= 1;
    }
    return 365.0 * y - 679004.0 + (std::floor(y / 400.0) - std::floor(y / 100.0) + std::floor(y / 4.0)) +
           std::floor(30.6001 * (m + 1)) + d;
}

// Local mean sidereal time in hours.
double Lmst(double mjd, double laenge) {
    // Days and Julian centuries are counted from MJD 51544.5, the J2000.0 epoch. Theta is reduced
    // to 0..360 degrees before the longitude is added, so the hour result can exceed 24, which the
    // cosine in SinusHoehe does not mind.
    const double d = mjd - 51544.5;
    const double t = d / 36525.0;
    double theta = 280.46061837 + 360.98564736629 * d + 0.000387933 * t * t - t * t * t / 3.871e7;
    theta = 360.0 * (theta / 360.0 - std::trunc(theta / 360.0));
    if (theta < 0) {
        theta += 360.0;
    }
    return theta / 15.0 + laenge / 15.0;
}

struct Sonne {
    double deklination;    // degrees
    double rektaszension;  // hours
};

Sonne SonnenPosition(double t) {
    const double m = kZweiPi * Frac(0.993133 + 99.997361 * t);
    const double dl = 6893.0 * std::sin(m) + 72.0 * std::sin(2 * m);
    const double l = kZweiPi * Frac(0.7859453 + m / kZweiPi + (6191.2 * t + dl) / 1296000.0);
    const double z = 0.39778 * std::sin(l);
    const double rho = std::sqrt(1.0 - z * z);
    Sonne s{};
    s.deklination = kRadZuGrad * std::atan(z / rho);
    s.rektaszension = kRadZuStunden * std::atan(0.91748 * std::sin(l) / (std::cos(l) + rho));
    // atan yields -12..12 hours here; negative values are moved into 0..24.
    if (s.rektaszension < 0) {
        s.rektaszension += 24.0;
    }
    return s;
}

double SinusHoehe(double mjd0, double stunde, double sphi, double cphi) {
    const double mjd = mjd0 + stunde / 24.0;
    const double t = (mjd - 51544.5) / 36525.0;
    const Sonne s = SonnenPosition(t);
    // tau is the hour angle in degrees; the result is sin(lat)·sin(dec) +
    // cos(lat)·cos(dec)·cos(tau), the sine of the altitude.
    const double tau = 15.0 * (Lmst(mjd, kLaenge) - s.rektaszension);
    return sphi * std::sin(kGradZuRad * s.deklination) +
           cphi * std::cos(kGradZuRad * s.deklination) * std::cos(kGradZuRad * tau);
}

struct Parabel {
    double ye = 0;
    double z1 = 0;
    double z2 = 0;
    int nz = 0;
};

// Fits a·x² + b·x + y0 through the values at x = -1, 0, +1, with vertex (xe, ye) and roots z1, z2;
// nz counts roots in [-1, 1]. When z1 < -1, z1 takes z2, so with nz = 1 the root in range is in
// z1. For example, (-1, 0.5, 1) gives a = -0.5, b = 1, dis = 2, roots -0.414 and 2.414, so nz = 1
// and z1 = -0.414.
Parabel Interpolieren(double yMinus, double y0, double yPlus) {
    Parabel p;
    const double a = 0.5 * (yMinus + yPlus) - y0;
    const double b = 0.5 * (yPlus - yMinus);
    const double xe = -b / (2.0 * a);
    p.ye = (a * xe + b) * xe + y0;
    const double dis = b * b - 4.0 * a * y0;
    if (dis > 0) {
        const double dx = 0.5 * std::sqrt(dis) / std::fabs(a);
        p.z1 = xe - dx;
        p.z2 = xe + dx;
        if (std::fabs(p.z1) <= 1.0) {
            ++p.nz;
        }
        if (std::fabs(p.z2) <= 1.0) {
            ++p.nz;
        }
        if (p.z1 < -1.0) {
            p.z1 = p.z2;
        }
    }
    return p;
}

// "hhnn" of a time in hours; a minute count that rounds to 60 carries into the hour.
std::string Uhrzeit(double t) {
    // For example, t = 5.9959 gives h = 5 and m = trunc(59.75 + 0.5) = 60, which carries to
    // "0600".
    int h = static_cast<int>(std::trunc(t));
    int m = static_cast<int>(std::trunc((t - h) * 60.0 + 0.5));
    if (m >= 60) {
        m -= 60;
        ++h;
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%02d", h, m);
    return buf;
}

}  // namespace

// Compares day-of-year numbers. For example, in 2024 the last Sundays are 31 March (day 91) and 27
// October (day 301), so days 91 to 301 give 2. If either month has no Sunday between its 31st and
// 20th, the result is 2.
int Zeitzone(const common::Date& date) {
    const int y = common::yearOf(date);
    // The last Sunday of a month: the first Sunday found from the 31st down to the 20th.
    const auto letzterSonntag = [y](int month) {
        for (int day = 31; day >= 20; --day) {
            const common::Date d = common::makeDate(y, month, day);
            if (common::weekdayIndex(d) == 0) {
                return common::dayOfYear(d);
            }
        }
        return -1;
    };
    const int anfang = letzterSonntag(3);
    const int ende = letzterSonntag(10);
    if (anfang < 0 || ende < 0) {
        return 2;
    }
    const int d = common::dayOfYear(date);
    return (anfang <= d && d <= ende) ? 2 : 1;
}

std::string Sonnenzeit(int k, const common::Date& date) {
    const double sinh0 = std::sin(Hoehe0(k));
    const double sphi = std::sin(kGradZuRad * kBreite);
    const double cphi = std::cos(kGradZuRad * kBreite);
    // Subtracting the zone offset in days makes hour 0 local midnight: in summer time (2) the
    // search starts at 22:00 UT of the day before.
    const double mjd0 = Mjd(common::yearOf(date), common::monthOf(date), common::dayOf(date)) - Zeitzone(date) / 24.0;

    // Each pass samples stunde - 1, stunde and stunde + 1, reusing the previous yPlus as yMinus,
    // so stunde = 1, 3, …, 23 covers 0 to 24 h; the loop ends early once both events are found.
    double stunde = 1.0;
    double yMinus = SinusHoehe(mjd0, 0.0, sphi, cphi) - sinh0;
    const bool ueber = yMinus > 0;
    bool aufGefunden = false;
    bool unterGefunden = false;
    double auf = 0;
    double unter = 0;
    while (stunde < 25.0 && !(aufGefunden && unterGefunden)) {
        const double y0 = SinusHoehe(mjd0, stunde, sphi, cphi) - sinh0;
        const double yPlus = SinusHoehe(mjd0, stunde + 1.0, sphi, cphi) - sinh0;
        const Parabel p = Interpolieren(yMinus, y0, yPlus);
        // One crossing in the window: it is a rise when the altitude starts below the threshold
        // and a set otherwise.
        if (p.nz == 1) {
            if (yMinus < 0) {
                auf = stunde + p.z1;
                aufGefunden = true;
            } else {
                unter = stunde + p.z1;
                unterGefunden = true;
            }
        } else if (p.nz == 2) {
            // Two crossings: a vertex below the threshold means the curve dips and climbs, so the
            // later root is the rise; otherwise it climbs then sinks and the earlier root is the
            // rise.
            if (p.ye < 0) {
                auf = stunde + p.z2;
                unter = stunde + p.z1;
            } else {
                auf = stunde + p.z1;
                unter = stunde + p.z2;
            }
            aufGefunden = unterGefunden = true;
        }
        yMinus = yPlus;
        stunde += 2.0;
    }

    std::string text;
    if (aufGefunden || unterGefunden) {
        // Positive k reports the morning event and negative k the evening one; when only the other
        // kind was found the result is "----".
        if (k > 0) {
            text = aufGefunden ? Uhrzeit(auf) : "----";
        } else {
            text = unterGefunden ? Uhrzeit(unter) : "----";
        }
    } else {
        // With no crossing at all, the sign at midnight tells whether the sun stayed above (****)
        // or below (....) the threshold.
        text = ueber ? "****" : "....";
    }
    // Inserts the colon after two characters: for example, "0511" becomes "05:11" and "****"
    // becomes "**:**".
    return text.substr(0, 2) + ":" + text.substr(2);
}

}  // namespace zudevav
