#pragma once
// A control's font: face name, size in points and the style flags, each a property of the control
// (setting one marks the control changed). It converts to and from the plain common::Font that
// the font dialog uses.
#include <string>

#include "common/font.h"
#include "ui/property.h"

namespace ui {

struct Font {
    // A font of its own (a copy, a value kept for later).
    Font() : Font(nullptr) {}
    // The font of a control: its changes are the control's.
    explicit Font(Changeable* owner)
        : name(owner, "MS Sans Serif"),
          size(owner, 8.25),
          bold(owner, false),
          italic(owner, false),
          underline(owner, false),
          strikethrough(owner, false) {}
    Font(const Font&) = default;
    Font& operator=(const Font&) = default;
    Font& operator=(const common::Font& f) {
        name = f.name;
        size = f.size;
        bold = f.bold;
        italic = f.italic;
        underline = f.underline;
        strikethrough = f.strikethrough;
        return *this;
    }
    operator common::Font() const { return common::Font{name, size, bold, italic, underline, strikethrough}; }

    Property<std::string> name;
    Property<double> size;  // points
    Property<bool> bold;
    Property<bool> italic;
    Property<bool> underline;
    Property<bool> strikethrough;

    bool operator==(const Font& o) const {
        return name == o.name && size == o.size && bold == o.bold && italic == o.italic && underline == o.underline &&
               strikethrough == o.strikethrough;
    }
};

}  // namespace ui
