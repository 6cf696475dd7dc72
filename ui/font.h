#pragma once
// A control's font as the windows set it: face name, size in points and the style flags.
#include <string>

namespace ui {

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const Font&) const = default;
};

}  // namespace ui
