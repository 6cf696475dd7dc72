#include "ui/rich_text_box.h"

#include <algorithm>

#include "common/utf8.h"

namespace ui {

void RichTextBox::setText(std::string_view text) {
    runs_.clear();
    ++revision_;
    changed();
    if (text == text_) {
        return;
    }
    text_ = std::string(text);
    selStart = 0;
    selLength = 0;
    if (onChange) {
        onChange();
    }
}

void RichTextBox::userEdited(std::string_view text, int cursor) {
    selStart = cursor;
    selLength = 0;
    if (text == text_) {
        return;
    }
    text_ = std::string(text);
    runs_.clear();
    if (onChange) {
        onChange();
    }
}

std::string RichTextBox::selText() const {
    if (selLength <= 0 || selStart < 0) {
        return {};
    }
    return std::string(
        common::utf8::mid(text_, static_cast<std::size_t>(selStart) + 1, static_cast<std::size_t>(selLength)));
}

void RichTextBox::setSelText(std::string_view s) {
    const int length = static_cast<int>(common::utf8::length(text_));
    const int start = std::clamp(selStart.get(), 0, length);
    const int end = std::clamp(start + std::max(selLength.get(), 0), 0, length);
    const std::size_t b0 = common::utf8::byteOffset(text_, static_cast<std::size_t>(start));
    const std::size_t b1 = common::utf8::byteOffset(text_, static_cast<std::size_t>(end));
    text_.replace(b0, b1 - b0, s);
    selStart = start + static_cast<int>(common::utf8::length(s));
    selLength = 0;
    runs_.clear();
    ++revision_;
    changed();
    if (onChange) {
        onChange();
    }
}

TextRun& RichTextBox::runForSelection() {
    for (auto& r : runs_) {
        if (r.start == selStart && r.length == selLength) {
            return r;
        }
    }
    TextRun run;
    run.start = selStart;
    run.length = selLength;
    run.color = foreColor;
    return runs_.emplace_back(run);
}

void RichTextBox::setSelColor(Color color) {
    selColor_ = color;
    if (selLength > 0) {
        runForSelection().color = color;
        ++revision_;
        changed();
    }
}

void RichTextBox::setSelBold(bool bold) {
    if (selLength > 0) {
        runForSelection().bold = bold;
        ++revision_;
        changed();
    }
}

void RichTextBox::setSelFontSize(double size) {
    if (selLength > 0) {
        runForSelection().fontSize = size;
        ++revision_;
        changed();
    }
}

void RichTextBox::clearRuns() {
    runs_.clear();
    ++revision_;
    changed();
}

}  // namespace ui
