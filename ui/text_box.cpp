/*
 * Keeps a text box's text and its selection, counted in characters, and turns them into UTF-8 byte
 * offsets only when the selection is read or replaced. Each change of the text calls changed(),
 * and onChange follows when the text differs.
 */
#include "ui/text_box.h"

#include <algorithm>

#include "common/utf8.h"

namespace ui {

void TextBox::setText(std::string_view text) {
    if (text == text_) {
        return;
    }
    text_ = std::string(text);
    selStart = 0;
    selLength = 0;
    changed();
    if (onChange) {
        onChange();
    }
}

// The cursor is set before the comparison, so an edit that leaves the text as it was still moves
// the cursor.
void TextBox::userEdited(std::string_view text, int cursorPosition) {
    selStart = cursorPosition;
    selLength = 0;
    if (text == text_) {
        return;
    }
    text_ = std::string(text);
    changed();
    if (onChange) {
        onChange();
    }
}

int TextBox::cursor() const {
    const int length = static_cast<int>(common::utf8::length(text_));
    return std::clamp(selStart.get(), 0, length);
}

std::string TextBox::selText() const {
    if (selLength <= 0) {
        return {};
    }
    return std::string(
        common::utf8::mid(text_, static_cast<std::size_t>(cursor()) + 1, static_cast<std::size_t>(selLength)));
}

// Builds the new text from the bytes before the cursor, then s, then the bytes after the
// selection; the min keeps a selection that reaches past the end from cutting beyond the text.
// changed() runs even when the text stays the same, onChange only when it differs.
void TextBox::setSelText(std::string_view s) {
    const std::size_t start = common::utf8::byteOffset(text_, static_cast<std::size_t>(cursor()));
    const std::size_t end =
        common::utf8::byteOffset(text_, static_cast<std::size_t>(cursor() + std::max(selLength.get(), 0)));
    std::string next = text_.substr(0, start);
    next += s;
    next += text_.substr(std::min(end, text_.size()));
    const int newCursor = cursor() + static_cast<int>(common::utf8::length(s));
    const bool differs = next != text_;
    text_ = std::move(next);
    selStart = newCursor;
    selLength = 0;
    changed();
    if (differs && onChange) {
        onChange();
    }
}

}  // namespace ui
