#pragma once
// A label: a caption in a colour and font, opaque or transparent over what lies behind it.
#include <string>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"

namespace ui {

enum class BackStyle { Transparent = 0, Opaque = 1 };
enum class Alignment { Left = 0, Right = 1, Center = 2 };

class Label : public Control {
  public:
    Label(Form* form, std::string name, int index = -1) : Control(form, ControlKind::Label, std::move(name), index) {}

    Property<std::string> caption{this};
    Property<Color> foreColor{this, kButtonText};
    Property<Color> backColor{this, kButtonFace};
    Property<BackStyle> backStyle{this, BackStyle::Opaque};
    Font font{this};
    Property<Alignment> alignment{this, Alignment::Left};
    Property<bool> autoSize{this, false};
    Property<bool> wordWrap{this, false};
    Property<bool> border{this, false};
};

}  // namespace ui
