#include "common/row_stream.h"

#include <algorithm>

#include "common/cp1252.h"
#include "common/line_stream.h"

namespace common {

bool RowStream::next(std::string_view line, LineCells& cells, const std::function<bool(std::string_view)>& wanted) {
    // Lines of the same length mostly differ at their end (the note's last characters): that
    // byte is compared before the whole line.
    const bool repeat = havePrevious_ && line.size() == previous_.size() &&
                        (line.empty() || line.back() == previous_.back()) && line == previous_;
    previous_ = line;
    havePrevious_ = true;
    if (repeat || (wanted && !wanted(line))) {
        return false;
    }
    if (std::any_of(line.begin(), line.end(), [](char c) { return (c & 0x80) != 0; })) {
        decoded_ = cp1252::decode(line);
        line = decoded_;
    }
    return reader_.readCells(line, cells);
}

void RowStream::keepPrevious() {
    if (havePrevious_ && previous_.data() != previousCopy_.data()) {
        previousCopy_.assign(previous_);
        previous_ = previousCopy_;
    }
}

Result<RowStreamResult> streamAppointmentFile(const std::filesystem::path& path, int entryYear,
                                              const RowStreamCalls& calls) {
    RowStream stream(entryYear);
    LineCells cells;
    RowStreamResult result;
    const Status read = forEachFileLine(
        path,
        [&](std::string_view line) {
            if (stream.next(line, cells, calls.wanted)) {
                calls.row(cells);
            }
        },
        [&] { stream.keepPrevious(); }, calls.piece, &result.fileMissing);
    if (!read) {
        return read;
    }
    result.holidayCount = stream.holidayCount();
    return result;
}

}  // namespace common
