#include "alarm/watcher/day_lists.h"

#include <algorithm>
#include <optional>

#include "common/cp1252.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/text_file.h"

namespace pendix {

namespace {

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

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
// Searched from the "*", which few lines hold, rather than from the TABs, which every line holds.
bool hasYearlyMarker(std::string_view line) {
    std::size_t pos = line.find('*', 3);
    while (pos != std::string_view::npos) {
        if (line[pos - 1] == '\t' && asciiLower(line[pos - 3]) == 'k' && asciiLower(line[pos - 2]) == 'w') {
            return true;
        }
        pos = line.find('*', pos + 1);
    }
    return false;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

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

}  // namespace

DayList::DayList(const common::Date& day) {
    dayCells_[ListRow::kDate] = common::formatYmd(day);
    dayCells_[ListRow::kWeekday] = common::formatDdd(day);
    dayCells_[ListRow::kQuarter] = std::to_string(common::quarterOf(day)) + "Q";
    dayCells_[ListRow::kWeek] = std::to_string(common::weekOfYear(day)) + "KW";
}

void DayList::append(std::string_view time, std::string_view note, bool dated) {
    ListRow::Entry entry;
    entry.start = text_.size();
    entry.dated = dated ? 1 : 0;
    entry.timeSize = static_cast<std::uint32_t>(time.size());
    entry.noteSize = static_cast<std::uint32_t>(note.size());
    text_ += time;
    text_ += note;
    entries_.push_back(entry);
}

void DayList::add(std::string_view time, std::string_view note) {
    append(time, note, true);
}

void DayList::addNote(std::string_view note) {
    append({}, note, false);
}

// The row's time and the new note are written anew at the end of the text; the old texts stay, so
// a row taken before still reads as it was.
void DayList::setNote(std::size_t i, std::string_view note) {
    const ListRow::Entry old = entries_.at(i);
    const std::string time(textAt(old.start, old.timeSize));
    append(time, note, old.dated != 0);
    ListRow::Entry entry = entries_.back();
    entries_.pop_back();
    entry.checked = old.checked;
    entries_[i] = entry;
}

void DayList::sortByTime() {
    std::stable_sort(entries_.begin(), entries_.end(), [this](const ListRow::Entry& a, const ListRow::Entry& b) {
        return textAt(a.start, a.timeSize) < textAt(b.start, b.timeSize);
    });
}

bool DayList::operator==(const DayList& other) const {
    if (size() != other.size()) {
        return false;
    }
    for (std::size_t i = 0; i < size(); ++i) {
        const ListRow a = (*this)[i];
        const ListRow b = other[i];
        if (a.checked() != b.checked()) {
            return false;
        }
        for (std::size_t c = 0; c < ListRow::kColumns; ++c) {
            if (a.cell(c) != b.cell(c)) {
                return false;
            }
        }
    }
    return true;
}

// A line that belongs to the day becomes a row, unless its note is empty or its date, once moved
// into the day's year, is another day (a yearly line whose "-mm-dd" stood only in the note must not
// be listed under a foreign date: it could hide the day's real next appointment). Every row is
// dated the day itself, so its weekday, quarter and week texts are the day's.
void DayListCollector::addRow(std::string_view line, const Day& day) {
    std::array<std::string_view, ListRow::kColumns> fields{};
    std::size_t count = 0;
    std::size_t start = 0;
    while (count < fields.size()) {
        const std::size_t tab = line.find('\t', start);
        fields[count++] = line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    const std::string_view note = fields[ListRow::kNote];
    if (note.empty()) {
        return;
    }
    common::Date date = day.date;
    const std::string_view dateField = fields[ListRow::kDate];
    const bool plainDay = dateField == day.ymd;
    const auto parsed = plainDay ? std::optional<common::Date>(day.date) : common::parseDate(dateField);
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
        return;
    }
    const auto time = common::parseTime(fields[ListRow::kTime]);
    if (time) {
        day.rows->add(common::formatHhNn(*time), note);
    } else {
        day.rows->add(fields[ListRow::kTime], note);
    }
}

DayListCollector::DayListCollector(const common::Date& today) {
    DayList* targets[2] = {&lists_.today, &lists_.tomorrow};
    for (std::size_t i = 0; i < days_.size(); ++i) {
        Day& d = days_[i];
        d.date = common::addDays(today, static_cast<long long>(i));
        *targets[i] = DayList(d.date);
        d.ymd = common::formatYmd(d.date);
        d.md = d.ymd.substr(4);
        d.weekday = common::formatDdd(d.date);
        for (char& c : d.weekday) {
            c = asciiLower(c);
        }
        d.rows = targets[i];
    }
}

void DayListCollector::feed(std::string_view line) {
    const bool repeated = havePrevious_ && line == previous_;
    previous_ = line;
    havePrevious_ = true;
    if (repeated || line.empty()) {
        return;
    }
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        return;
    }
    const std::string_view first = line.substr(0, tab);
    int yearly = -1;  // computed once a line, when first needed
    bool decoded = false;
    for (const Day& day : days_) {
        bool belongs = containsLowerAscii(first, day.weekday);
        if (!belongs) {
            if (yearly < 0) {
                yearly = hasYearlyMarker(line) ? 1 : 0;
            }
            belongs =
                (yearly == 1 && line.find(day.md) != std::string_view::npos) || fieldIsDay(first, day.ymd, day.date);
        }
        if (belongs) {
            if (!decoded) {
                decoded_.clear();
                common::cp1252::decodeAppend(line, decoded_);
                decoded = true;
            }
            addRow(decoded_, day);
        }
    }
}

void DayListCollector::keepPrevious() {
    if (havePrevious_) {
        previousCopy_.assign(previous_);
        previous_ = previousCopy_;
    }
}

DayLists DayListCollector::finish() {
    for (auto* rows : {&lists_.today, &lists_.tomorrow}) {
        if (rows->empty()) {
            rows->addNote(kKeineEintraege);
        }
    }
    return std::move(lists_);
}

DayLists collectDayLists(std::string_view fileBytes, const common::Date& today) {
    DayListCollector collector(today);
    common::forEachLine(fileBytes, [&](std::string_view line) {
        collector.feed(line);
        return true;
    });
    return collector.finish();
}

}  // namespace pendix
