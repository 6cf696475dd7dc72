#include "common/appointment_file.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <iterator>
#include <mutex>
#include <thread>
#include <type_traits>

#include "common/atomic_file.h"
#include "common/case_fold.h"
#include "common/cp1252.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/input_file.h"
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
    return readDifferent(line);
}

std::optional<AppointmentRecord> LineReader::readDifferent(std::string_view line) {
    LineCells cells;
    if (!readCells(line, cells)) {
        return std::nullopt;
    }
    AppointmentRecord row;
    row.assign(cells);
    return row;
}

bool LineReader::moveIntoEntryYear(const Date& date) {
    const int day = std::min(dayOf(date), daysInMonth(entryYear_, monthOf(date)));
    const Date moved = makeDate(entryYear_, monthOf(date), day);
    if (!isValidDate(moved)) {
        return false;
    }
    shown_ = formatYmd(moved);
    years_ = std::to_string(diffYears(date, moved));
    return true;
}

bool LineReader::readCells(std::string_view line, LineCells& cells) {
    // 2. empty line
    if (line.empty()) {
        return false;
    }
    // 3. fields
    std::array<std::string_view, 7> f{};
    const int count = splitFields(line, f);
    // 4. the placeholder row "keine Einträge"
    if (f[0].find("keine") != std::string_view::npos) {
        return false;
    }
    // 5. a note is required
    if (count < 6 || f[5].empty()) {
        return false;
    }
    const std::string_view dateField = f[0];
    const std::string_view timeField = f[1];
    const std::string_view note = f[5];
    if (const auto t = parseTime(timeField)) {
        // A time in the form it is shown in needs no formatting.
        if (isHhNnText(timeField)) {
            time_.assign(timeField);
        } else {
            time_ = formatHhNn(*t);
        }
    } else {
        time_.assign(timeField);
    }

    // 6. a weekly timer (or any field that does not begin with a number)
    if (!beginsWithNumber(dateField)) {
        cells = {dateField, time_, dateField, "-Q", "-KW", note, "", "", "", dateField};
        return true;
    }
    // 7. a dated line
    raw_.assign(dateField);
    raw_.append(timeField);
    const auto date = parseDate(dateField);
    if (!date) {
        cells = {dateField, time_, "", "", "", note, "", "", raw_, dateField};
        return true;
    }
    if (isYmdText(dateField)) {
        shown_.assign(dateField);
    } else {
        shown_ = formatYmd(*date);
    }
    weekday_ = formatDdd(*date);
    quarter_.assign(1, static_cast<char>('0' + quarterOf(*date)));  // 1 to 4
    quarter_.push_back('Q');
    week_ = twoDigitWeek(weekOfYear(*date));
    years_.clear();
    // 8. a yearly entry moves into the entry bar's year; 29 February becomes 28 February in a
    // year without it, so the birthday is still shown in that year.
    if (note.front() == '*') {
        moveIntoEntryYear(*date);
    }
    // 9. holidays of the entry bar's year
    if (note.find('#') != std::string_view::npos && yearOf(*date) == entryYear_) {
        ++holidayCount_;
    }
    cells = {shown_, time_, weekday_, quarter_, week_, note, years_, "", raw_, dateField};
    return true;
}

namespace {

// The cells joined by TAB as AppointmentRecord::assign joins them (a TAB inside a cell becomes a
// blank).
void appendCells(const LineCells& cells, std::string& out) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            out.push_back('\t');
        }
        const std::size_t start = out.size();
        out.append(cells[i]);
        std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '\t', ' ');
    }
}

}  // namespace

namespace {

char* put(char* w, std::string_view text) {
    return std::copy(text.begin(), text.end(), w);
}

// The end of the field that begins at p: the next TAB, or end.
const char* fieldEnd(const char* p, const char* end) {
    while (p < end && *p != '\t') {
        ++p;
    }
    return p;
}

}  // namespace

namespace {

// Lines from this length take the long way: a short line's text is written into room for three
// bytes a byte, a long line's is not. A record of a long line is made from its cells, without its
// text joined first (common/input_file.h: a line may hold a megabyte).
constexpr std::size_t kLongLine = 4096;

}  // namespace

