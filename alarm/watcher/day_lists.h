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
#include <string>
#include <string_view>
#include <vector>

#include "common/date_types.h"

namespace pendix {

// One row of ListView1 or ListView2: date, time, weekday, quarter, week, note.
struct ListRow {
    enum Column { kDate = 0, kTime = 1, kWeekday = 2, kQuarter = 3, kWeek = 4, kNote = 5 };
    std::array<std::string, 6> cells;
    bool checked = false;  // the check mark of a past appointment

    const std::string& time() const { return cells[kTime]; }
    const std::string& note() const { return cells[kNote]; }
    bool operator==(const ListRow&) const = default;
};

// The note of the row an empty list shows.
inline constexpr std::string_view kKeineEintraege = "keine Einträge";
// The note prefix of the row that reports a missing appointment file.
inline constexpr std::string_view kDateiFehlt = "Datei fehlt. ";

struct DayLists {
    std::vector<ListRow> today;     // ListView1
    std::vector<ListRow> tomorrow;  // ListView2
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
        std::string ddd;      // "Fr"
        std::string quarter;  // "2Q"
        std::string week;     // "18KW"
        std::vector<ListRow>* rows;
    };
    void addRow(std::string_view line, const Day& day);

    DayLists lists_;
    std::array<Day, 2> days_;
    std::string_view previous_;
    std::string previousCopy_;
    bool havePrevious_ = false;
};

// The day lists of a whole file's bytes.
DayLists collectDayLists(std::string_view fileBytes, const common::Date& today);

// The row an empty list shows.
ListRow emptyListRow();

}  // namespace pendix
