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

    std::string caption;
    Color foreColor = kButtonText;
    Color backColor = kButtonFace;
    Font font;

    // 0 unchecked, 1 checked, 2 grey.
    int value() const { return value_; }
    void setValue(int value) {
        if (value == value_) {
            return;
        }
        value_ = value;
        click();
    }

  private:
    int value_ = 0;
};

class CommandButton : public Control {
  public:
    CommandButton(Form* form, std::string name, int index = -1)
        : Control(form, ControlKind::CommandButton, std::move(name), index) {}

    std::string caption;
    std::string picture;
    Color backColor = kButtonFace;
    Font font;
    bool isDefault = false;  // Enter presses it
    bool isCancel = false;   // Esc presses it
};

}  // namespace ui
