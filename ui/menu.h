#pragma once
// A pop-up menu: items with caption, check mark, enabled and visible state, a tag and a click
// handler. "-" as caption is a separator. The chosen item's click runs before Form::PopupMenu
// returns (in tests: call choose()).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"

namespace ui {

struct MenuItem {
    std::string name;
    int index = -1;
    std::string caption;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    std::string tag;
    std::function<void()> onClick;
    // The items of its submenu (an item with children opens them instead of being clicked).
    std::vector<MenuItem> children;

    bool isSeparator() const { return caption == "-"; }
};

class Menu : public Control {
  public:
    Menu(Form* form, std::string name, std::string caption = {})
        : Control(form, ControlKind::Menu, std::move(name)), caption(this, std::move(caption)) {
        visible = false;
    }

    Property<std::string> caption;
    std::vector<MenuItem> items;
    // The preselected item of the last pop-up (-1 = none).
    int defaultItem = -1;

    MenuItem& addItem(std::string_view caption, std::function<void()> onClick = {}, std::string_view tag = {});
    // The item with this name (and index), or nullptr.
    MenuItem* item(std::string_view name, int index = -1);
    // Runs the click of the item at position (tests and the binder).
    void choose(std::size_t position);
    // Runs the click of the child at child of the item at position.
    void chooseChild(std::size_t position, std::size_t child);
};

}  // namespace ui
