/*
 * Turns appointment records or loaded text rows into list items and gives each row its icon and
 * text colour. listItemsOf and ListRowFill build the rows, and ListRowFill also records each row's
 * marks as it reads it. joinedRows concatenates built lists with rows made from further records.
 * markRows applies the icon rules and reuses marks found at load time. Lists of 200,000 rows or
 * more are split in two halves, and a std::async thread works on the second half; each half writes
 * only its own rows and, in markRows, its own result, which are merged after the worker has been
 * waited on.
 */
#include "zudevav/mainwindow/list_rows.h"

#include <atomic>
#include <future>

#include "zudevav/lists/cell_reading.h"

namespace zudevav {

RowCells rowCells(std::string_view joined) {
    // Cells 0 to 5 of "date TAB time TAB weekday TAB quarter TAB week TAB note TAB ...".
    // Cells are short: a plain scan beats a library search call per cell.
    std::string_view cells[6];
    // A text with fewer than six cells stops the loop at its end and leaves the remaining views
    // empty: "d\tt" gives "d" and "t", then four empty cells. Text after the sixth cell is never
    // scanned.
    const char* p = joined.data();
    const char* const end = p + joined.size();
    for (std::size_t i = 0; i < 6; ++i) {
        const char* cellEnd = p;
        while (cellEnd < end && *cellEnd != '\t') {
            ++cellEnd;
        }
        cells[i] = std::string_view(p, static_cast<std::size_t>(cellEnd - p));
        if (cellEnd == end) {
            break;
        }
        p = cellEnd + 1;
    }
    // The kDate, kTime, kWeekday and kNote indices must each be below 6 to stay inside cells.
    return RowCells{cells[common::AppointmentRecord::kDate], cells[common::AppointmentRecord::kTime],
                    cells[common::AppointmentRecord::kWeekday], cells[common::AppointmentRecord::kNote]};
}

namespace {

// Lists from this size are worked on in two halves at once.
constexpr std::size_t kZweiHaelftenAb = 200'000;

// Rows from..to of items take the texts of the records (each record's text goes as soon as its row
// holds the copy), in the filler's shared blocks.
void rowsOfRecords(std::vector<common::AppointmentRecord>& records, std::vector<ui::ListItem>& items, std::size_t from,
                   std::size_t to, ui::Color textColor) {
    // Each call, and so each thread in listItemsOf, uses its own block store.
    ui::RowTextBlocks blocks;
    for (std::size_t i = from; i < to; ++i) {
        const std::string text = records[i].takeJoined();
        items[i].setJoined(text, blocks);
        items[i].foreColor = textColor;
    }
}

}  // namespace

std::vector<ui::ListItem> listItemsOf(std::vector<common::AppointmentRecord>&& records, ui::Color textColor) {
    // items is sized up front so both threads write disjoint index ranges and the vector never
    // grows meanwhile.
    std::vector<ui::ListItem> items(records.size());
    if (records.size() < kZweiHaelftenAb) {
        rowsOfRecords(records, items, 0, records.size(), textColor);
    } else {
        // A long list in two halves at once.
        const std::size_t half = records.size() / 2;
        auto second =
            std::async(std::launch::async, [&] { rowsOfRecords(records, items, half, records.size(), textColor); });
        rowsOfRecords(records, items, 0, half, textColor);
        second.get();
    }
    // Records are emptied and their storage released only after both halves are done; the caller's
    // vector is left empty.
    records.clear();
    records.shrink_to_fit();
    return items;
}

namespace {

// The marks of a row with these cells: the icon rules, and whether a yearly row is dated today.
KnownMark markOf(const RowCells& cells, const common::DateTime& now, std::string_view neueingabe) {
    const RowMark mark = markCells(cells, now, neueingabe);
    KnownMark known;
    known.icon = static_cast<std::uint8_t>(mark.icon);
    known.yellowText = mark.yellowText;
    known.upcoming = mark.upcoming;
    // Only a row with the yearly icon checks its date; a date cell that cannot be read leaves
    // birthdayToday false.
    if (mark.icon == kIconYearly) {
        const auto date = readDateCell(cells.date);
        known.birthdayToday = date && *date == now.date;
    }
    return known;
}

}  // namespace

void ListRowFill::add(std::string_view joined) {
    // Text and marks come from the same joined string in the same call, so marks[i] always belongs
    // to rows[i].
    rows.emplace_back().setJoined(joined, blocks_);
    marks.push_back(markOf(rowCells(joined), now_, neueingabe_));
}

std::vector<ui::ListItem> joinedRows(std::vector<ui::ListItem>&& first, std::vector<ui::ListItem>&& second,
                                     std::span<const common::AppointmentRecord> after, ui::Color textColor) {
    std::vector<ui::ListItem> rows;
    rows.reserve(first.size() + second.size() + after.size());
    for (auto* part : {&first, &second}) {
        for (ui::ListItem& row : *part) {
            rows.push_back(std::move(row));
            // Rows moved from first and second get textColor, replacing the colour they had.
            rows.back().foreColor = textColor;
        }
        // Each source list is emptied and its storage freed as soon as its rows have moved, before
        // the next part is handled.
        part->clear();
        part->shrink_to_fit();
    }
    for (const common::AppointmentRecord& record : after) {
        // Rows from after are set without a shared block store, and the records themselves are
        // left unchanged.
        rows.emplace_back().setJoined(record.joined());
        rows.back().foreColor = textColor;
    }
    return rows;
}

namespace {

void markRange(std::span<ui::ListItem> rows, std::size_t from, std::size_t to, const common::DateTime& now,
               std::string_view neueingabe, ui::Color textColor, const std::function<bool()>* every100,
               std::span<const KnownMark> known, const std::atomic<bool>& stop, MarkingResult& result) {
    for (std::size_t i = from; i < to; ++i) {
        // every100 runs at from+100, from+200 and so on, never at the first row. When it returns
        // false, the rest of the range stays unmarked and complete becomes false.
        if (every100 != nullptr && i > from && (i - from) % 100 == 0 && !(*every100)()) {
            result.complete = false;
            return;
        }
        // The worker has no every100 and checks the stop flag only at from, from+4096 and so on.
        // It may therefore mark up to 4095 more rows after the first half has stopped.
        if (every100 == nullptr && (i - from) % 4096 == 0 && stop.load(std::memory_order_relaxed)) {
            result.complete = false;
            return;
        }
        ui::ListItem& row = rows[i];
        // The first known.size() rows take the marks found at load time; every other row is read
        // from its own cells.
        const KnownMark mark = i < known.size() ? known[i] : markOf(rowCells(row), now, neueingabe);
        row.icon = mark.icon;
        row.foreColor = mark.yellowText ? ui::kYellow : textColor;
        result.upcoming += mark.upcoming ? 1 : 0;
        result.birthdayToday = result.birthdayToday || mark.birthdayToday;
    }
}

}  // namespace

MarkingResult markRows(std::span<ui::ListItem> rows, const common::DateTime& now, std::string_view neueingabe,
                       ui::Color textColor, bool parallel, const std::function<bool()>& every100,
                       std::span<const KnownMark> known) {
    MarkingResult result;
    std::atomic<bool> stop{false};
    // An empty function becomes a null pointer, which markRange checks instead of calling it.
    const std::function<bool()>* pump = every100 ? &every100 : nullptr;
    if (!parallel || rows.size() < kZweiHaelftenAb) {
        markRange(rows, 0, rows.size(), now, neueingabe, textColor, pump, known, stop, result);
        return result;
    }
    const std::size_t half = rows.size() / 2;
    MarkingResult second;
    auto worker = std::async(std::launch::async, [&] {
        markRange(rows, half, rows.size(), now, neueingabe, textColor, nullptr, known, stop, second);
    });
    markRange(rows, 0, half, now, neueingabe, textColor, pump, known, stop, result);
    // stop is set only when every100 cut the first half short, so that the worker ends early too.
    // worker.get() is always waited on because the worker writes rows and second by reference.
    if (!result.complete) {
        stop = true;
    }
    worker.get();
    result.upcoming += second.upcoming;
    result.birthdayToday = result.birthdayToday || second.birthdayToday;
    result.complete = result.complete && second.complete;
    return result;
}

}  // namespace zudevav
