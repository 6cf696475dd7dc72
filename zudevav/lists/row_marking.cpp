#include "zudevav/lists/row_marking.h"

#include <array>
#include <optional>

#include "common/case_fold.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "zudevav/lists/cell_reading.h"

namespace zudevav {

namespace {

bool contains(std::string_view s, std::string_view what) {
    return s.find(what) != std::string_view::npos;
}

bool hasWeekdayLetters(std::string_view dateCell) {
    static constexpr std::array<std::string_view, 7> kDays = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    for (const auto day : kDays) {
        if (contains(dateCell, day)) {
            return true;
        }
    }
    return false;
}

bool isMedicalLowered(std::string_view lower) {
    for (const std::string_view word : {"arzt", "ärzt", "klinik", "krankenhaus", "reha"}) {
        if (contains(lower, word)) {
            return true;
        }
    }
    return false;
}

// Whether text holds first followed directly by second, without joining the two.
bool containsJoined(std::string_view text, std::string_view first, std::string_view second) {
    for (std::size_t pos = text.find(first); pos != std::string_view::npos; pos = text.find(first, pos + 1)) {
        if (text.substr(pos + first.size()).starts_with(second)) {
            return true;
        }
    }
    return false;
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// Whether the ASCII word (lower case) stands at pos, ignoring case.
bool wordAt(std::string_view text, std::size_t pos, std::string_view word) {
    if (text.size() - pos < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (lowerAscii(text[pos + i]) != word[i]) {
            return false;
        }
    }
    return true;
}

// "arzt" or "ärzt" (any case) with its "z" at pos.
bool arztAt(std::string_view text, std::size_t pos) {
    if (pos < 2 || pos + 1 >= text.size() || lowerAscii(text[pos - 1]) != 'r' || lowerAscii(text[pos + 1]) != 't') {
        return false;
    }
    const std::size_t r = pos - 1;
    if (lowerAscii(text[r - 1]) == 'a') {
        return true;
    }
    // "ä" and "Ä" in UTF-8: C3 A4 and C3 84.
    return r >= 2 && text[r - 2] == '\xC3' && (text[r - 1] == '\xA4' || text[r - 1] == '\x84');
}

// What the icon rules look for in a note, found in one pass over it. The medical words are
// matched ignoring case as the lower-cased note would match them: they are ASCII but for the
// "ä" of "ärzt", and lower-casing changes no other letter into one of theirs.
struct NoteSigns {
    bool period = false;   // "{" or "}"
    bool yearly = false;   // "*"
    bool holiday = false;  // "#"
    bool medical = false;  // "arzt", "ärzt", "klinik", "krankenhaus", "reha"
};

// The characters readNote looks at; most characters of a note are none of them.
constexpr std::array<bool, 256> kNoteSignChars = [] {
    std::array<bool, 256> t{};
    for (const char c : std::string_view("{}*#zZkKrR")) {
        t[static_cast<unsigned char>(c)] = true;
    }
    return t;
}();

NoteSigns readNote(std::string_view note) {
    NoteSigns s;
    for (std::size_t i = 0; i < note.size(); ++i) {
        if (!kNoteSignChars[static_cast<unsigned char>(note[i])]) {
            continue;
        }
        switch (note[i]) {
            case '{':
            case '}':
                s.period = true;
                break;
            case '*':
                s.yearly = true;
                break;
            case '#':
                s.holiday = true;
                break;
            case 'z':
            case 'Z':
                s.medical = s.medical || arztAt(note, i);
                break;
            case 'k':
            case 'K':
                s.medical = s.medical || wordAt(note, i, "klinik") || wordAt(note, i, "krankenhaus");
                break;
            case 'r':
            case 'R':
                s.medical = s.medical || wordAt(note, i, "reha");
                break;
            default:
                break;
        }
    }
    return s;
}

}  // namespace

bool isMedicalNote(std::string_view note) {
    return isMedicalLowered(common::toLower(note));
}

RowMark markRow(const common::AppointmentRecord& row, const common::DateTime& now, std::string_view neueingabe) {
    return markCells(RowCells{row.date(), row.time(), row.cell(common::AppointmentRecord::kWeekday), row.note()}, now,
                     neueingabe);
}

RowMark markCells(const RowCells& cells, const common::DateTime& now, std::string_view neueingabe) {
    RowMark mark;
    const std::string_view dateCell = cells.date;
    const std::string_view note = cells.note;
    const auto date = readDateCell(dateCell);
    const auto time = readTimeCell(cells.time);
    const long long d = date ? common::diffDays(now.date, *date) : 0;
    // Minutes from the current minute to the row's time.
    const long long m = time ? (time->hour - now.time.hour) * 60LL + (time->minute - now.time.minute) : 0;
    const bool sunday = cells.weekday == "So";
    const NoteSigns signs = readNote(note);

    int icon = 0;
    if (date) {
        // 1.-4. Sundays, today, past and future
        if (sunday) {
            mark.yellowText = true;
            icon = kIconSunday;
            if (d < 0) {
                icon = kIconPast;
            }
        }
        if (d == 0) {
            icon = kIconToday;
            if (time && m > 0) {
                icon = kIconFuture;
            } else if (time && m < 0) {
                icon = kIconPast;
            }
        }
        if (d < 0) {
            icon = kIconPast;
        } else if (d > 0) {
            icon = kIconFuture;
        }
    } else if (sunday) {
        mark.yellowText = true;
        icon = kIconSunday;
    }
    // 5. periods
    if (signs.period) {
        icon = (date && d < 0) ? kIconPeriodPast : kIconPeriod;
    }
    // 6. yearly entries
    if (signs.yearly) {
        icon = (date && d < 0) ? kIconYearlyPast : kIconYearly;
    }
    // 7. holidays and Advent
    if (signs.holiday) {
        if (date && d > 0) {
            icon = kIconHoliday;
        }
        if (contains(note, "Advent")) {
            icon = kIconAdvent;
        }
    }
    // 8. no time, or no valid date
    if (cells.time.empty() || !date) {
        icon = kIconNoTime;
    }
    // 9. weekly timers (a valid date holds no letters)
    if (!date && hasWeekdayLetters(dateCell)) {
        icon = kIconTimer;
    }
    // 10. medical appointments
    if (signs.medical) {
        icon = kIconMedical;
    }
    // 11. added since start-up
    if (!dateCell.empty() && !neueingabe.empty() && containsJoined(neueingabe, dateCell, note)) {
        icon = kIconNew;
    }
    mark.icon = icon;
    mark.upcoming = date && !signs.holiday && (d > 0 || (d == 0 && (!time || m >= 0)));
    return mark;
}

std::string upcomingText(std::size_t upcoming, std::size_t rows) {
    if (upcoming == 0) {
        return {};
    }
    return "noch " + std::to_string(upcoming) + " von " + std::to_string(rows) + " Einträgen";
}

common::AppointmentRecord emptyFilePlaceholder() {
    common::AppointmentRecord row;
    row.setCell(common::AppointmentRecord::kDate, "keine Einträge");
    row.setCell(common::AppointmentRecord::kNote, "Die Datei ist leer oder verschoben. Siehe Hilfe (?).");
    return row;
}

common::AppointmentRecord emptyPeriodPlaceholder() {
    common::AppointmentRecord row;
    row.setCell(common::AppointmentRecord::kDate, "keine Einträge");
    return row;
}

}  // namespace zudevav
