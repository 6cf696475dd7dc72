#pragma once
// The item list of combo and list boxes: texts with an optional number each (item data). A sorted
// list keeps its items in case-insensitive order; items added while sorted take their place the
// next time the list is read, so filling a sorted list with many items stays fast.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/property.h"

namespace ui {

class StringList {
  public:
    // owner: the control the list belongs to (told of every change), none for a list of its own.
    explicit StringList(Changeable* owner = nullptr) : owner_(owner) {}

    struct Item {
        std::string text;
        long itemData = 0;
    };

    bool sorted() const { return sorted_; }
    void setSorted(bool sorted);

    // Adds an item at index (the end when index < 0 or the list is sorted).
    void add(std::string_view text, int index = -1);
    void remove(int index);
    void clear();
    void assign(std::vector<std::string> texts);

    int count() const { return static_cast<int>(items_.size()); }
    // The item's text; empty when the index is out of range.
    const std::string& text(int index) const;
    long itemData(int index) const;
    void setItemData(int index, long data);
    // The index of the first item with exactly this text, -1 when none.
    int indexOf(std::string_view text) const;
    const std::vector<Item>& items() const;

    // Increases with every change of the items (the binder reloads the list when it changed).
    unsigned long revision() const { return revision_; }

  private:
    void sortIfPending() const;
    void changed();

    mutable std::vector<Item> items_;
    mutable bool sortPending_ = false;
    bool sorted_ = false;
    unsigned long revision_ = 0;
    Changeable* owner_;
};

}  // namespace ui
