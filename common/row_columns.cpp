#include "common/row_columns.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

#include "common/cp1252.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/row_stream.h"

namespace common {

namespace {

constexpr std::size_t kYmd = 10;  // "yyyy-mm-dd"
constexpr std::size_t kHhNn = 5;  // "hh:nn"
constexpr std::size_t kDateTime = kYmd + 1 + kHhNn + 1;

// One bit (the high bit of its byte) for each TAB among eight bytes, exactly.
std::uint64_t tabBits(const char* p) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    std::uint64_t eight = 0;
    std::memcpy(&eight, p, 8);
    const std::uint64_t t = eight ^ (kOnes * '\t');
    return ~(((t & kLow7) + kLow7) | t | kLow7);
}

// The place after the third TAB from from on, or npos. Fields 3 to 5 are short ("Mi", "3Q",
// "37KW"): their TABs are found among the next sixteen bytes at once, eight by eight.
std::size_t afterThirdTab(std::string_view line, std::size_t from) {
    static_assert(std::endian::native == std::endian::little, "the lowest bit belongs to the first byte");
    if (line.size() >= from + 16) {
        int found = 0;
        for (const std::size_t eight : {std::size_t{0}, std::size_t{8}}) {
            for (std::uint64_t tabs = tabBits(line.data() + from + eight); tabs != 0; tabs &= tabs - 1) {
                if (++found == 3) {
                    return from + eight + static_cast<std::size_t>(std::countr_zero(tabs) / 8) + 1;
                }
            }
        }
    }
    for (int tabs = 0; tabs < 3; ++from) {
        if (from >= line.size()) {
            return std::string_view::npos;
        }
        tabs += line[from] == '\t' ? 1 : 0;
    }
    return from;
}

}  // namespace

void appendRowColumns(const LineCells& cells, std::string& out) {
    for (std::size_t i = 0; i <= AppointmentRecord::kYears; ++i) {
        if (i > 0) {
            out.push_back('\t');
        }
        out.append(cells[i]);
    }
    out.push_back('\n');
}

OrdinaryRowColumns::OrdinaryRowColumns()
    : table_(static_cast<std::uint16_t*>(std::calloc(std::size_t{kYears} * 12 * 31, sizeof(std::uint16_t)))) {
    if (!table_) {
        throw std::bad_alloc();
    }
}

void OrdinaryRowColumns::FreeTable::operator()(std::uint16_t* table) const {
    std::free(table);
}

std::uint16_t OrdinaryRowColumns::learn(std::string_view ymd) {
    // The line reader computes the fields, from a line of the date alone; the table keeps them
    // only in the shape it can write back ("Mi", "3Q", "37KW"), so it never differs from the reader.
    line_.assign(ymd);
    line_ += "\t00:00\t\t\t\t-";
    LineCells cells;
    const auto date = parseDate(ymd);
    if (!date || !reader_.readCells(line_, cells)) {
        return kNoDate;
    }
    const std::string_view weekday = cells[AppointmentRecord::kWeekday];
    const std::string_view quarter = cells[AppointmentRecord::kQuarter];
    const std::string_view week = cells[AppointmentRecord::kWeek];
    const int index = weekdayIndex(*date);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (weekday.size() != 2 || index < 0 || index > 6 || quarter.size() != 2 || quarter[0] < '1' || quarter[0] > '4' ||
        quarter[1] != 'Q' || week.size() != 4 || !digit(week[0]) || !digit(week[1]) || week.substr(2) != "KW") {
        return kNoDate;
    }
    auto& name = weekdays_[static_cast<std::size_t>(index)];
    if (name[0] == '\0') {
        name = {weekday[0], weekday[1]};
    } else if (name[0] != weekday[0] || name[1] != weekday[1]) {
        return kNoDate;
    }
    const int weekNumber = (week[0] - '0') * 10 + (week[1] - '0');
    return static_cast<std::uint16_t>(kDate | index << 8 | (quarter[0] - '1') << 6 | weekNumber);
}

