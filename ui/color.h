#pragma once
// Colours of the controls: the system's &HBBGGRR values (common/color.h), under the window
// layer's names (ui::Color, ui::kYellow, ui::rgb ...).
#include "common/color.h"

namespace ui {

using common::blueOf;
using common::Color;
using common::greenOf;
using common::isSystemColor;
using common::redOf;
using common::resolveColor;
using common::rgb;

using common::kBlack;
using common::kBlue;
using common::kCyan;
using common::kGreen;
using common::kMagenta;
using common::kRed;
using common::kWhite;
using common::kYellow;

using common::kButtonFace;
using common::kButtonText;
using common::kHighlight;
using common::kHighlightText;
using common::kInfoBackground;
using common::kInfoText;
using common::kSystemColorFlag;
using common::kWindowBackground;
using common::kWindowText;

}  // namespace ui
