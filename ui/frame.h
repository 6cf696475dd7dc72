#pragma once
// A frame: a rectangle in a colour that holds other controls (their places are relative to it).
#include <string>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"

namespace ui {

class Frame : public Control {
  public:
    Frame(Form* form, std::string name, int index = -1) : Control(form, ControlKind::Frame, std::move(name), index) {}

    Property<std::string> caption{this};
    Property<Color> backColor{this, kButtonFace};
    Property<Color> foreColor{this, kButtonText};
    Font font{this};
    Property<bool> border{this, false};
};

}  // namespace ui