bool OrdinaryRowColumns::dateFields(std::string_view ymd, char* fields) {
    const auto digits = [&](std::size_t at, std::size_t count) {
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            value = value * 10 + (ymd[i] - '0');
        }
        return value;
    };
    const int year = digits(0, 4);
    const int month = digits(5, 2);
    const int day = digits(8, 2);
    if (year < kFirstYear || year >= kFirstYear + kYears || month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    std::uint16_t& code = table_[static_cast<std::size_t>(((year - kFirstYear) * 12 + month - 1) * 31 + day - 1)];
    if (code == 0) {
        code = learn(ymd);
    }
    if ((code & kDate) == 0) {
        return false;
    }
    const auto& name = weekdays_[(code >> 8) & 7];
    const int week = code & 63;
    const char text[kFieldsSize] = {name[0],
                                    name[1],
                                    '\t',
                                    static_cast<char>('1' + ((code >> 6) & 3)),
                                    'Q',
                                    '\t',
                                    static_cast<char>('0' + week / 10),
                                    static_cast<char>('0' + week % 10),
                                    'K',
                                    'W'};
    std::memcpy(fields, text, kFieldsSize);
    return true;
}

bool OrdinaryRowColumns::append(std::string_view line, std::string& out) {
    // "yyyy-mm-dd TAB hh:nn TAB": the date in the file's own form, the time as it is shown.
    if (line.size() < kDateTime || line[kYmd] != '\t' || line[kYmd + 1 + kHhNn] != '\t') {
        return false;
    }
    const std::string_view ymd = line.substr(0, kYmd);
    const std::string_view time = line.substr(kYmd + 1, kHhNn);
    if (!isYmdText(ymd) || !isHhNnText(time)) {
        return false;
    }
    // Fields 3 to 5 are recomputed: only their TABs matter. The note is the sixth field.
    const std::size_t start = afterThirdTab(line, kDateTime);
    if (start == std::string_view::npos) {
        return false;
    }
    // The note runs to the next TAB or the line's end; an empty note is no row, a yearly entry
    // ("*") moves into the entry year.
    const std::string_view rest = line.substr(start);
    if (rest.empty() || rest.front() == '\t' || rest.front() == '*') {
        return false;
    }
    char fields[kFieldsSize];
    if (!dateFields(ymd, fields)) {
        return false;
    }
    // Date, time and their TABs as they stand, the date's fields, the note decoded, the empty
    // years cell: written in place, the note's room being three bytes a byte at most.
    const std::size_t at = out.size();
    out.resize(at + kDateTime + kFieldsSize + 1 + 3 * rest.size() + 2);
    char* p = out.data() + at;
    std::memcpy(p, line.data(), kDateTime);
    p += kDateTime;
    std::memcpy(p, fields, kFieldsSize);
    p += kFieldsSize;
    *p++ = '\t';
    p = cp1252::decodeUpToTabInto(rest, p);
    *p++ = '\t';
    *p++ = '\n';
    out.resize(static_cast<std::size_t>(p - out.data()));
    return true;
}

Status appendRowColumnsOfStretch(const std::filesystem::path& file, int entryYear, const StretchTask& task,
                                 std::string& out) {
    RowStream stream(entryYear);
    if (task.lineBeforeKnown) {
        stream.lineBefore(task.lineBefore);
    }
    // One table of dates a thread, kept for its next stretches.
    thread_local OrdinaryRowColumns ordinary;
    // The rows take about as many bytes as the lines (a few more for letters beyond ASCII): room
    // made once, instead of the text growing step by step (each step leaving a freed block).
    const std::uint64_t length = task.stretch.to - task.stretch.from;
    if (length < (std::uint64_t{1} << 30)) {
        out.reserve(static_cast<std::size_t>(length + length / 4));
    }
    return forEachFilePiece(
        file,
        [&](std::string_view piece) {
            stream.rowsOfPiece(
                piece, [&](std::string_view line) { return !ordinary.append(line, out); },
                [&](const LineCells& cells) { appendRowColumns(cells, out); });
        },
        nullptr, task.stretch);
}

}  // namespace common
