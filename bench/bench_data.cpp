/*
 * Builds appointment text deterministically and caches it as a temporary file. appointmentText
 * draws one 32-bit number per line from a fixed-seed generator and takes the date, time, note and
 * line kind from different bit ranges. appointmentFile writes the text only when no file of that
 * name exists.
 */
#include "bench/bench_data.h"

#include <random>

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/date_format.h"
#include "common/date_math.h"

namespace bench {

std::string appointmentText(std::size_t lines) {
    static const char* kNotes[] = {"Zahnarzt Dr. Müller, Kontrolle",
                                   "Elternabend Schule",
                                   "Geburtstag Oma Käthe",
                                   "Wäsche abholen",
                                   "Besprechung mit Jürgen wegen Umzug",
                                   "Friseur",
                                   "Müllabfuhr gelbe Tonne",
                                   "Konzert in der Stadthalle",
                                   "Kundentermin Büro",
                                   "Zug nach Köln 8:15"};
    // The fixed seed makes line i the same for every line count, so the text for 10,000 lines is a
    // prefix of the text for 100,000.
    std::mt19937 rng(42);
    std::string text;
    // Reserves an estimated 56 bytes per line; longer text simply grows the string.
    text.reserve(lines * 56);
    const common::Date start = common::makeDate(2000, 1, 1);
    for (std::size_t i = 0; i < lines; ++i) {
        const unsigned r = rng();
        // Dates fall within 11,000 days from the start of 2000.
        const common::Date date = common::addDays(start, static_cast<long long>(r % 11000));
        const std::string note = kNotes[(r >> 16) % 10];
        // Kind 0 (1 line in 50) gives a weekday timer line with -Q and -KW. Kind 1 prefixes "*",
        // kind 2 prefixes "#", and the rest are plain dated lines.
        const unsigned kind = (r >> 20) % 50;
        char time[8];
        // The hour comes from bits 8 and up modulo 24, and the minute is 0, 15, 30 or 45.
        std::snprintf(time, sizeof time, "%02u:%02u", (r >> 8) % 24, ((r >> 12) % 4) * 15);
        std::string line;
        if (kind == 0) {
            line = "MoDiMiDoFr\t07:00\tMoDiMiDoFr\t-Q\t-KW\tAufstehen " + std::to_string(i);
        } else {
            std::string prefix = kind == 1 ? "*" : kind == 2 ? "#" : "";
            char week[8];
            std::snprintf(week, sizeof week, "%02dKW", common::weekOfYear(date));
            line = common::formatYmd(date) + "\t" + time + "\t" + common::formatDdd(date) + "\t" +
                   std::to_string(common::quarterOf(date)) + "Q\t" + week + "\t" + prefix + note + " " +
                   std::to_string(i);
        }
        text += common::cp1252::encode(line);
        text += "\r\n";
    }
    return text;
}

std::filesystem::path appointmentFile(std::size_t lines) {
    const auto path = std::filesystem::temp_directory_path() / ("zindor-bench-" + std::to_string(lines) + ".txt");
    std::error_code ec;
    // Only existence is checked: a file of that name is reused as it is, and the write result is
    // ignored.
    if (!std::filesystem::exists(path, ec)) {
        (void)common::writeFileAtomic(path, appointmentText(lines));
    }
    return path;
}

}  // namespace bench
