/*
 * Builds a generated appointment file of n lines from a Mersenne Twister seeded with seed, so the
 * same seed gives the same text. Each round picks a note and one of twelve cases. Six cases make
 * special kinds: yearly lines, yearly 29 February lines, weekday timers, holidays, period start
 * and end pairs, and notes holding braces. The other six make plain dated lines.
 */
#include "tests/icalendar/mixed_lines.h"

#include <random>

#include "common/date_format.h"
#include "common/date_math.h"

namespace testing_support {

std::string mixedLines(std::size_t n, unsigned seed) {
    static const char* kNotes[] = {"Zahnarzt Dr. Müller, Kontrolle",
                                   "Elternabend; Schule",
                                   "Wäsche abholen",
                                   "Besprechung mit Jürgen",
                                   "C:\\Ablage\\Umzug.doc",
                                   "Konzert ¶ Stadthalle",
                                   "Öl wechseln",
                                   "Büro",
                                   "Straße fegen"};
    static const char* kTimers[] = {"MoDiMiDoFr", "FrSaSo", "Mi", "SaSo", "DiDo", "MoDiMiDoFrSaSo", "SoMo", "Freitag"};
    static const char* kPeriods[] = {"Ferien", "Kur", "Reise", "Baustelle"};
    std::mt19937 rng(seed);
    // pick(k) gives a number from 0 to k-1.
    const auto pick = [&](unsigned k) { return static_cast<unsigned>(rng() % k); };
    // Dates run from 1 January 1990 over up to 40*365 = 14600 days, into December 2029.
    const auto date = [&] { return common::addDays(common::makeDate(1990, 1, 1), pick(40 * 365)); };
    const auto time = [&] {
        // One time in three is 00:00, the all-day form.
        if (pick(3) == 0) {
            return std::string("00:00");
        }
        char t[8];
        std::snprintf(t, sizeof t, "%02u:%02u", pick(24), pick(60));
        return std::string(t);
    };
    std::string text;
    std::size_t i = 0;
    // Every note ends with a number of its own; a period's end line repeats its start's number.
    const auto line = [&](const std::string& d, const std::string& t, const std::string& note, std::size_t number) {
        text += d + "\t" + t + "\t\t\t\t" + note + " " + std::to_string(number) + "\r\n";
        // i counts the lines written and also numbers them, so each note's trailing number differs
        // from the others, except where a period's end repeats its start.
        ++i;
    };
    while (i < n) {
        const std::string note = kNotes[pick(std::size(kNotes))];
        switch (pick(12)) {
            case 0:
                line(common::formatYmd(date()), time(), "*" + note, i);
                break;
            case 1:
                // The years run from 1960 to 2016 in steps of four. All of them are leap years, so
                // 29 February exists.
                line(common::formatYmd(common::makeDate(1960 + 4 * static_cast<int>(pick(15)), 2, 29)), time(),
                     "*Schalttag " + note, i);
                break;
            case 2:
                line(kTimers[pick(std::size(kTimers))], time(), note, i);
                break;
            case 3:
                line(common::formatYmd(date()), "00:00", pick(2) == 0 ? "#Feiertag" : "#(Gedenktag)", i);
                break;
            case 4: {
                const auto start = date();
                const std::string name = kPeriods[pick(std::size(kPeriods))];
                // One period in three is timed, from 09:30 to 17:45.
                const bool timed = pick(3) == 0;
                const std::size_t number = i;
                line(common::formatYmd(start), timed ? "09:30" : "00:00", "{" + name, number);
                // If the start used the last of the n lines, no end is written. The count then
                // stays exactly n, and the period stays open.
                if (i < n) {
                    // The end falls 1 to 30 days after the start. One end in four is a bare "}".
                    line(common::formatYmd(common::addDays(start, 1 + pick(30))), timed ? "17:45" : "00:00",
                         pick(4) == 0 ? "}" : "}" + name, number);
                }
                break;
            }
            case 5:
                // Half of these lines have an empty time field.
                line(common::formatYmd(date()), pick(2) == 0 ? "" : time(), note + " {Klammer}", i);
                break;
            default:
                line(common::formatYmd(date()), time(), note, i);
        }
    }
    return text;
}

}  // namespace testing_support
