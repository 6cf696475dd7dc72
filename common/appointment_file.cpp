#include "common/appointment_file.h"

#include <algorithm>
#include <array>

#include "common/case_fold.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/text_file.h"

namespace common {

namespace {

// Splits at TAB into at most seven fields; returns the number of fields found (more than six
// count as seven: the rest is ignored).
int splitFields(std::string_view line, std::array<std::string_view, 7>& fields) {
    int n = 0;
    std::size_t start = 0;
    while (n < 7) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            fields[n++] = line.substr(start);
            return n;
        }
        fields[n++] = line.substr(start, tab - start);
        start = tab + 1;
    }
    return n;
}

// The time field as "hh:nn" when it is a valid time, else unchanged.
std::string normaliseTime(std::string_view field) {
    if (const auto t = parseTime(field)) {
        return formatHhNn(*t);
    }
    return std::string(field);
}

std::string twoDigitWeek(int week) {
    std::string s = "00KW";
    s[0] = static_cast<char>('0' + week / 10);
    s[1] = static_cast<char>('0' + week % 10);
    return s;
}

}  // namespace

std::optional<AppointmentRecord> LineReader::read(std::string_view line) {
    // 1. consecutive duplicates
    const bool repeat = havePrevious_ && line == previous_;
    previous_.assign(line);
    havePrevious_ = true;
    if (repeat) {
        return std::nullopt;
    }
    // 2. empty line
    if (line.empty()) {
        return std::nullopt;
    }
    // 3. fields
    std::array<std::string_view, 7> f{};
    const int count = splitFields(line, f);
    // 4. the placeholder row "keine Einträge"
    if (f[0].find("keine") != std::string_view::npos) {
        return std::nullopt;
    }
    // 5. a note is required
    if (count < 6 || f[5].empty()) {
        return std::nullopt;
    }
    const std::string_view dateField = f[0];
    const std::string_view timeField = f[1];
    const std::string_view note = f[5];
    const std::string time = normaliseTime(timeField);

    AppointmentRecord row;
    // 6. a weekly timer (or any field that does not begin with a number)
    if (!beginsWithNumber(dateField)) {
        row.assign({dateField, time, dateField, "-Q", "-KW", note, "", "", "", dateField});
        return row;
    }
    // 7. a dated line
    const std::string raw = std::string(dateField) + std::string(timeField);
    const auto date = parseDate(dateField);
    if (!date) {
        row.assign({dateField, time, "", "", "", note, "", "", raw, dateField});
        return row;
    }
    std::string shown = formatYmd(*date);
    const std::string weekday = formatDdd(*date);
    const std::string quarter = std::to_string(quarterOf(*date)) + "Q";
    const std::string week = twoDigitWeek(weekOfYear(*date));
    std::string years;
    // 8. a yearly entry moves into the entry bar's year; 29 February becomes 28 February in a
    // year without it, so the birthday is still shown in that year.
    if (note.front() == '*') {
        const int day = std::min(dayOf(*date), daysInMonth(entryYear_, monthOf(*date)));
        const Date moved = makeDate(entryYear_, monthOf(*date), day);
        if (isValidDate(moved)) {
            shown = formatYmd(moved);
            years = std::to_string(diffYears(*date, moved));
        }
    }
    // 9. holidays of the entry bar's year
    if (note.find('#') != std::string_view::npos && yearOf(*date) == entryYear_) {
        ++holidayCount_;
    }
    row.assign({shown, time, weekday, quarter, week, note, years, "", raw, dateField});
    return row;
}

LoadResult parseAppointments(std::string_view utf8Text, const LoadOptions& options) {
    LoadResult result;
    result.rows.reserve(static_cast<std::size_t>(std::count(utf8Text.begin(), utf8Text.end(), '\r')) + 1);
    LineReader reader(options.entryYear);
    forEachLine(utf8Text, [&](std::string_view line) {
        if (auto row = reader.read(line)) {
            result.rows.push_back(std::move(*row));
            if (options.every100Rows && result.rows.size() % 100 == 0 && !options.every100Rows(result.rows.size())) {
                result.cancelled = true;
                return false;
            }
        }
        return true;
    });
    result.holidayCount = reader.holidayCount();
    return result;
}

Result<LoadResult> loadAppointmentFile(const std::filesystem::path& path, const LoadOptions& options) {
    auto text = readTextFile(path);
    if (!text) {
        return text.status();
    }
    if (!text->has_value()) {
        LoadResult empty;
        empty.fileMissing = true;
        return empty;
    }
    return parseAppointments(**text, options);
}

std::optional<std::string> writeLine(const AppointmentRecord& row) {
    if (row.isCut()) {
        return std::nullopt;
    }
    const std::string_view date = row.date();
    const std::string_view line = row.fileLine();
    const std::string_view rest = line.substr(date.size());  // TAB time TAB ... note
    const auto parsed = parseDate(date);
    if (!parsed) {
        return std::string(line);  // a timer or a date that does not convert: as it stands
    }
    std::string first = formatYmd(*parsed);
    if (!row.note().empty() && row.note().front() == '*') {
        if (const auto stored = parseDate(row.cell(AppointmentRecord::kReadDate))) {
            first = formatYmd(*stored);  // a yearly entry keeps its first year in the file
        }
    }
    first.append(rest);
    return first;
}

void LineWriter::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.hash != 0) {
            std::size_t i = s.hash & mask;
            while (slots_[i].hash != 0) {
                i = (i + 1) & mask;
            }
            slots_[i] = s;
        }
    }
}

bool LineWriter::insertIfNew(std::string_view line) {
    if ((used_ + 1) * 2 > slots_.size()) {
        grow();
    }
    toLowerInto(line, fold_);
    const std::uint64_t hash = std::hash<std::string_view>{}(fold_) | 1U;
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].hash != 0) {
        if (slots_[i].hash == hash) {
            toLowerInto(std::string_view(text_).substr(slots_[i].offset, slots_[i].length), foldOther_);
            if (foldOther_ == fold_) {
                return false;
            }
        }
        i = (i + 1) & mask;
    }
    slots_[i] = Slot{hash, text_.size(), line.size()};
    ++used_;
    return true;
}

bool LineWriter::add(const AppointmentRecord& row) {
    const auto line = writeLine(row);
    if (!line || !insertIfNew(*line)) {
        return false;
    }
    text_ += *line;
    text_ += "\r\n";
    ++count_;
    return true;
}

ComposedFile composeAppointments(std::span<const AppointmentRecord> rows) {
    LineWriter writer;
    for (const auto& row : rows) {
        writer.add(row);
    }
    const std::size_t lines = writer.count();
    return {writer.takeText(), lines};
}

Result<std::size_t> saveAppointmentFile(const std::filesystem::path& path, std::span<const AppointmentRecord> rows) {
    const ComposedFile file = composeAppointments(rows);
    const Status s = writeTextFile(path, file.text);
    if (!s) {
        return s;
    }
    return file.lines;
}

Status appendAppointmentLines(const std::filesystem::path& path, std::string_view utf8Lines) {
    std::string text(utf8Lines);
    text += "\r\n";
    return appendTextFile(path, text);
}

}  // namespace common
