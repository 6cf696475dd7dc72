#pragma once
// Today's and tomorrow's appointments as the alarm program lists them (Termine): one pass over the
// appointment file picks every line that belongs to either day.
//
// A line belongs to day D when
//   - its first field names D's weekday ("MoDiMiDoFr" is listed every weekday, dated that day),
//   - or it is a yearly line ("KW" TAB "*" in the line) and holds D's "-mm-dd",
//   - or its first field is a date equal to D.
// Example for Friday 2025-05-02:
//   "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt"       -> 2025-05-02 10:00 Fr 2Q 18KW Zahnarzt
//   "1970-05-02\t\tSa\t2Q\t18KW\t*Geburtstag Anna"     -> 2025-05-02       Fr 2Q 18KW *Geburtstag Anna
//   "MoDiMiDoFr\t07:00\tMoDiMiDoFr\t-Q\t-KW\tAufstehen" -> 2025-05-02 07:00 Fr 2Q 18KW Aufstehen
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_types.h"

namespace pendix {

class DayList;

// One row of ListView1 or ListView2: date, time, weekday, quarter, week, note. A view into its
// list: it stays valid while the list lives (a sorted list, a new note or a new row leave it as it
// was; its check mark is the one it had when it was taken).
class ListRow {
  public:
    enum Column { kDate = 0, kTime = 1, kWeekday = 2, kQuarter = 3, kWeek = 4, kNote = 5 };
    static constexpr std::size_t kColumns = 6;

    std::string_view cell(std::size_t column) const;
    std::string_view time() const { return cell(kTime); }
    std::string_view note() const { return cell(kNote); }
    bool checked() const { return entry_.checked; }

  private:
    friend class DayList;
    // Where a row's texts lie in its list's text: the time, right after it the note.
    struct Entry {
        std::uint64_t start : 62 = 0;
        std::uint64_t dated : 1 = 0;  // the date, weekday, quarter and week cells are the list's day's
        std::uint64_t checked : 1 = 0;
        std::uint32_t timeSize = 0;
        std::uint32_t noteSize = 0;
    };
    ListRow(const DayList& list, Entry entry) : list_(&list), entry_(entry) {}

    const DayList* list_;
    Entry entry_;
};

// The rows of one day's list. The time and note texts of all rows lie one after another in one
// text and a row is 16 bytes pointing into it; the date, weekday, quarter and week cells are held
// once, for the day (a day of 20 000 weekly timers is listed in well under a megabyte).
class DayList {
  public:
    // A list without a day: its rows have only a note (the "keine Einträge" and message rows).
    DayList() = default;
    explicit DayList(const common::Date& day);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    ListRow operator[](std::size_t i) const { return ListRow(*this, entries_[i]); }
    ListRow at(std::size_t i) const { return ListRow(*this, entries_.at(i)); }

    class Iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ListRow;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ListRow;
        Iterator() = default;
        ListRow operator*() const { return (*list_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

      private:
        friend class DayList;
        Iterator(const DayList* list, std::size_t index) : list_(list), index_(index) {}
        const DayList* list_ = nullptr;
        std::size_t index_ = 0;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, entries_.size()); }

    // Adds a row dated the list's day.
    void add(std::string_view time, std::string_view note);
    // Adds a row with only a note.
    void addNote(std::string_view note);
    // Replaces the note of row i; its other cells stay.
    void setNote(std::size_t i, std::string_view note);
    void setChecked(std::size_t i, bool checked) { entries_[i].checked = checked ? 1 : 0; }
    // Orders the rows by their time text; rows of the same time keep their order.
    void sortByTime();

    // The same cells and check marks, row by row.
    bool operator==(const DayList& other) const;

  private:
    friend class ListRow;
    std::string_view textAt(std::uint64_t start, std::uint32_t size) const {
        return std::string_view(text_).substr(start, size);
    }
    void append(std::string_view time, std::string_view note, bool dated);

    std::array<std::string, ListRow::kColumns> dayCells_;  // the date, weekday, quarter and week texts
    std::string text_;
    std::vector<ListRow::Entry> entries_;
};

inline std::string_view ListRow::cell(std::size_t column) const {
    switch (column) {
        case kTime:
            return list_->textAt(entry_.start, entry_.timeSize);
        case kNote:
            return list_->textAt(entry_.start + entry_.timeSize, entry_.noteSize);
        default:
            return entry_.dated != 0 ? std::string_view(list_->dayCells_.at(column)) : std::string_view();
    }
}

// The note of the row an empty list shows.
inline constexpr std::string_view kKeineEintraege = "keine Einträge";
// The note prefix of the row that reports a missing appointment file.
inline constexpr std::string_view kDateiFehlt = "Datei fehlt. ";

struct DayLists {
    DayList today;     // ListView1
    DayList tomorrow;  // ListView2
};

// Collects the rows of today and tomorrow from the appointment file's lines (Windows-1252, without
// line ends), fed in file order. Identical consecutive lines, empty lines, lines without TAB and
// lines with an empty note are skipped. A list without rows gets the "keine Einträge" row. The rows
// are in file order.
class DayListCollector {
  public:
    explicit DayListCollector(const common::Date& today);
    // The line stays valid until the next call, or until keepPrevious() when it is called.
    void feed(std::string_view line);
    // Copies the last line fed, before the buffer that holds it changes.
    void keepPrevious();
    DayLists finish();

  private:
    struct Day {
        common::Date date;
        std::string ymd;      // "2025-05-02"
        std::string md;       // "-05-02"
        std::string weekday;  // "fr"
        DayList* rows;
    };
    // Lists the line (decoded) under the day it belongs to, unless its note or date rules it out.
    void addRow(std::string_view line, const Day& day);

    DayLists lists_;
    std::array<Day, 2> days_;
    std::string_view previous_;
    std::string previousCopy_;
    std::string decoded_;  // the line being listed, decoded once for both days
    bool havePrevious_ = false;
};

// The day lists of a whole file's bytes.
DayLists collectDayLists(std::string_view fileBytes, const common::Date& today);

}  // namespace pendix
