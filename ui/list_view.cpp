#include "ui/list_view.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "common/case_fold.h"

namespace ui {

std::string_view ListItem::cell(std::size_t index) const {
    const std::string_view joined = text_.view();
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t tab = joined.find('\t', start);
        if (tab == std::string_view::npos) {
            return {};
        }
        start = tab + 1;
    }
    const std::size_t end = joined.find('\t', start);
    return joined.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::size_t ListItem::cellCount() const {
    const std::string_view joined = text_.view();
    return static_cast<std::size_t>(std::count(joined.begin(), joined.end(), '\t')) + 1;
}

void ListItem::setCell(std::size_t index, std::string_view text) {
    std::string clean(text);
    std::replace(clean.begin(), clean.end(), '\t', ' ');
    std::string joined(text_.view());
    const std::size_t have = cellCount();
    if (index >= have) {
        joined.append(index - have + 1, '\t');
        joined += clean;
        text_ = RowText(joined);
        return;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start = joined.find('\t', start) + 1;
    }
    std::size_t end = joined.find('\t', start);
    if (end == std::string::npos) {
        end = joined.size();
    }
    joined.replace(start, end - start, clean);
    text_ = RowText(joined);
}

namespace {

// A row's sort key: its text, 16 of its bytes from the current offset packed as two numbers
// (zeros past the end, which no cell holds), and the row's place.
struct SortKey {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::string_view text;
    std::size_t index = 0;
};

std::uint64_t packed(std::string_view t, std::size_t from) {
    std::uint64_t v = 0;
    for (std::size_t k = 0; k < 8; ++k) {
        v = (v << 8) | (from + k < t.size() ? static_cast<unsigned char>(t[from + k]) : 0u);
    }
    return v;
}

// Sorts by the texts 16 bytes at a time (a most-significant-digit sort): the keys are ordered by
// the packed bytes from offset; each run that ties there and goes on is sorted by its next 16
// bytes. Comparisons are of numbers only, so texts with long common beginnings (many rows with
// the same note) cost no string comparison. Equal texts keep the rows' order (stable).
void sortKeys(std::span<SortKey> keys, std::size_t offset, bool ascending) {
    for (SortKey& k : keys) {
        k.head = packed(k.text, offset);
        k.tail = packed(k.text, offset + 8);
    }
    std::sort(keys.begin(), keys.end(), [ascending](const SortKey& a, const SortKey& b) {
        if (a.head != b.head) {
            return ascending == (a.head < b.head);
        }
        if (a.tail != b.tail) {
            return ascending == (a.tail < b.tail);
        }
        return a.index < b.index;
    });
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t j = i + 1;
        while (j < keys.size() && keys[j].head == keys[i].head && keys[j].tail == keys[i].tail) {
            ++j;
        }
        // A run whose texts go on past these 16 bytes (then all of them do: a shorter text has
        // zeros where the others have bytes) is ordered by what follows.
        if (j - i > 1 && keys[i].text.size() > offset + 16) {
            sortKeys(keys.subspan(i, j - i), offset + 16, ascending);
        }
        i = j;
    }
}

}  // namespace

void ListView::addColumn(std::string_view text, int width, Alignment alignment) {
    columns_.push_back(ColumnHeader{std::string(text), width, alignment});
    ++columnsRevision_;
    changed();
}

void ListView::clearColumns() {
    columns_.clear();
    ++columnsRevision_;
    changed();
}

void ListView::setColumnText(std::size_t column, std::string_view text) {
    if (column < columns_.size() && columns_[column].text != text) {
        columns_[column].text = std::string(text);
        ++columnsRevision_;
        changed();
    }
}

void ListView::setColumnWidth(std::size_t column, int width) {
    if (column < columns_.size() && columns_[column].width != width) {
        columns_[column].width = width;
        ++columnsRevision_;
        changed();
    }
}

ListItem& ListView::editRow(std::size_t index) {
    ++dataRevision_;
    changed();
    return rows_.at(index);
}

