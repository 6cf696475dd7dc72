#include "common/row_columns.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

#include "common/cp1252.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/row_stream.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace common {

namespace {

constexpr std::size_t kYmd = 10;  // "yyyy-mm-dd"
constexpr std::size_t kHhNn = 5;  // "hh:nn"
constexpr std::size_t kDateTime = kYmd + 1 + kHhNn + 1;

// The bytes equal to TAB and to CR among the sixteen bytes at p: bit i for byte i.
struct TabsAndCrs {
    std::uint32_t tabs = 0;
    std::uint32_t crs = 0;
};
TabsAndCrs tabsAndCrsOfSixteen(const char* p) {
#if defined(__SSE2__)
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return {static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, _mm_set1_epi8('\t')))),
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, _mm_set1_epi8('\r'))))};
#else
    TabsAndCrs found;
    for (int i = 0; i < 16; ++i) {
        found.tabs |= std::uint32_t{p[i] == '\t'} << i;
        found.crs |= std::uint32_t{p[i] == '\r'} << i;
    }
    return found;
#endif
}

// The place after the third TAB from from on, or npos when the line (ending at a CR) has none.
// Fields 3 to 5 are short ("Mi", "3Q", "37KW"): their TABs are mostly among the next sixteen
// bytes, looked at at once.
std::size_t afterThirdTab(std::string_view text, std::size_t from) {
    int tabsLeft = 3;
    if (text.size() >= from + 16) {
        const auto [tabs, crs] = tabsAndCrsOfSixteen(text.data() + from);
        // The fields as the save writes them, "Mi\t3Q\t37KW\t": TABs after two, five and ten
        // bytes, and no other TAB or CR before the last of them.
        constexpr std::uint32_t kSavedTabs = (1U << 2) | (1U << 5) | (1U << 10);
        constexpr std::uint32_t kElevenBytes = (1U << 11) - 1;
        if ((tabs & kElevenBytes) == kSavedTabs && (crs & kElevenBytes) == 0) {
            return from + 11;
        }
        // Any other form: the TABs before the first CR.
        std::uint32_t before = crs == 0 ? tabs : tabs & ((crs & (~crs + 1)) - 1);
        if (std::popcount(before) >= 3) {
            before &= before - 1;
            before &= before - 1;
            return from + static_cast<std::size_t>(std::countr_zero(before)) + 1;
        }
        if (crs != 0) {
            return std::string_view::npos;
        }
        tabsLeft -= std::popcount(before);
        from += 16;
    }
    for (; tabsLeft > 0; ++from) {
        if (from >= text.size() || text[from] == '\r') {
            return std::string_view::npos;
        }
        tabsLeft -= text[from] == '\t' ? 1 : 0;
    }
    return from;
}

// Whether text starts with "yyyy-mm-dd TAB hh:nn TAB" (the tests isYmdText and isHhNnText with the
// TABs around the time); text holds kDateTime bytes at least.
bool startsWithDateAndTime(std::string_view text) {
#if defined(__SSE2__)
    // Sixteen bytes at once: digits where the form has none of its marks, the marks in their
    // places.
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data()));
    const __m128i values = _mm_sub_epi8(sixteen, _mm_set1_epi8('0'));
    const auto digits =
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values)));
    const auto marks = static_cast<std::uint32_t>(_mm_movemask_epi8(
        _mm_cmpeq_epi8(sixteen, _mm_setr_epi8(0, 0, 0, 0, '-', 0, 0, '-', 0, 0, '\t', 0, 0, ':', 0, 0))));
    constexpr std::uint32_t kMarks = (1U << 4) | (1U << 7) | (1U << 10) | (1U << 13);
    constexpr std::uint32_t kDigits = 0xFFFF & ~kMarks;
    return (digits & kDigits) == kDigits && (marks & kMarks) == kMarks && text[kDateTime - 1] == '\t';
#else
    return isYmdText(text.substr(0, kYmd)) && text[kYmd] == '\t' && isHhNnText(text.substr(kYmd + 1, kHhNn)) &&
           text[kDateTime - 1] == '\t';
#endif
}

// Whether line equals the line before it (and so makes no row).
bool repeats(const LineBefore& before, std::string_view line) {
    return before.known && line.size() == before.line.size() && line == before.line;
}

// The longest note made here; a longer one goes through the line reader (the room asked for a
// row is three bytes for each byte of its note).
constexpr std::size_t kLongestNote = 4096;

template <class Out>
void appendCells(const LineCells& cells, Out& out) {
    for (std::size_t i = 0; i <= AppointmentRecord::kYears; ++i) {
        if (i > 0) {
            out.push_back('\t');
        }
        out.append(cells[i]);
    }
    out.push_back('\n');
}

}  // namespace

void appendRowColumns(const LineCells& cells, std::string& out) {
    appendCells(cells, out);
}

