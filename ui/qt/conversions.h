#pragma once
// Conversions between the control model's values and Qt's: twips and pixels, colours, fonts,
// key codes and the shift state.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string>

#include "ui/color.h"
#include "ui/events.h"
#include "ui/font.h"

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace ui::qt {

inline int px(double twips) {
    return static_cast<int>(twips >= 0 ? twips / kTwipsPerPixel + 0.5 : twips / kTwipsPerPixel - 0.5);
}
inline int twips(double pixels) {
    return static_cast<int>(pixels * kTwipsPerPixel + (pixels >= 0 ? 0.5 : -0.5));
}

inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QColor toQColor(ui::Color c);
QFont toQFont(const ui::Font& f);

// The widget's text and background colours, in the palette roles it paints them with (text
// boxes and lists: Text and Base; labels and frames: WindowText and Window).
void setColors(QWidget* w, ui::Color fore, ui::Color back, QPalette::ColorRole foreRole = QPalette::Text,
               QPalette::ColorRole backRole = QPalette::Base);

// The system's key code of a Qt key (0 when it has none) and the shift state (Shift 1, Ctrl 2, Alt 4).
int keyCodeOf(const QKeyEvent& event);
int shiftStateOf(Qt::KeyboardModifiers modifiers);
// Mouse event arguments in twips relative to the widget.
ui::MouseArgs mouseArgsOf(const QMouseEvent& event, bool withButton);

}  // namespace ui::qt
