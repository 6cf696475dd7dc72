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
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    Color borderColor = kWindowText;
    int borderWidth = 1;  // pixels
};

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

class Shape : public Control {
  public:
    Shape(Form* form, std::string name, int index = -1) : Control(form, ControlKind::Shape, std::move(name), index) {}

    ShapeKind shape = ShapeKind::Rectangle;
    Color backColor = kWhite;
    BackStyle backStyle = BackStyle::Transparent;
    Color fillColor = kBlack;
    bool filled = false;  // the fill style "solid"
    Color borderColor = kWindowText;
    int borderWidth = 1;  // pixels
};

}  // namespace ui
