/*
 * Decodes lines that are not plain ASCII into a reused buffer before the line reader fills the row
 * cells. streamAppointmentFile passes every file piece to the caller's piece callback, then
 * through one RowStream, which reports rows to the row callback.
 */
#include "common/row_stream.h"

#include "common/cp1252.h"

namespace common {

bool RowStream::cells(std::string_view line) {
    if (!cp1252::isAscii(line)) {
        decoded_.clear();
        cp1252::decodeAppend(line, decoded_);
        // line now views decoded_, which the next call clears and refills.
        line = decoded_;
    }
    return reader_.readCells(line, cells_);
}

Result<RowStreamResult> streamAppointmentFile(const std::filesystem::path& path, int entryYear,
                                              const RowStreamCalls& calls) {
    RowStream stream(entryYear);
    RowStreamResult result;
    const Status read = forEachFilePiece(
        path,
        [&](std::string_view piece) {
            if (calls.piece) {
                calls.piece(piece);
            }
            if (calls.wanted) {
                stream.rowsOfPiece(piece, calls.wanted, calls.row);
            } else {
                // Without a wanted callback, every line that is not a repeat is offered to the
                // reader.
                stream.rowsOfPiece(
                    piece, [](std::string_view) { return true; }, calls.row);
            }
        },
        &result.fileMissing);
    if (!read) {
        return read;
    }
    // Only reached when the whole file was read without a failure status.
    result.holidayCount = stream.holidayCount();
    return result;
}

}  // namespace common
