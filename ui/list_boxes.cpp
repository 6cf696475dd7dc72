/*
 * Implements choosing items in combo and list boxes, a case-ignoring wildcard file filter, the
 * file list box built on it, and the scroll bar's clamped value. setListIndex stores the index,
 * copies the item's text into a combo box, then calls changed() before click(); setText stores the
 * text and looks it up in the list to set listIndex. FileListBox re-reads its folder whenever its
 * path or pattern is set, replacing all items with the matching regular files sorted by
 * lower-cased name.
 */
#include "ui/list_boxes.h"

#include <algorithm>
#include <system_error>

#include "common/case_fold.h"

namespace ui {

void ComboBox::Clear() {
    list.clear();
    listIndex_ = -1;
    // Only a drop-down list loses its text; an editable combo box keeps what was typed.
    if (style == ComboStyle::DropDownList) {
        text_.clear();
    }
    changed();
}

void ComboBox::setListIndex(int index) {
    // An out-of-range index is ignored and raises no click; -1 clears the choice but keeps the
    // text.
    if (index < -1 || index >= list.count()) {
        return;
    }
    listIndex_ = index;
    if (index >= 0) {
        text_ = list.text(index);
    }
    changed();
    click();
}

void ComboBox::setText(std::string_view text) {
    if (text == text_) {
        return;
    }
    text_ = std::string(text);
    listIndex_ = list.indexOf(text_);
    changed();
    if (onChange) {
        onChange();
    }
}

void ListBox::Clear() {
    list.clear();
    listIndex_ = -1;
    selectedItems.clear();
    changed();
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= list.count()) {
        return;
    }
    listIndex_ = index;
    changed();
    click();
}

namespace {

// "*" any run, "?" one character; case ignored; whole name.
bool wildcardMatch(std::string_view name, std::string_view pattern) {
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    // On a mismatch after a '*', the star takes one more character and matching resumes: "a*c" on
    // "abc" fails 'c' against 'b', retries from n=2 and matches.
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest of the name.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace

bool matchesFilePattern(std::string_view fileName, std::string_view patterns) {
    const std::string name = common::toLower(fileName);
    const std::string all = common::toLower(patterns);
    std::size_t start = 0;
    // Using <= visits the empty piece after a trailing ';'; empty pieces never match.
    while (start <= all.size()) {
        std::size_t end = all.find(';', start);
        if (end == std::string::npos) {
            end = all.size();
        }
        std::string_view one(all.data() + start, end - start);
        while (!one.empty() && one.front() == ' ') {
            one.remove_prefix(1);
        }
        // "*.*" also accepts names without a dot.
        if (one == "*.*" || (!one.empty() && wildcardMatch(name, one))) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

void FileListBox::setPath(std::filesystem::path folder) {
    path_ = std::move(folder);
    Refresh();
}

void FileListBox::setPattern(std::string pattern) {
    pattern_ = std::move(pattern);
    Refresh();
}

void FileListBox::Refresh() {
    std::vector<std::string> names;
    std::error_code ec;
    // Iteration stops at the first error, keeping the names read so far.
    for (std::filesystem::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        std::string name = it->path().filename().string();
        if (matchesFilePattern(name, pattern_)) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return common::toLower(a) < common::toLower(b); });
    Clear();
    list.assign(std::move(names));
}

void ScrollBar::setValue(int value) {
    // min and max may be in either order: with min 10 and max 0, 15 becomes 10.
    value = std::clamp(value, std::min(min.get(), max.get()), std::max(min.get(), max.get()));
    if (value == value_) {
        return;
    }
    value_ = value;
    changed();
    if (onChange) {
        onChange();
    }
}

}  // namespace ui
