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
    // The line reader computes the fields, from a line of the date alone: the table never differs
    // from the reader's own cells.
    line_.assign(ymd);
    line_ += "\t00:00\t\t\t\t-";
    LineCells cells;
    if (!reader_.readCells(line_, cells) || cells[AppointmentRecord::kWeekday].empty()) {
        return kNoDate;
    }
    std::string text;
    text.append(cells[AppointmentRecord::kWeekday]).push_back('\t');
    text.append(cells[AppointmentRecord::kQuarter]).push_back('\t');
    text.append(cells[AppointmentRecord::kWeek]);
    if (text.size() > DateFields{}.text.size()) {
        return kNoDate;
    }
    const auto [known, isNew] = codes_.try_emplace(text, static_cast<std::uint16_t>(fields_.size() + 1));
    if (isNew) {
        if (fields_.size() + 1 >= kNoDate) {
            codes_.erase(known);
            return kNoDate;
        }
        DateFields& fields = fields_.emplace_back();
        fields.size = static_cast<std::uint8_t>(text.size());
        std::memcpy(fields.text.data(), text.data(), text.size());
    }
    return known->second;
}

void OrdinaryRowColumns::prefetchDate(int year, int month, int day) const {
    if (year >= kFirstYear && year < kFirstYear + kYears && month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        __builtin_prefetch(&table_[static_cast<std::size_t>(((year - kFirstYear) * 12 + month - 1) * 31 + day - 1)]);
    }
}

const OrdinaryRowColumns::DateFields* OrdinaryRowColumns::dateFields(std::string_view ymd, int year, int month,
                                                                     int day) {
    if (year < kFirstYear || year >= kFirstYear + kYears || month < 1 || month > 12 || day < 1 || day > 31) {
        return nullptr;
    }
    std::uint16_t& code = table_[static_cast<std::size_t>(((year - kFirstYear) * 12 + month - 1) * 31 + day - 1)];
    if (code == 0) {
        code = learn(ymd);
    }
    return code == kNoDate ? nullptr : &fields_[code - 1];
}

bool OrdinaryRowColumns::append(std::string_view line, std::string& out) {
    // "yyyy-mm-dd TAB hh:nn TAB": the date in the file's own form, the time as it is shown.
    if (line.size() < kDateTime || line[kYmd] != '\t' || line[kYmd + 1 + kHhNn] != '\t') {
        return false;
    }
    if (!isYmdText(line.substr(0, kYmd))) {
        return false;
    }
    const auto digits = [&](std::size_t at, std::size_t count) {
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            value = value * 10 + (line[i] - '0');
        }
        return value;
    };
    const int number[3] = {digits(0, 4), digits(5, 2), digits(8, 2)};
    if (!isHhNnText(line.substr(kYmd + 1, kHhNn))) {
        return false;
    }
    // The date's entry is fetched while the TABs are looked for.
    prefetchDate(number[0], number[1], number[2]);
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
    const DateFields* fields = dateFields(line.substr(0, kYmd), number[0], number[1], number[2]);
    if (fields == nullptr) {
        return false;
    }
    // Date, time and their TABs as they stand, the date's fields, the note decoded, the empty
    // years cell: written in place, the note's room being three bytes a byte at most.
    const std::size_t at = out.size();
    out.resize(at + kDateTime + fields->text.size() + 1 + 3 * rest.size() + 2);
    char* p = out.data() + at;
    std::memcpy(p, line.data(), kDateTime);
    p += kDateTime;
    std::memcpy(p, fields->text.data(), fields->text.size());
    p += fields->size;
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