bool LineReader::appendJoined(std::string_view line, bool decode, std::string& out) {
    // The short way takes a line that begins with a real date in the file's own form (a year of at
    // least 100: no timer, no "keine") and has an ASCII time field. Decoding maps each byte for
    // itself and never makes a TAB, so the fields of the bytes are those of the decoded line.
    std::optional<Date> date;
    if (line.size() > 10 && line.size() < kLongLine && line[10] == '\t' && isYmdText(line.substr(0, 10))) {
        date = parseDate(line.substr(0, 10));
    }
    const char* const end = line.data() + line.size();
    const char* const timeEnd = date ? fieldEnd(line.data() + 11, end) : nullptr;
    const std::string_view timeField =
        date ? std::string_view(line.data() + 11, static_cast<std::size_t>(timeEnd - line.data() - 11))
             : std::string_view();
    if (!date || (decode && !cp1252::isAscii(timeField))) {
        if (line.empty()) {
            return false;
        }
        std::string_view text = line;
        if (decode && !cp1252::isAscii(line)) {
            decoded_.clear();
            cp1252::decodeAppend(line, decoded_);
            text = decoded_;
        }
        LineCells cells;
        if (!readCells(text, cells)) {
            return false;
        }
        appendCells(cells, out);
        return true;
    }
    // The steps of readCells. Weekday, quarter and week are passed over; a note is required.
    const char* p = timeEnd;
    for (int field = 2; field <= 4; ++field) {
        if (p == end) {
            return false;  // fewer than six fields
        }
        p = fieldEnd(p + 1, end);
    }
    if (p == end) {
        return false;
    }
    const std::string_view note(p + 1, static_cast<std::size_t>(fieldEnd(p + 1, end) - (p + 1)));
    if (note.empty()) {
        return false;
    }
    const std::string_view dateField = line.substr(0, 10);
    std::string_view time = timeField;  // a time in the form it is shown in stays as it is
    if (!isHhNnText(timeField)) {
        if (const auto t = parseTime(timeField)) {
            time_ = formatHhNn(*t);
            time = time_;
        }
    }
    std::string_view shown = dateField;
    std::string_view years;
    if (note.front() == '*' && moveIntoEntryYear(*date)) {
        shown = shown_;
        years = years_;
    }
    if (note.find('#') != std::string_view::npos && yearOf(*date) == entryYear_) {
        ++holidayCount_;
    }
    const std::string& weekday = weekdayShortName(weekdayIndex(*date));
    const int week = weekOfYear(*date);
    // Cells 0 to 9: shown date, time, weekday, quarter, week, note, years, (rank), raw date and
    // time, date field.
    const std::size_t start = out.size();
    out.resize(start + shown.size() + time.size() + weekday.size() + 3 * note.size() + years.size() +
               2 * dateField.size() + timeField.size() + 32);
    char* w = out.data() + start;
    w = put(w, shown);
    *w++ = '\t';
    w = put(w, time);
    *w++ = '\t';
    w = put(w, weekday);
    for (const char c : {'\t', static_cast<char>('0' + quarterOf(*date)), 'Q', '\t', static_cast<char>('0' + week / 10),
                         static_cast<char>('0' + week % 10), 'K', 'W', '\t'}) {
        *w++ = c;
    }
    w = decode ? cp1252::decodeInto(note, w) : put(w, note);
    *w++ = '\t';
    w = put(w, years);
    *w++ = '\t';
    *w++ = '\t';
    w = put(w, dateField);
    w = put(w, timeField);
    *w++ = '\t';
    w = put(w, dateField);
    out.resize(static_cast<std::size_t>(w - out.data()));
    return true;
}

namespace {

// Calls add with the joined cells of the row of each line of a stretch, in order, until add
// returns false; previous is the line before the stretch (for the rule that drops a line equal to
// the one before it). Lines are compared as they stand in the text (the Windows-1252 decoding maps
// bytes one to one), so no line is copied for the comparison.
template <class Add, class AddCells>
void eachJoinedRow(std::string_view text, bool decode, std::optional<std::string_view> previous, LineReader& reader,
                   Add&& add, AddCells&& addCells) {
    std::string joined;
    std::string decoded;
    LineCells cells;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        // A line ends at CR LF or at a lone CR; a lone LF stays inside the line.
        const auto* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(end - p)));
        const char* const lineEnd = cr == nullptr ? end : cr;
        const std::string_view line(p, static_cast<std::size_t>(lineEnd - p));
        p = lineEnd == end ? end : lineEnd + 1;
        if (p < end && *p == '\n') {
            ++p;
        }
        const bool repeat = previous && line == *previous;
        previous = line;
        if (repeat) {
            continue;
        }
        if constexpr (!std::is_same_v<std::decay_t<AddCells>, std::nullptr_t>) {
            if (line.size() >= kLongLine) {
                std::string_view lineText = line;
                if (decode && !cp1252::isAscii(line)) {
                    decoded.clear();
                    cp1252::decodeAppend(line, decoded);
                    lineText = decoded;
                }
                if (reader.readCells(lineText, cells) && !addCells(cells)) {
                    return;
                }
                continue;
            }
        }
        joined.clear();
        if (reader.appendJoined(line, decode, joined) && !add(std::string_view(joined))) {
            return;
        }
    }
}

