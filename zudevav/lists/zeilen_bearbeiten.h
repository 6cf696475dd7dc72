#pragma once
// The texts of list editing, without windows: the file cells of a row as the clipboard takes
// them, the numbered preview of marked rows with its shortening, the row line of LabelZeile, and
// the whole-row match that carries a cut in the period list over to the full list.
//
// Rows are given as their ten cells joined by TAB (as the lists keep them).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace zudevav {

// The six file cells (0 to 5) of a row, joined by TAB: "2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt".
std::string_view dateizellen(std::string_view joined);

// A cut row's cells: the six file cells empty, the hidden cells behind them kept.
//   "2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt\t\t0" -> "\t\t\t\t\t\t\t0"
std::string geleerteZeile(std::string_view joined);

// The clipboard text of a row: the six cells each followed by TAB, then CR LF.
//   "2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt\t\r\n"
std::string zeileMitTabs(std::string_view joined);

// One line of the numbered preview: the row's 1-based position, ". ", then zeileMitTabs.
//   3, row above -> "3. 2025-05-02\t10:00\tFr\t2Q\t18KW\tArzt\t\r\n"
std::string vorschauzeile(std::size_t position, std::string_view joined);

// A preview longer than 600 characters keeps its first 400 characters, CR LF, ".......", CR LF
// and its last 200 characters; a shorter one stays as it is.
std::string vorschauKuerzen(std::string_view text);

// The row line of LabelZeile: the date as read ("EinleseDatum"), time, weekday, quarter, week and
// note, separated by four blanks.
//   "2025-05-02    10:00    Fr    2Q    18KW    Arzt"
std::string zeilenzeile(std::string_view joined);

// The cut rows of the period list as a count per row (its six file cells): each full-list row
// whose six cells equal one of them is cut too, as many times as it was cut in the period list.
// Whole rows are compared, so a row is never taken for a longer one that contains it.
class Schnittmenge {
  public:
    void hinzufuegen(std::string_view joined);
    // True (and the count is used up once) when the row's six cells are among the cut rows.
    bool nehmen(std::string_view joined);
    bool leer() const { return anzahl_.empty(); }

  private:
    // Looked up by string_view, so a million full-list rows cost no copies.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> anzahl_;
    // The date cells of the cut rows: a small set that stays in the cache, so most rows of a long
    // full list are passed over by their date before the whole row is looked up.
    std::unordered_set<std::string, Hash, std::equal_to<>> daten_;
};

}  // namespace zudevav
