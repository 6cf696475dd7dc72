#pragma once
// A font as the system names it: face name, size in points and the style flags. The font
// dialog takes and gives it; a control's font (ui/font.h) converts to and from it.
#include <string>

namespace common {

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const Font&) const = default;
};

}  // namespace common
