#pragma once
// The text zindor zeilen writes for the rows of an appointment file: cells 0 to 6 of each row
// (date, time, weekday, quarter, week, note, years) joined by TAB, one row a line.
//
// Nearly every line of a file is an ordinary dated line: "yyyy-mm-dd", "hh:nn", three computed
// fields and a note that is no yearly entry. Its text is made straight from the raw line, without
// decoding the line and making its cells: the date and time stand as they are, the weekday,
// quarter and week come from a small table of the dates seen (computed as the line reader
// computes them), and only the note is decoded; the note's decoding finds the line's end too.
// Every other line goes through the line reader.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/appointment_file.h"
#include "common/byte_buffer.h"
#include "common/ordered_stretches.h"
#include "common/result.h"

namespace common {

// Appends cells 0 to 6 joined by TAB and a line end.
void appendRowColumns(const LineCells& cells, std::string& out);
void appendRowColumns(const LineCells& cells, ByteBuffer& out);

// The line before the next line read (a line equal to the line before it makes no row).
struct LineBefore {
    std::string_view line;
    bool known = false;  // an empty line can stand before a line too
};

class OrdinaryRowColumns {
  public:
    OrdinaryRowColumns();

    // Appends the rows of the ordinary dated lines at the start of text (raw Windows-1252 bytes of
    // whole lines with their ends, as common::forEachFilePiece gives them) and returns how many
    // bytes those lines take: text up to the start of its first line that is no ordinary line, or
    // all of it. A line equal to the line before it makes no row; before becomes the last line
    // taken (a view into text).
    std::size_t appendLines(std::string_view text, LineBefore& before, ByteBuffer& out);

  private:
    // Weekday, quarter and week of a date as they stand in a row ("Mi\t3Q\t37KW"), as the line
    // reader makes them; a few hundred different ones cover every date.
    struct DateFields {
        std::uint8_t size = 0;
        std::array<char, 15> text{};
    };
    // The row of the ordinary line at the start of text into out; returns where the line ends in
    // text (its end not included), or npos (out unchanged) when it is no ordinary line.
    std::size_t appendLine(std::string_view text, ByteBuffer& out);
    // The fields of the date "yyyy-mm-dd" (its numbers given), or nullptr when it is no date or
    // one of a year the table does not hold: then the line reader makes the row.
    const DateFields* dateFields(std::string_view ymd, int year, int month, int day);
    void prefetchDate(int year, int month, int day) const;
    // The code of a date: 1 + the number of its fields in fields_, or kNoDate.
    std::uint16_t learn(std::string_view ymd);

    static constexpr std::uint16_t kNoDate = 0xFFFF;
    // One code for every day of the years kFirstYear to kFirstYear + kYears - 1 (31 days a month),
    // two bytes each, so the days of the years in use stay in the processor's nearest cache; the
    // table is zeroed by the system (0: not yet known), and pages that no date touches cost no
    // memory.
    static constexpr int kFirstYear = 1900;
    static constexpr int kYears = 300;
    struct FreeTable {
        void operator()(std::uint16_t* table) const;
    };
    std::unique_ptr<std::uint16_t[], FreeTable> table_;
    std::vector<DateFields> fields_;
    std::unordered_map<std::string, std::uint16_t> codes_;  // fields text -> code
};

// The row texts of one stretch of the file (common::forEachStretchInOrder) into out: the same text,
// line for line, as the rows common::streamAppointmentFile makes of those lines, given the line
// before the stretch. entryYear as there.
Status appendRowColumnsOfStretch(const std::filesystem::path& file, int entryYear, const StretchTask& task,
                                 ByteBuffer& out);

}  // namespace common
