/*
 * Keeps the items of a combo or list box with lazy sorting: add and assign only append and set
 * sortPending_, and text, itemData, setItemData, indexOf, items and remove first run
 * sortIfPending, so their indexes refer to the sorted order. Each change goes through changed(),
 * which bumps the revision and tells the owner.
 */
#include "ui/string_list.h"

#include <algorithm>

#include "common/case_fold.h"

namespace ui {

namespace {
// text() returns a reference, so an out-of-range index needs a string that outlives the call.
const std::string kEmpty;
}

// Turning sorting off drops a pending sort, so the items keep the order they have now.
void StringList::setSorted(bool sorted) {
    sorted_ = sorted;
    sortPending_ = sorted;
    changed();
}

void StringList::add(std::string_view text, int index) {
    if (sorted_ || index < 0 || index >= count()) {
        items_.push_back(Item{std::string(text), 0});
        sortPending_ = sorted_;
    } else {
        items_.insert(items_.begin() + index, Item{std::string(text), 0});
    }
    changed();
}

void StringList::remove(int index) {
    // Sort first so that index means the position the caller has read.
    sortIfPending();
    if (index >= 0 && index < count()) {
        items_.erase(items_.begin() + index);
        changed();
    }
}

void StringList::clear() {
    items_.clear();
    sortPending_ = false;
    changed();
}

void StringList::assign(std::vector<std::string> texts) {
    items_.clear();
    items_.reserve(texts.size());
    for (auto& t : texts) {
        items_.push_back(Item{std::move(t), 0});
    }
    sortPending_ = sorted_;
    changed();
}

void StringList::changed() {
    ++revision_;
    if (owner_ != nullptr) {
        owner_->changed();
    }
}

const std::string& StringList::text(int index) const {
    sortIfPending();
    if (index < 0 || index >= count()) {
        return kEmpty;
    }
    return items_[static_cast<std::size_t>(index)].text;
}

long StringList::itemData(int index) const {
    sortIfPending();
    if (index < 0 || index >= count()) {
        return 0;
    }
    return items_[static_cast<std::size_t>(index)].itemData;
}

void StringList::setItemData(int index, long data) {
    sortIfPending();
    if (index >= 0 && index < count()) {
        items_[static_cast<std::size_t>(index)].itemData = data;
    }
}

int StringList::indexOf(std::string_view text) const {
    sortIfPending();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].text == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const std::vector<StringList::Item>& StringList::items() const {
    sortIfPending();
    return items_;
}

// Sorts on lower-cased copies of the texts, and stable_sort keeps items that differ only in case
// in the order they were added. Example: b, A, a gives the keys b, a, a and the order A, a, b. The
// items are moved, not copied, into the new vector.
void StringList::sortIfPending() const {
    if (!sortPending_) {
        return;
    }
    sortPending_ = false;
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        keys.emplace_back(common::toLower(items_[i].text), i);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Item> sortedItems;
    sortedItems.reserve(items_.size());
    for (const auto& k : keys) {
        sortedItems.push_back(std::move(items_[k.second]));
    }
    items_ = std::move(sortedItems);
}

}  // namespace ui
