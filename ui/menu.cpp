/*
 * Holds a menu's items in order and runs their click handlers by position, skipping positions out
 * of range, missing handlers and disabled items.
 */
#include "ui/menu.h"

namespace ui {

MenuItem& Menu::addItem(std::string_view caption, std::function<void()> onClick, std::string_view tag) {
    MenuItem& it = items.emplace_back();
    it.caption = std::string(caption);
    it.onClick = std::move(onClick);
    it.tag = std::string(tag);
    // The index is the item's position when it was added: the first item gets 0, the third gets 2.
    it.index = static_cast<int>(items.size()) - 1;
    return it;
}

MenuItem* Menu::item(std::string_view name, int index) {
    for (auto& it : items) {
        // A negative index matches any index, so the first item with that name is returned.
        if (it.name == name && (index < 0 || it.index == index)) {
            return &it;
        }
    }
    return nullptr;
}

void Menu::choose(std::size_t position) {
    if (position >= items.size()) {
        return;
    }
    // The handler may rebuild the menu; keep the function alive while it runs.
    const std::function<void()> handler = items[position].onClick;
    if (handler && items[position].enabled) {
        handler();
    }
}

void Menu::chooseChild(std::size_t position, std::size_t child) {
    if (position >= items.size() || child >= items[position].children.size()) {
        return;
    }
    const MenuItem& it = items[position].children[child];
    const std::function<void()> handler = it.onClick;
    // A child runs only when both it and its parent item are enabled.
    if (handler && it.enabled && items[position].enabled) {
        handler();
    }
}

}  // namespace ui
