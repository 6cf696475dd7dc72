#include "alarm/watcher/day_lists.h"

#include <optional>

#include "common/cp1252.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/text_file.h"

namespace pendix {

namespace {

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether text, lower-cased, contains the lower-case ASCII needle. Windows-1252 letters beyond ASCII
// never lower-case into ASCII, so comparing the raw bytes this way equals the system's lower-case test.
bool containsLowerAscii(std::string_view text, std::string_view needle) {
    if (needle.empty()) {
        return true;
    }
    for (std::size_t i = 0; i + needle.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && asciiLower(text[i + k]) == needle[k]) {
            ++k;
        }
        if (k == needle.size()) {
            return true;
        }
    }
    return false;
}

// The yearly marker: "kw", TAB and "*" in a row (the week field followed by a note beginning with "*").
bool hasYearlyMarker(std::string_view line) {
    std::size_t pos = line.find("\t*");
    while (pos != std::string_view::npos) {
        if (pos >= 2 && asciiLower(line[pos - 2]) == 'k' && asciiLower(line[pos - 1]) == 'w') {
            return true;
        }
        pos = line.find("\t*", pos + 1);
    }
    return false;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the first field reads as the day whose "yyyy-mm-dd" is ymd. The usual form is compared
// directly; other date forms ("2.5.2025") go through the date reader.
bool fieldIsDay(std::string_view field, std::string_view ymd, const common::Date& day) {
    if (field.size() == 10 && field[4] == '-' && field[7] == '-' && isDigit(field[0]) && isDigit(field[9])) {
        return field == ymd;
    }
    if (field.empty()) {
        return false;
    }
    const auto parsed = common::parseDate(field);
    return parsed && *parsed == day;
}

struct Day {
    common::Date date;
    std::string ymd;      // "2025-05-02"
    std::string md;       // "-05-02"
    std::string weekday;  // "fr"
    std::vector<ListRow>* rows;
};

// The row of a line that belongs to the day, or nothing when its note is empty or its date, once
// moved into the day's year, is another day (a yearly line whose "-mm-dd" stood only in the note
// must not be listed under a foreign date: it could hide the day's real next appointment).
std::optional<ListRow> rowOf(std::string_view rawLine, const Day& day) {
    const std::string line = common::cp1252::decode(rawLine);
    std::array<std::string_view, 6> fields{};
    std::size_t count = 0;
    std::size_t start = 0;
    const std::string_view view(line);
    while (count < fields.size()) {
        const std::size_t tab = view.find('\t', start);
        fields[count++] = view.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    const std::string_view note = fields[ListRow::kNote];
    if (note.empty()) {
        return std::nullopt;
    }
    common::Date date = day.date;
    const auto parsed = common::parseDate(fields[ListRow::kDate]);
    if (note.find('*') != std::string_view::npos) {
        if (parsed) {
            const common::Date moved =
                common::makeDate(common::yearOf(day.date), common::monthOf(*parsed), common::dayOf(*parsed));
            if (common::isValidDate(moved)) {
                date = moved;
            }
        }
    } else if (parsed) {
        date = *parsed;
    }
    if (date != day.date) {
        return std::nullopt;
    }
    ListRow row;
    row.cells[ListRow::kDate] = common::formatYmd(date);
    const auto time = common::parseTime(fields[ListRow::kTime]);
    row.cells[ListRow::kTime] = time ? common::formatHhNn(*time) : std::string(fields[ListRow::kTime]);
    row.cells[ListRow::kWeekday] = common::formatDdd(date);
    row.cells[ListRow::kQuarter] = std::to_string(common::quarterOf(date)) + "Q";
    row.cells[ListRow::kWeek] = std::to_string(common::weekOfYear(date)) + "KW";
    row.cells[ListRow::kNote] = std::string(note);
    return row;
}

}  // namespace

ListRow emptyListRow() {
    ListRow row;
    row.cells[ListRow::kNote] = std::string(kKeineEintraege);
    return row;
}

DayLists collectDayLists(std::string_view fileBytes, const common::Date& today) {
    DayLists lists;
    std::array<Day, 2> days;
    const common::Date dates[2] = {today, common::addDays(today, 1)};
    std::vector<ListRow>* targets[2] = {&lists.today, &lists.tomorrow};
    for (std::size_t i = 0; i < days.size(); ++i) {
        days[i].date = dates[i];
        days[i].ymd = common::formatYmd(dates[i]);
        days[i].md = days[i].ymd.substr(4);
        days[i].weekday = common::formatDdd(dates[i]);
        for (char& c : days[i].weekday) {
            c = asciiLower(c);
        }
        days[i].rows = targets[i];
    }

    std::string_view previous;
    bool havePrevious = false;
    common::forEachLine(fileBytes, [&](std::string_view line) {
        const bool repeated = havePrevious && line == previous;
        previous = line;
        havePrevious = true;
        if (repeated || line.empty()) {
            return true;
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            return true;
        }
        const std::string_view first = line.substr(0, tab);
        int yearly = -1;  // computed once a line, when first needed
        for (const Day& day : days) {
            bool belongs = containsLowerAscii(first, day.weekday);
            if (!belongs) {
                if (yearly < 0) {
                    yearly = hasYearlyMarker(line) ? 1 : 0;
                }
                belongs = (yearly == 1 && line.find(day.md) != std::string_view::npos) ||
                          fieldIsDay(first, day.ymd, day.date);
            }
            if (belongs) {
                if (auto row = rowOf(line, day)) {
                    day.rows->push_back(std::move(*row));
                }
            }
        }
        return true;
    });
    for (auto* rows : targets) {
        if (rows->empty()) {
            rows->push_back(emptyListRow());
        }
    }
    return lists;
}

}  // namespace pendix
