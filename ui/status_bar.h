#pragma once
// A status bar along the bottom of a window: panels with a text and a width, or one simple text.
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/font.h"
#include "ui/label.h"

namespace ui {

struct StatusPanel {
    std::string text;
    int width = 1440;  // twips; the last panel takes the rest
    Alignment alignment = Alignment::Left;
    std::string picture;
    std::string toolTipText;
};

class StatusBar : public Control {
  public:
    StatusBar(Form* form, std::string name, int index = -1)
        : Control(form, ControlKind::StatusBar, std::move(name), index) {}

    std::vector<StatusPanel> panels;
    // With simple on, only simpleText is shown.
    bool simple = false;
    std::string simpleText;
    Font font;

    std::function<void(std::size_t panel)> onPanelClick;
};

}  // namespace ui
