#pragma once
// The rows of an appointment file read piece by piece: the same rows the list loader makes of the
// whole text (parseAppointmentBytes), made one line at a time, so a reader that keeps only some
// of them needs memory for one piece of the file, not for the file.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/appointment_file.h"
#include "common/result.h"

namespace common {

// Turns raw Windows-1252 lines, given in file order, into the cells of their rows.
class RowStream {
  public:
    // entryYear: the year of the entry bar's date (yearly entries are moved into it).
    explicit RowStream(int entryYear) : reader_(entryYear) {}

    // The cells of the line's row; false when the line makes no row: it equals the line before it,
    // wanted (when given) refuses it, or the reader skips it. wanted sees the raw line after the
    // test for a repeated line, so a refused line still counts as the line before the next one.
    // The views are valid until the next line.
    bool next(std::string_view line, LineCells& cells, const std::function<bool(std::string_view)>& wanted = {});
    // Keeps a copy of the line before: the buffer holding it is about to be reused.
    void keepPrevious();
    // The holidays ("#" notes) of the entry year among the rows made.
    int holidayCount() const { return reader_.holidayCount(); }

  private:
    LineReader reader_;
    std::string_view previous_;
    bool havePrevious_ = false;
    std::string previousCopy_;
    std::string decoded_;
};

struct RowStreamCalls {
    // Each row, in file order.
    std::function<void(const LineCells&)> row;
    // Optional: see RowStream::next.
    std::function<bool(std::string_view)> wanted;
    // Optional: the raw lines of each piece at once, before their rows (common/line_stream.h).
    std::function<void(std::string_view)> piece;
};

struct RowStreamResult {
    bool fileMissing = false;
    int holidayCount = 0;
};

// Reads the appointment file piece by piece (a missing file has no rows and fileMissing set). A
// file that is no regular file, larger than kMaxFileBytes or with a line longer than kMaxLineBytes
// is not read to its end (common/input_file.h); the error names it.
Result<RowStreamResult> streamAppointmentFile(const std::filesystem::path& path, int entryYear,
                                              const RowStreamCalls& calls);

}  // namespace common
