#include "ui/list_view.h"

#include <algorithm>

#include "common/case_fold.h"

namespace ui {

std::string_view ListItem::cell(std::size_t index) const {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t tab = joined_.find('\t', start);
        if (tab == std::string::npos) {
            return {};
        }
        start = tab + 1;
    }
    const std::size_t end = joined_.find('\t', start);
    return std::string_view(joined_).substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::size_t ListItem::cellCount() const {
    return static_cast<std::size_t>(std::count(joined_.begin(), joined_.end(), '\t')) + 1;
}

void ListItem::setCell(std::size_t index, std::string_view text) {
    std::string clean(text);
    std::replace(clean.begin(), clean.end(), '\t', ' ');
    const std::size_t have = cellCount();
    if (index >= have) {
        joined_.append(index - have + 1, '\t');
        joined_ += clean;
        return;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start = joined_.find('\t', start) + 1;
    }
    std::size_t end = joined_.find('\t', start);
    if (end == std::string::npos) {
        end = joined_.size();
    }
    joined_.replace(start, end - start, clean);
}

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
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        keys.emplace_back(common::toLower(rows_[i].cell(sortKey)), i);
    }
    if (sortOrder == SortOrder::Ascending) {
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    } else {
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    }
    std::vector<ListItem> next;
    next.reserve(rows_.size());
    long newSelected = -1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (static_cast<long>(keys[i].second) == selectedItem) {
            newSelected = static_cast<long>(i);
        }
        next.push_back(std::move(rows_[keys[i].second]));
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
