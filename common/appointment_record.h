#pragma once
// One line of the appointment file and one row of the appointment lists: ten text cells numbered
// as the list columns (cell 0 is the row's own text, cells 1 to 9 its sub-items).
//
//   0 date "yyyy-mm-dd" (a yearly entry moved into the shown year) or a timer's raw date field
//   1 time "hh:nn"          2 weekday "Ddd" (or a timer's raw date field)
//   3 quarter "1Q" / "-Q"   4 week "02KW" / "-KW"      5 note
//   6 years since the stored date of a yearly entry    7 sort key of a search hit
//   8 raw date field followed by raw time field        9 raw date field as read
//
// The cells are kept in one TAB-joined string: a cell never holds a TAB (fields are split at
// TAB), and one allocation a row keeps a list of a million rows small.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace common {

class AppointmentRecord {
  public:
    static constexpr std::size_t kCells = 10;
    enum Cell : std::size_t {
        kDate = 0,
        kTime = 1,
        kWeekday = 2,
        kQuarter = 3,
        kWeek = 4,
        kNote = 5,
        kYears = 6,
        kRank = 7,
        kRaw = 8,
        kReadDate = 9,
    };

    AppointmentRecord();
    // Cells from the first; missing ones are empty.
    AppointmentRecord(std::initializer_list<std::string_view> cells);
    // The record whose ten cells, joined by TAB, are joined (nine TAB characters, as joined() gives
    // them and as the line reader makes them).
    static AppointmentRecord fromJoined(std::string_view joined) { return AppointmentRecord(std::string(joined)); }

    // The cell's text; the view stays valid until the record is changed.
    std::string_view cell(std::size_t index) const;
    // Sets a cell. TAB characters in the text are replaced by blanks.
    void setCell(std::size_t index, std::string_view text);
    // Sets all ten cells at once (faster than ten setCell calls).
    void assign(const std::array<std::string_view, kCells>& cells);

    std::string_view date() const { return cell(kDate); }
    std::string_view time() const { return cell(kTime); }
    std::string_view note() const { return cell(kNote); }

    // Cells 0 to 5 joined by TAB: the line as the file holds it.
    std::string_view fileLine() const;

    // All ten cells joined by TAB, as the record keeps them (one pass over many rows is faster
    // than ten cell() calls).
    std::string_view joined() const { return joined_; }
    // Hands the joined cells over (to a list row that keeps them the same way); the record is
    // left with ten empty cells.
    std::string takeJoined() {
        std::string out = std::move(joined_);
        joined_.assign(kCells - 1, '\t');
        return out;
    }

    // A row whose cells 0, 1 and 5 are all empty is a cut row and is never written.
    bool isCut() const { return date().empty() && time().empty() && note().empty(); }

    bool operator==(const AppointmentRecord& other) const { return joined_ == other.joined_; }

    // Approximate heap and object bytes of the record (for memory figures).
    std::size_t memoryBytes() const { return sizeof(*this) + joined_.capacity(); }

  private:
    explicit AppointmentRecord(std::string joined) : joined_(std::move(joined)) {}
    // Byte range of a cell inside joined_.
    std::pair<std::size_t, std::size_t> range(std::size_t index) const;

    std::string joined_;
};

}  // namespace common
