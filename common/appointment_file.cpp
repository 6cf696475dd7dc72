#include "common/appointment_file.h"

#include <array>
#include <cstdio>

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
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02dKW", week);
    return buf;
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
    std::string first(row.date());
    if (const auto date = parseDate(row.date())) {
        first = formatYmd(*date);
        if (!row.note().empty() && row.note().front() == '*') {
            if (const auto stored = parseDate(row.cell(AppointmentRecord::kReadDate))) {
                first = formatYmd(*stored);  // a yearly entry keeps its first year in the file
            }
        }
    }
    std::string line = first;
    for (std::size_t i = 1; i <= AppointmentRecord::kNote; ++i) {
        line.push_back('\t');
        line.append(row.cell(i));
    }
    return line;
}

bool LineWriter::add(const AppointmentRecord& row) {
    auto line = writeLine(row);
    if (!line) {
        return false;
    }
    if (!seen_.insert(toLower(*line)).second) {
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
    return {writer.text(), writer.count()};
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