void appendRowColumns(const LineCells& cells, ByteBuffer& out) {
    appendCells(cells, out);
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
    // Computed as the line reader computes them (a test holds the table against the reader for
    // every day it can hold).
    const auto date = parseDate(ymd);
    if (!date) {
        return kNoDate;
    }
    const int week = weekOfYear(*date);
    std::string text = formatDdd(*date);
    for (const char c : {'\t', static_cast<char>('0' + quarterOf(*date)), 'Q', '\t', static_cast<char>('0' + week / 10),
                         static_cast<char>('0' + week % 10), 'K', 'W'}) {
        text.push_back(c);
    }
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

std::size_t OrdinaryRowColumns::appendLine(std::string_view text, ByteBuffer& out) {
    constexpr auto kNone = std::string_view::npos;
    // "yyyy-mm-dd TAB hh:nn TAB": the date in the file's own form, the time as it is shown (no CR
    // among them: they lie inside the line).
    if (text.size() < kDateTime || !startsWithDateAndTime(text)) {
        return kNone;
    }
    const auto digit = [&](std::size_t i) { return text[i] - '0'; };
    const int number[3] = {((digit(0) * 10 + digit(1)) * 10 + digit(2)) * 10 + digit(3), digit(5) * 10 + digit(6),
                           digit(8) * 10 + digit(9)};
    // The date's entry is fetched while the TABs are looked for.
    prefetchDate(number[0], number[1], number[2]);
    // Fields 3 to 5 are recomputed: only their TABs matter. The note is the sixth field.
    const std::size_t start = afterThirdTab(text, kDateTime);
    if (start == kNone) {
        return kNone;
    }
    // The note runs to the next TAB or the line's end; an empty note is no row, a yearly entry
    // ("*") moves into the entry year.
    const std::string_view rest = text.substr(start);
    if (rest.empty() || rest.front() == '\t' || rest.front() == '\r' || rest.front() == '*') {
        return kNone;
    }
    const DateFields* fields = dateFields(text.substr(0, kYmd), number[0], number[1], number[2]);
    if (fields == nullptr) {
        return kNone;
    }
    // Date, time and their TABs as they stand, the date's fields, the note decoded, the empty
    // years cell: written in place, the note's room being three bytes a byte at most.
    const std::string_view note = rest.substr(0, kLongestNote);
    char* const begin = out.room(kDateTime + fields->text.size() + 1 + 3 * note.size() + 2);
    char* p = begin;
    std::memcpy(p, text.data(), kDateTime);
    p += kDateTime;
    std::memcpy(p, fields->text.data(), fields->text.size());
    p += fields->size;
    *p++ = '\t';
    const std::size_t decoded = cp1252::decodeFieldInto(note, p);
    if (decoded == note.size() && note.size() < rest.size()) {
        return kNone;  // a note longer than kLongestNote: nothing was taken into the text yet
    }
    *p++ = '\t';
    *p++ = '\n';
    out.setEnd(p);
    // The line ends at the note's end or, after a TAB, at the next CR.
    std::size_t end = start + decoded;
    if (end < text.size() && text[end] == '\t') {
        const auto* cr = static_cast<const char*>(std::memchr(text.data() + end, '\r', text.size() - end));
        end = cr == nullptr ? text.size() : static_cast<std::size_t>(cr - text.data());
    }
    return end;
}

std::size_t OrdinaryRowColumns::appendLines(std::string_view text, LineBefore& before, ByteBuffer& out) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t rowAt = out.size();
        const std::size_t lineEnd = appendLine(text.substr(at), out);
        if (lineEnd == std::string_view::npos) {
            break;
        }
        const std::string_view line = text.substr(at, lineEnd);
        if (repeats(before, line)) {
            out.truncate(rowAt);  // the same line again: no row
        }
        before = {line, true};
        // After the line's end: CR, or CR LF.
        at += lineEnd;
        if (at < text.size()) {
            ++at;
            if (at < text.size() && text[at] == '\n') {
                ++at;
            }
        }
    }
    return at;
}

Status appendRowColumnsOfStretch(const std::filesystem::path& file, int entryYear, const StretchTask& task,
                                 ByteBuffer& out) {
    RowStream stream(entryYear);
    LineBefore before{task.lineBefore, task.lineBeforeKnown};
    std::string beforeCopy;
    // One table of dates a thread, kept for its next stretches.
    thread_local OrdinaryRowColumns ordinary;
    // The rows take about as many bytes as the lines (a few more for letters beyond ASCII), and
    // the room asked for a row holds its longest note.
    const std::uint64_t length = task.stretch.to - task.stretch.from;
    if (length < (std::uint64_t{1} << 30)) {
        out.reserve(static_cast<std::size_t>(length + length / 4) + 4 * kLongestNote);
    }
    return forEachFilePiece(
        file,
        [&](std::string_view piece) {
            std::size_t at = 0;
            while ((at += ordinary.appendLines(piece.substr(at), before, out)) < piece.size()) {
                // A line that is no ordinary line: the line reader makes its row, unless it
                // repeats the line before it.
                const auto* cr = static_cast<const char*>(std::memchr(piece.data() + at, '\r', piece.size() - at));
                const std::size_t lineEnd = cr == nullptr ? piece.size() : static_cast<std::size_t>(cr - piece.data());
                const std::string_view line = piece.substr(at, lineEnd - at);
                if (!repeats(before, line)) {
                    stream.rowOfLine(line, [&](const LineCells& cells) { appendRowColumns(cells, out); });
                }
                before = {line, true};
                at = cr == nullptr ? lineEnd : lineEnd + 1;
                if (at < piece.size() && piece[at] == '\n') {
                    ++at;
                }
            }
            // The buffer holding the piece is about to be reused.
            if (before.known) {
                beforeCopy.assign(before.line);
                before.line = beforeCopy;
            }
        },
        nullptr, task.stretch);
}

}  // namespace common
