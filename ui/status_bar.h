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

    // The panels; change them through panel(i) or setPanels so the window sees it.
    const std::vector<StatusPanel>& panels() const { return panels_; }
    void setPanels(std::vector<StatusPanel> panels) {
        panels_ = std::move(panels);
        changed();
    }
    StatusPanel& panel(std::size_t index) {
        changed();
        return panels_.at(index);
    }
    // With simple on, only simpleText is shown.
    Property<bool> simple{this, false};
    Property<std::string> simpleText{this};
    Font font{this};

    std::function<void(std::size_t panel)> onPanelClick;

  private:
    std::vector<StatusPanel> panels_;
};

}  // namespace ui
