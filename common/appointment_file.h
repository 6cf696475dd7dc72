#pragma once
// The appointment file's line format: the line reader of the list loader, the line writer of the
// full save with its duplicate filter, and the append.
//
// A line holds six fields separated by TAB: date, time, weekday, quarter, week, note, e.g.
//   2000-01-02 TAB 00:00 TAB So TAB 1Q TAB 02KW TAB Meine Notiz
// Fields 3 to 5 are recomputed when read; a weekly timer has weekday letters instead of a date
// ("MoDiMiDoFr") and "-Q", "-KW".
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/appointment_record.h"
#include "common/result.h"

namespace common {

// Reads lines in file order into records. Holds the line read before, so consecutive duplicates
// are dropped, and counts the holidays ("#" lines) of the entry bar's year.
class LineReader {
public:
    // entryYear: the year of the entry bar's date; yearly entries ("*" notes) are moved into it.
    explicit LineReader(int entryYear) : entryYear_(entryYear) {}

    // The record of one line (UTF-8, without its line end), or nullopt when the line is skipped.
    std::optional<AppointmentRecord> read(std::string_view line);

    int holidayCount() const { return holidayCount_; }

private:
    int entryYear_;
    std::string previous_;
    bool havePrevious_ = false;
    int holidayCount_ = 0;
};

struct LoadResult {
    std::vector<AppointmentRecord> rows;
    int holidayCount = 0;
    bool fileMissing = false;
    bool cancelled = false;  // the progress callback asked to stop; rows holds what was read
};

struct LoadOptions {
    int entryYear = 2000;
    // Called every 100 rows with the number of rows read so far; returning false stops the load.
    std::function<bool(std::size_t)> every100Rows;
};

// Parses the text of an appointment file (already decoded to UTF-8).
LoadResult parseAppointments(std::string_view utf8Text, const LoadOptions& options);

// Reads the appointment file; a missing file is an empty list with fileMissing set.
Result<LoadResult> loadAppointmentFile(const std::filesystem::path& path, const LoadOptions& options);

// The line the full save writes for a row, or nullopt for a cut row.
std::optional<std::string> writeLine(const AppointmentRecord& row);

// Writes the rows in order: each line with CR LF, dropping a line that equals (ignoring case) a
// line already written in this save.
class LineWriter {
public:
    // Adds the row; returns whether its line was written.
    bool add(const AppointmentRecord& row);
    const std::string& text() const { return text_; }
    std::string takeText() { return std::move(text_); }
    std::size_t count() const { return count_; }

private:
    // Finds or records a line in the table of lines written; true when it was new.
    bool insertIfNew(std::string_view line);
    void grow();

    // The lines written so far, as an open-addressing table of their lower-cased hashes and where
    // they lie in text_: a save stays linear in the number of lines.
    struct Slot {
        std::uint64_t hash = 0;  // 0 = empty
        std::size_t offset = 0;
        std::size_t length = 0;
    };
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::string fold_;
    std::string foldOther_;
    std::string text_;
    std::size_t count_ = 0;
};

// The whole file text of the rows (UTF-8) and the number of lines written.
struct ComposedFile {
    std::string text;
    std::size_t lines = 0;
};
ComposedFile composeAppointments(std::span<const AppointmentRecord> rows);

// Full save: writes the rows to the file atomically, Windows-1252, CR LF. Returns the number of
// lines written.
Result<std::size_t> saveAppointmentFile(const std::filesystem::path& path, std::span<const AppointmentRecord> rows);

// Append: the text followed by CR LF at the end of the file (created when missing).
Status appendAppointmentLines(const std::filesystem::path& path, std::string_view utf8Lines);

}  // namespace common