ListItem& ListView::addRow(std::string_view text) {
    ListItem& item = rows_.emplace_back(text);
    item.foreColor = foreColor;
    sortPending_ = sorted;
    ++layoutRevision_;
    changed();
    return item;
}

ListItem& ListView::insertRow(std::size_t index, std::string_view text) {
    index = std::min(index, rows_.size());
    ListItem& item = *rows_.emplace(rows_.begin() + static_cast<std::ptrdiff_t>(index), text);
    item.foreColor = foreColor;
    sortPending_ = sorted;
    ++layoutRevision_;
    changed();
    return item;
}

void ListView::removeRow(std::size_t index) {
    if (index < rows_.size()) {
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
        if (selectedItem >= static_cast<long>(rows_.size())) {
            selectedItem = rows_.empty() ? -1 : static_cast<long>(rows_.size()) - 1;
        }
        ++layoutRevision_;
        changed();
    }
}

void ListView::clear() {
    rows_.clear();
    selectedItem = -1;
    sortPending_ = false;
    ++layoutRevision_;
    changed();
}

void ListView::setRows(std::vector<ListItem> rows) {
    rows_ = std::move(rows);
    selectedItem = -1;
    sortPending_ = sorted;
    ++layoutRevision_;
    changed();
}

void ListView::setSelected(std::size_t index, bool selected) {
    if (index < rows_.size() && rows_[index].selected != selected) {
        rows_[index].selected = selected;
        ++dataRevision_;
        changed();
    }
}

void ListView::selectNone() {
    for (auto& r : rows_) {
        r.selected = false;
    }
    ++dataRevision_;
    changed();
}

std::vector<std::size_t> ListView::selectedRows() const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].selected) {
            out.push_back(i);
        }
    }
    return out;
}

void ListView::Sort() {
    sortPending_ = false;
    const std::size_t n = rows_.size();
    // The sort key of each row, lower-cased: a cell without capitals and without non-ASCII bytes
    // is its own lower-case form and is compared where it is; the others are lower-cased once into
    // one buffer. A million rows thus cost no allocation each.
    constexpr std::size_t kInPlace = static_cast<std::size_t>(-1);
    std::vector<std::pair<std::size_t, std::size_t>> lowered(n, {kInPlace, 0});  // offset, length
    std::string buffer;
    std::string one;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view cell = rows_[i].cell(sortKey);
        const bool fold = std::any_of(cell.begin(), cell.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
        });
        if (fold) {
            common::toLowerInto(cell, one);
            lowered[i] = {buffer.size(), one.size()};
            buffer += one;
        }
    }
    std::vector<SortKey> keys(n);
    for (std::size_t i = 0; i < n; ++i) {
        keys[i].text = lowered[i].first == kInPlace
                           ? rows_[i].cell(sortKey)
                           : std::string_view(buffer).substr(lowered[i].first, lowered[i].second);
        keys[i].index = i;
    }
    sortKeys(keys, 0, sortOrder == SortOrder::Ascending);
    std::vector<ListItem> next;
    next.reserve(n);
    long newSelected = -1;
    for (std::size_t i = 0; i < n; ++i) {
        if (static_cast<long>(keys[i].index) == selectedItem) {
            newSelected = static_cast<long>(i);
        }
        next.push_back(std::move(rows_[keys[i].index]));
    }
    rows_ = std::move(next);
    selectedItem = newSelected;
    ++layoutRevision_;
    changed();
}

void ListView::applyPendingSort() {
    if (sortPending_ && sorted) {
        Sort();
    }
    sortPending_ = false;
}

void ListView::EnsureVisible(std::size_t index) {
    ensureVisibleRow_ = static_cast<long>(index);
    ++ensureVisibleStamp_;
    changed();
}

void ListView::selectionFromView(const std::vector<std::pair<std::size_t, std::size_t>>& ranges, long current) {
    for (auto& r : rows_) {
        r.selected = false;
    }
    for (const auto& [first, last] : ranges) {
        for (std::size_t i = first; i <= last && i < rows_.size(); ++i) {
            rows_[i].selected = true;
        }
    }
    selectedItem = current;
}

}  // namespace ui
