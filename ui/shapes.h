#pragma once
// The drawn controls: a line between two points and a shape (rectangle, oval, circle ...).
// Both are placed in twips inside their container and take no input.
#include <string>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/label.h"

namespace ui {

class Line : public Control {
  public:
    Line(Form* form, std::string name, int index = -1) : Control(form, ControlKind::Line, std::move(name), index) {}

    // End points in twips relative to the container.
    Property<double> x1{this, 0};
    Property<double> y1{this, 0};
    Property<double> x2{this, 0};
    Property<double> y2{this, 0};
    Property<Color> borderColor{this, kWindowText};
    Property<int> borderWidth{this, 1};  // pixels
};

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

class Shape : public Control {
  public:
    Shape(Form* form, std::string name, int index = -1) : Control(form, ControlKind::Shape, std::move(name), index) {}

    Property<ShapeKind> shape{this, ShapeKind::Rectangle};
    Property<Color> backColor{this, kWhite};
    Property<BackStyle> backStyle{this, BackStyle::Transparent};
    Property<Color> fillColor{this, kBlack};
    Property<bool> filled{this, false};  // the fill style "solid"
    Property<Color> borderColor{this, kWindowText};
    Property<int> borderWidth{this, 1};  // pixels
};

}  // namespace ui