struct StretchResult {
    int holidayCount = 0;
    bool cancelled = false;
};

// Parses one stretch of lines into out (out.add(joined) for each row). The first stretch calls the
// progress callback; stop, set when the first stretch is stopped, ends the other early.
template <class Out>
StretchResult parseStretch(std::string_view text, const LoadOptions& options, bool withProgress, bool decode,
                           std::optional<std::string_view> previous, std::atomic<bool>& stop, Out& out) {
    if constexpr (requires { out.reserveFor(text); }) {
        out.reserveFor(text);
    }
    StretchResult result;
    LineReader reader(options.entryYear);
    std::size_t rows = 0;
    const auto counted = [&] {
        ++rows;
        if (rows % 100 == 0) {
            if (withProgress && options.every100Rows && !options.every100Rows(rows)) {
                result.cancelled = true;
                stop = true;
                return false;
            }
            if (stop) {
                result.cancelled = true;
                return false;
            }
        }
        return true;
    };
    const auto addJoined = [&](std::string_view joined) {
        out.add(joined);
        return counted();
    };
    if constexpr (requires(const LineCells& cells) { out.addCells(cells); }) {
        eachJoinedRow(text, decode, previous, reader, addJoined, [&](const LineCells& cells) {
            out.addCells(cells);
            return counted();
        });
    } else {
        eachJoinedRow(text, decode, previous, reader, addJoined, nullptr);
    }
    result.holidayCount = reader.holidayCount();
    return result;
}

// Where a large text is cut for two readers: at a line end near the middle, with the line before
// the cut (the second reader needs it for a line that repeats it).
struct TextCut {
    std::size_t at = 0;
    std::string_view lineBefore;
};

std::optional<TextCut> cutInTwo(std::string_view text) {
    constexpr std::size_t kParallelFrom = 4U << 20;
    const std::size_t cr = text.size() >= kParallelFrom ? text.find('\r', text.size() / 2) : std::string_view::npos;
    if (cr == std::string_view::npos || cr == 0 || std::thread::hardware_concurrency() < 2) {
        return std::nullopt;
    }
    std::size_t split = cr + 1;
    if (split < text.size() && text[split] == '\n') {
        ++split;
    }
    const std::size_t prevCr = text.rfind('\r', cr - 1);
    std::size_t lastStart = 0;
    if (prevCr != std::string_view::npos) {
        lastStart = prevCr + 1;
        if (lastStart < cr && text[lastStart] == '\n') {
            ++lastStart;
        }
    }
    return TextCut{split, text.substr(lastStart, cr - lastStart)};
}

// A large file is parsed in two halves at once, split at a line end near the middle: the second
// half on a second thread into second, the first (with the progress callback, so the window stays
// responsive) on this one into first. Stopping keeps the rows of the first half read so far.
template <class Out>
JoinedLoadResult parseInTwo(std::string_view text, const LoadOptions& options, bool decode, Out& first, Out& second) {
    std::atomic<bool> stop{false};
    const std::optional<TextCut> cut = cutInTwo(text);
    if (!cut) {
        const StretchResult all = parseStretch(text, options, true, decode, std::nullopt, stop, first);
        return {all.holidayCount, all.cancelled};
    }
    auto other = std::async(std::launch::async, [&] {
        return parseStretch(text.substr(cut->at), options, false, decode, cut->lineBefore, stop, second);
    });
    const StretchResult head = parseStretch(text.substr(0, cut->at), options, true, decode, std::nullopt, stop, first);
    const StretchResult rest = other.get();
    if (head.cancelled) {
        return {head.holidayCount, true};
    }
    return {head.holidayCount + rest.holidayCount, false};
}

