#pragma once
// Check boxes and command buttons. Setting a check box's value through setValue raises its click
// event, as the system's check boxes do.
#include <string>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"

namespace ui {

class CheckBox : public Control {
  public:
    CheckBox(Form* form, std::string name, int index = -1)
        : Control(form, ControlKind::CheckBox, std::move(name), index) {}

    Property<std::string> caption{this};
    Property<Color> foreColor{this, kButtonText};
    Property<Color> backColor{this, kButtonFace};
    Font font{this};

    // 0 unchecked, 1 checked, 2 grey.
    int value() const { return value_; }
    void setValue(int value) {
        if (value == value_) {
            return;
        }
        value_ = value;
        changed();
        click();
    }

  private:
    int value_ = 0;
};

class CommandButton : public Control {
  public:
    CommandButton(Form* form, std::string name, int index = -1)
        : Control(form, ControlKind::CommandButton, std::move(name), index) {}

    Property<std::string> caption{this};
    Property<std::string> picture{this};
    Property<Color> backColor{this, kButtonFace};
    Font font{this};
    Property<bool> isDefault{this, false};  // Enter presses it
    Property<bool> isCancel{this, false};   // Esc presses it
};

}  // namespace ui
