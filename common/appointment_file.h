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
#include "common/date_types.h"
#include "common/result.h"

namespace common {

// The ten cells of one row as views (into the line and the reader), as AppointmentRecord numbers
// them.
using LineCells = std::array<std::string_view, AppointmentRecord::kCells>;

// Reads lines in file order into records. Holds the line read before, so consecutive duplicates
// are dropped, and counts the holidays ("#" lines) of the entry bar's year.
class LineReader {
  public:
    // entryYear: the year of the entry bar's date; yearly entries ("*" notes) are moved into it.
    explicit LineReader(int entryYear) : entryYear_(entryYear) {}

    // The record of one line (UTF-8, without its line end), or nullopt when the line is skipped.
    std::optional<AppointmentRecord> read(std::string_view line);
    // The same for a line the caller has already found different from the line before it (rule 1),
    // so that a reader holding the whole text compares views into it instead of copying each line.
    std::optional<AppointmentRecord> readDifferent(std::string_view line);
    // The cells of that record without making it (a search looks at every row but keeps few);
    // false when the line is skipped. The views are valid until the next line is read.
    bool readCells(std::string_view line, LineCells& cells);
    // The same cells joined by TAB (as AppointmentRecord::joined() keeps them), appended to out;
    // false (out unchanged) when the line is skipped. With decode the line is the file's
    // Windows-1252 bytes, else UTF-8 text. A line with a real date in the form "yyyy-mm-dd" and an
    // ASCII time field takes a short way: no cell is copied on its own and only the note is decoded.
    bool appendJoined(std::string_view line, bool decode, std::string& out);

    int holidayCount() const { return holidayCount_; }

  private:
    // A yearly entry's date moved into the entry bar's year into shown_, and the years since its
    // date into years_; false (and nothing set) when that day does not exist there.
    bool moveIntoEntryYear(const Date& date);

    int entryYear_;
    std::string previous_;
    bool havePrevious_ = false;
    int holidayCount_ = 0;
    // The computed cells of the line read last.
    std::string time_;
    std::string raw_;
    std::string shown_;
    std::string weekday_;
    std::string quarter_;
    std::string week_;
    std::string years_;
    std::string decoded_;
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

// Parses the raw Windows-1252 bytes of an appointment file; a line is decoded only when it holds a
// byte above 127, so a mostly ASCII file is never copied as a whole.
LoadResult parseAppointmentBytes(std::string_view cp1252Bytes, const LoadOptions& options);

// Takes the rows of a load in file order as their ten cells joined by TAB (as
// AppointmentRecord::joined() keeps them), for a caller that keeps rows in its own form. The view
// is valid during the call.
class JoinedRowSink {
  public:
    virtual void add(std::string_view joined) = 0;

  protected:
    ~JoinedRowSink() = default;
};

struct JoinedLoadResult {
    int holidayCount = 0;
    bool cancelled = false;  // the progress callback asked to stop
};

// parseAppointmentBytes handing each row to a sink instead of making records. A large text is
// parsed in two stretches at once: the rows of the first stretch go to first (on this thread,
// with the progress callback), those of the rest to second (on another thread); the rows of the
// text are first's followed by second's. When the load is stopped only first's rows count: they
// are the rows read so far, and second's are to be dropped.
JoinedLoadResult parseAppointmentBytes(std::string_view cp1252Bytes, const LoadOptions& options, JoinedRowSink& first,
                                       JoinedRowSink& second);

// Reads the appointment file; a missing file is an empty list with fileMissing set. A file that is
// no regular file, larger than kMaxFileBytes or with a line longer than kMaxLineBytes is not read
// (common/input_file.h); the error names it.
Result<LoadResult> loadAppointmentFile(const std::filesystem::path& path, const LoadOptions& options);

// Appends the line the full save writes for a row given as its cells joined by TAB (as the
// record and the list rows keep them); false (and nothing appended) for a cut row.
bool appendWrittenJoined(std::string_view joinedCells, std::string& out);

// The line the full save writes for a row, or nullopt for a cut row.
std::optional<std::string> writeLine(const AppointmentRecord& row);
// Appends that line to out; false (and nothing appended) for a cut row.
bool appendWrittenLine(const AppointmentRecord& row, std::string& out);

// Tells whether a line equals, ignoring case, a line recorded before in the same save. Lines are
// numbered 0, 1, 2 ... in the order they were recorded. The table holds hashes of the lower-cased
// lines; only when a hash matches is the earlier line's text asked for and compared, so a save
// stays linear in the number of lines.
class DuplicateFilter {
  public:
    void reserve(std::size_t lines);
    // Records the line and returns true when no earlier line equals it; earlier(n) gives the text
    // of line n.
    bool insert(std::string_view line, const std::function<std::string(std::uint32_t)>& earlier);
    std::size_t size() const { return hashes_.size(); }

  private:
    void grow();

    struct Slot {
        std::uint32_t tag = 0;   // upper half of the line's hash
        std::uint32_t line = 0;  // line number + 1; 0 = empty
    };
    std::vector<Slot> slots_;
    std::vector<std::uint64_t> hashes_;  // by line number, for growing the table
    std::string fold_;
    std::string foldOther_;
};

// Writes the rows in order: each line with CR LF, dropping a line that equals (ignoring case) a
// line already written in this save.
class LineWriter {
  public:
    void reserve(std::size_t lines);
    // Adds the row; returns whether its line was written.
    bool add(const AppointmentRecord& row);
    const std::string& text() const { return text_; }
    std::string takeText() { return std::move(text_); }
    std::size_t count() const { return lineStart_.size(); }

  private:
    DuplicateFilter filter_;
    std::vector<std::size_t> lineStart_;
    std::string text_;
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

// Full save of rows given by their joined cells: rowAt(i) for i = 0 .. count - 1 in order.
using JoinedRowAt = std::function<std::string_view(std::size_t)>;
Result<std::size_t> saveJoinedRows(const std::filesystem::path& path, std::size_t count, const JoinedRowAt& rowAt);

// Append: the text followed by CR LF at the end of the file (created when missing).
Status appendAppointmentLines(const std::filesystem::path& path, std::string_view utf8Lines);

}  // namespace common