// The rows of a stretch as records.
struct RecordRows {
    std::vector<AppointmentRecord> rows;
    void reserveFor(std::string_view text) {
        rows.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r')) + 1);
    }
    void add(std::string_view joined) { rows.push_back(AppointmentRecord::fromJoined(joined)); }
    void addCells(const LineCells& cells) { rows.emplace_back().assign(cells); }
};

LoadResult parseLines(std::string_view text, const LoadOptions& options, bool decode) {
    RecordRows first;
    RecordRows second;
    const JoinedLoadResult parsed = parseInTwo(text, options, decode, first, second);
    LoadResult result;
    result.rows = std::move(first.rows);
    result.holidayCount = parsed.holidayCount;
    result.cancelled = parsed.cancelled;
    if (!parsed.cancelled && !second.rows.empty()) {
        result.rows.reserve(result.rows.size() + second.rows.size());
        std::move(second.rows.begin(), second.rows.end(), std::back_inserter(result.rows));
    }
    return result;
}

}  // namespace

LoadResult parseAppointments(std::string_view utf8Text, const LoadOptions& options) {
    return parseLines(utf8Text, options, false);
}

LoadResult parseAppointmentBytes(std::string_view cp1252Bytes, const LoadOptions& options) {
    return parseLines(cp1252Bytes, options, true);
}

JoinedLoadResult parseAppointmentBytes(std::string_view cp1252Bytes, const LoadOptions& options, JoinedRowSink& first,
                                       JoinedRowSink& second) {
    return parseInTwo(cp1252Bytes, options, true, first, second);
}

Result<LoadResult> loadAppointmentFile(const std::filesystem::path& path, const LoadOptions& options) {
    auto bytes = readFileBytes(path);
    if (!bytes) {
        return bytes.status();
    }
    if (!bytes->has_value()) {
        LoadResult empty;
        empty.fileMissing = true;
        return empty;
    }
    if (auto s = checkLineLengths(path, **bytes); !s) {
        return s;
    }
    return parseAppointmentBytes(**bytes, options);
}

namespace {

// The cells of a row kept as one TAB-joined string, found in one pass: cells 0 to 5 (the line
// as the file holds it) and cell 9 (the date field as read). Missing cells are empty.
struct JoinedCells {
    explicit JoinedCells(std::string_view joined) {
        std::size_t start = 0;
        int cell = 0;
        for (;;) {
            const std::size_t tab = joined.find('\t', start);
            const std::size_t end = tab == std::string_view::npos ? joined.size() : tab;
            if (cell == 0) {
                date = joined.substr(start, end - start);
            } else if (cell == 1) {
                time = joined.substr(start, end - start);
            } else if (cell == 5) {
                note = joined.substr(start, end - start);
                line = joined.substr(0, end);
            } else if (cell == AppointmentRecord::kReadDate) {
                readDate = joined.substr(start, end - start);
            }
            if (tab == std::string_view::npos || cell == AppointmentRecord::kReadDate) {
                break;
            }
            start = tab + 1;
            ++cell;
        }
        if (cell < 5) {
            line = joined;  // fewer than six cells: the line holds what there is
        }
    }
    std::string_view date, time, note, line, readDate;
};

}  // namespace

bool appendWrittenJoined(std::string_view joined, std::string& out) {
    const JoinedCells row(joined);
    if (row.date.empty() && row.time.empty() && row.note.empty()) {
        return false;  // a cut row
    }
    const std::string_view date = row.date;
    const std::string_view line = row.line;
    const bool yearly = !row.note.empty() && row.note.front() == '*';
    // A date in the form "yyyy-mm-dd" is written as it stands whether or not it converts, so only
    // other forms and yearly entries need the date read.
    const bool canonical = date.size() == 10 && date[4] == '-' && date[7] == '-';
    if (canonical && !yearly) {
        out.append(line);
        return true;
    }
    const auto parsed = parseDate(date);
    if (!parsed) {
        out.append(line);  // a timer or a date that does not convert: as it stands
        return true;
    }
    if (yearly) {
        if (const auto stored = parseDate(row.readDate)) {
            out.append(formatYmd(*stored));  // a yearly entry keeps its first year in the file
            out.append(line.substr(date.size()));
            return true;
        }
    }
    out.append(formatYmd(*parsed));
    out.append(line.substr(date.size()));  // TAB time TAB ... note
    return true;
}

bool appendWrittenLine(const AppointmentRecord& row, std::string& out) {
    return appendWrittenJoined(row.joined(), out);
}

