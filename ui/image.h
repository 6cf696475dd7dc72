#pragma once
// Pictures: the light image control (a picture, stretched or not, that reacts to the pointer)
// and the picture box, which also holds other controls (lines of the analog clock, buttons).
// A picture is named by its file name in the program's pictures ("kalender.svg") or by a full
// path of a file on disk; empty = no picture.
#include <string>

#include "ui/color.h"
#include "ui/control.h"

namespace ui {

class Image : public Control {
  public:
    Image(Form* form, std::string name, int index = -1) : Control(form, ControlKind::Image, std::move(name), index) {}

    Property<std::string> picture{this};
    Property<bool> stretch{this, false};
};

class PictureBox : public Control {
  public:
    PictureBox(Form* form, std::string name, int index = -1)
        : Control(form, ControlKind::PictureBox, std::move(name), index) {}

    Property<std::string> picture{this};
    // The picture fills the box (the system's pictures of the status image and the clock face).
    Property<bool> stretch{this, true};
    Property<Color> backColor{this, kButtonFace};
    Property<bool> border{this, false};

    // The drawing area in twips (the box has no border of its own here).
    int scaleWidth() const { return width; }
    int scaleHeight() const { return height; }
};

}  // namespace ui
