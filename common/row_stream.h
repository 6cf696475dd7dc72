#pragma once
// The rows of an appointment file read piece by piece: the same rows the list loader makes of the
// whole text (parseAppointmentBytes), made one line at a time, so a reader that keeps only some
// of them needs memory for one piece of the file, not for the file.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "common/appointment_file.h"
#include "common/line_stream.h"
#include "common/result.h"

namespace common {

// Turns raw Windows-1252 lines, given in file order, into the cells of their rows.
class RowStream {
  public:
    // entryYear: the year of the entry bar's date (yearly entries are moved into it).
    explicit RowStream(int entryYear) : reader_(entryYear) {}

    // The rows of a piece's lines (whole lines, as common::forEachFilePiece gives them): row(cells)
    // for every line that makes one. A line makes no row when it equals the line before it (also
    // across pieces), when wanted refuses it or when the reader skips it. wanted sees the raw line
    // after the test for a repeated line, so a refused line still counts as the line before the
    // next one. The views are valid during the call.
    template <class Wanted, class Row>
    void rowsOfPiece(std::string_view piece, Wanted&& wanted, Row&& row) {
        forEachLineOfPiece(piece, [&](std::string_view line) {
            // Lines of the same length mostly differ at their end (the note's last characters):
            // that byte is compared before the whole line.
            const bool repeat = havePrevious_ && line.size() == previous_.size() &&
                                (line.empty() || line.back() == previous_.back()) && line == previous_;
            previous_ = line;
            havePrevious_ = true;
            if (!repeat && wanted(line)) {
                rowOfLine(line, row);
            }
        });
        // The buffer holding the piece is about to be reused.
        if (havePrevious_) {
            previousCopy_.assign(previous_);
            previous_ = previousCopy_;
        }
    }
    // The row of one line (without its end): row(cells) when the reader makes one. No test for a
    // repeated line, and the line does not become the line before for rowsOfPiece.
    template <class Row>
    void rowOfLine(std::string_view line, Row&& row) {
        if (cells(line)) {
            row(std::as_const(cells_));
        }
    }
    // The line before the first line given (for a stream that starts inside the file).
    void lineBefore(std::string_view line) {
        previousCopy_.assign(line);
        previous_ = previousCopy_;
        havePrevious_ = true;
    }
    // The holidays ("#" notes) of the entry year among the rows made.
    int holidayCount() const { return reader_.holidayCount(); }

  private:
    // The cells of the line's row into cells_; false when the reader skips the line.
    bool cells(std::string_view line);

    LineReader reader_;
    LineCells cells_;
    std::string_view previous_;
    bool havePrevious_ = false;
    std::string previousCopy_;
    std::string decoded_;
};

struct RowStreamCalls {
    // Each row, in file order.
    std::function<void(const LineCells&)> row;
    // Optional: see RowStream::rowsOfPiece.
    std::function<bool(std::string_view)> wanted;
    // Optional: the text of each piece of whole lines (common::forEachFilePiece), before its rows.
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