std::optional<std::string> writeLine(const AppointmentRecord& row) {
    std::string line;
    if (!appendWrittenLine(row, line)) {
        return std::nullopt;
    }
    return line;
}

void DuplicateFilter::reserve(std::size_t lines) {
    hashes_.reserve(lines);
    std::size_t size = 1024;
    while (size < lines * 2 + 2) {
        size *= 2;
    }
    if (size > slots_.size() && hashes_.empty()) {
        slots_.assign(size, Slot{});
    }
}

void DuplicateFilter::grow() {
    slots_.assign(slots_.empty() ? 1024 : slots_.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t line = 0; line < hashes_.size(); ++line) {
        std::size_t i = static_cast<std::size_t>(hashes_[line]) & mask;
        while (slots_[i].line != 0) {
            i = (i + 1) & mask;
        }
        slots_[i] = Slot{static_cast<std::uint32_t>(hashes_[line] >> 32), static_cast<std::uint32_t>(line + 1)};
    }
}

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

std::uint64_t loadWord(const char* p, std::size_t n) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, n);
    return w;
}

// Every byte without its 0x20 bit. Folding to small letters changes only that bit of one byte for
// each letter of ASCII and of U+00C0..U+00FE, so lines that fold alike give the same hash.
constexpr std::uint64_t kCaseBits = kOnes * 0x20;

std::uint64_t mixWord(std::uint64_t h, std::uint64_t w) {
    h ^= (w & ~kCaseBits) * 0x9E3779B97F4A7C15ULL;
    h = (h << 31) | (h >> 33);
    return h * 0xC2B2AE3D27D4EB4FULL;
}

std::uint64_t finish(std::uint64_t h, std::size_t length) {
    h ^= length;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    return h;
}

std::uint64_t wordHash(std::string_view s) {
    std::uint64_t h = 0;
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        h = mixWord(h, loadWord(s.data() + i, 8));
    }
    if (i < s.size()) {
        h = mixWord(h, loadWord(s.data() + i, s.size() - i));
    }
    return finish(h, s.size());
}

// True when every character of the line is ASCII or U+00C0..U+00FE (two bytes, 0xC3 and
// 0x80..0xBE): for those, folding is the 0x20 bit the hash leaves out, so the line's own bytes
// give the hash of its folded text.
bool foldsByCaseBit(std::string_view line) {
    bool follow = false;  // the byte after 0xC3
    for (const char c : line) {
        const auto b = static_cast<unsigned char>(c);
        if (follow) {
            if (b < 0x80 || b > 0xBE) {
                return false;
            }
            follow = false;
        } else if (b >= 0x80) {
            if (b != 0xC3) {
                return false;
            }
            follow = true;
        }
    }
    return !follow;
}

// The hash of the line's folded text, in one pass over its eight-byte words (the same as
// wordHash(line)); fold is used for a line with other characters.
std::uint64_t foldedHash(std::string_view line, std::string& fold) {
    std::uint64_t h = 0;
    bool restChecked = false;  // the rest of the line folds by the case bit
    for (std::size_t i = 0; i < line.size(); i += 8) {
        const std::uint64_t w = loadWord(line.data() + i, std::min<std::size_t>(8, line.size() - i));
        // Most lines are ASCII: a word without high bits needs no look at its bytes.
        if (!restChecked && (w & kHighBits) != 0) {
            if (!foldsByCaseBit(line.substr(i))) {
                toLowerInto(line, fold);
                return wordHash(fold);
            }
            restChecked = true;
        }
        h = mixWord(h, w);
    }
    return finish(h, line.size());
}

}  // namespace

bool DuplicateFilter::insert(std::string_view line, const std::function<std::string(std::uint32_t)>& earlier) {
    if ((hashes_.size() + 1) * 2 > slots_.size()) {
        grow();
    }
    const std::uint64_t hash = foldedHash(line, fold_);
    bool folded = false;  // fold_ is made again for the comparison
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>(hash) & mask;
    while (slots_[i].line != 0) {
        if (slots_[i].tag == tag) {
            if (!folded) {
                toLowerInto(line, fold_);
                folded = true;
            }
            toLowerInto(earlier(slots_[i].line - 1), foldOther_);
            if (foldOther_ == fold_) {
                return false;
            }
        }
        i = (i + 1) & mask;
    }
    slots_[i] = Slot{tag, static_cast<std::uint32_t>(hashes_.size() + 1)};
    hashes_.push_back(hash);
    return true;
}

void LineWriter::reserve(std::size_t lines) {
    filter_.reserve(lines);
    lineStart_.reserve(lines);
    text_.reserve(lines * 64);
}

bool LineWriter::add(const AppointmentRecord& row) {
    const std::size_t start = text_.size();
    if (!appendWrittenLine(row, text_)) {
        return false;
    }
    // Line n ends two bytes (CR LF) before the next line, or before the line being added.
    const auto earlier = [this, start](std::uint32_t n) {
        const std::size_t from = lineStart_[n];
        const std::size_t end = (n + 1 < lineStart_.size() ? lineStart_[n + 1] : start) - 2;
        return text_.substr(from, end - from);
    };
    if (!filter_.insert(std::string_view(text_).substr(start), earlier)) {
        text_.resize(start);
        return false;
    }
    lineStart_.push_back(start);
    text_ += "\r\n";
    return true;
}

ComposedFile composeAppointments(std::span<const AppointmentRecord> rows) {
    LineWriter writer;
    writer.reserve(rows.size());
    for (const auto& row : rows) {
        writer.add(row);
    }
    const std::size_t lines = writer.count();
    return {writer.takeText(), lines};
}

namespace {

// Hands pieces of text from the composing thread to a writing thread that encodes and writes
// them, so composing and writing a large file overlap. At most kMaxQueued pieces wait.
class ChunkPipe {
  public:
    explicit ChunkPipe(AtomicFileWriter& file) : file_(file), writer_([this] { run(); }) {}
    ~ChunkPipe() { finish(); }

    void push(std::string chunk) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [this] { return queue_.size() < kMaxQueued; });
        queue_.push_back(std::move(chunk));
        ready_.notify_one();
    }

    void finish() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ready_.notify_one();
        if (writer_.joinable()) {
            writer_.join();
        }
    }

  private:
    static constexpr std::size_t kMaxQueued = 8;

    void run() {
        std::string bytes;
        for (;;) {
            std::string chunk;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return done_ || !queue_.empty(); });
                if (queue_.empty()) {
                    return;
                }
                chunk = std::move(queue_.front());
                queue_.pop_front();
            }
            room_.notify_one();
            bytes.clear();
            cp1252::encodeAppend(chunk, bytes);
            file_.write(bytes);
        }
    }

    AtomicFileWriter& file_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable room_;
    std::deque<std::string> queue_;
    bool done_ = false;
    std::thread writer_;
};

}  // namespace

Result<std::size_t> saveJoinedRows(const std::filesystem::path& path, std::size_t count, const JoinedRowAt& rowAt) {
    // The lines go to the file in pieces of about 1 MB that a second thread encodes and writes
    // while the next piece is composed; an earlier line is composed again from its row only when
    // the duplicate filter needs its text.
    AtomicFileWriter file(path);
    DuplicateFilter filter;
    filter.reserve(count);
    std::vector<std::uint32_t> rowOfLine;
    rowOfLine.reserve(count);
    const auto earlier = [&](std::uint32_t n) {
        std::string line;
        appendWrittenJoined(rowAt(rowOfLine[n]), line);
        return line;
    };
    constexpr std::size_t kChunk = 1 << 20;
    {
        ChunkPipe pipe(file);
        std::string chunk;
        chunk.reserve(kChunk + 4096);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t start = chunk.size();
            if (!appendWrittenJoined(rowAt(i), chunk)) {
                continue;
            }
            if (!filter.insert(std::string_view(chunk).substr(start), earlier)) {
                chunk.resize(start);
                continue;
            }
            rowOfLine.push_back(static_cast<std::uint32_t>(i));
            chunk += "\r\n";
            if (chunk.size() >= kChunk) {
                pipe.push(std::move(chunk));
                chunk = std::string();
                chunk.reserve(kChunk + 4096);
            }
        }
        pipe.push(std::move(chunk));
    }
    const Status s = file.commit();
    if (!s) {
        return s;
    }
    return rowOfLine.size();
}

Result<std::size_t> saveAppointmentFile(const std::filesystem::path& path, std::span<const AppointmentRecord> rows) {
    return saveJoinedRows(path, rows.size(), [rows](std::size_t i) { return rows[i].joined(); });
}

Status appendAppointmentLines(const std::filesystem::path& path, std::string_view utf8Lines) {
    std::string text(utf8Lines);
    text += "\r\n";
    return appendTextFile(path, text);
}

}  // namespace common
