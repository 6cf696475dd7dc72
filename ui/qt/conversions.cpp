/*
 * Converts the control model's values to Qt's and Qt's input events back to the model's terms:
 * colours, fonts with fallback families, key codes, the shift-state mask and mouse arguments in
 * twips. Each function stands alone and only converts, except setColors, which writes two roles
 * into a widget's palette.
 */
#include "ui/qt/conversions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ui::qt {

QColor toQColor(ui::Color c) {
    // The colour is first passed through ui::resolveColor, and only the resolved value is split
    // into red, green and blue, so Qt never sees the unresolved form.
    const ui::Color v = ui::resolveColor(c);
    return QColor(ui::redOf(v), ui::greenOf(v), ui::blueOf(v));
}

void setColors(QWidget* w, ui::Color fore, ui::Color back, QPalette::ColorRole foreRole, QPalette::ColorRole backRole) {
    // Works on a copy of the widget's current palette, so every role other than the two given
    // keeps its value.
    QPalette pal = w->palette();
    pal.setColor(foreRole, toQColor(fore));
    pal.setColor(backRole, toQColor(back));
    w->setPalette(pal);
}

QFont toQFont(const ui::Font& f) {
    QFont font(qs(f.name));
    // The system's faces by their metric-compatible stand-ins.
    if (f.name == "MS Sans Serif" || f.name == "Arial" || f.name == "Tahoma" || f.name == "Verdana") {
        // The model's own face name stays first in the list; the other families are used only when
        // that face is not installed.
        font.setFamilies({qs(f.name), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    } else if (f.name == "Times New Roman") {
        font.setFamilies({qs(f.name), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    } else if (f.name == "Courier New") {
        font.setFamilies({qs(f.name), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    }
    // A size of 0 or less falls back to 8.25 points.
    font.setPointSizeF(f.size > 0 ? f.size : 8.25);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikethrough);
    return font;
}

int keyCodeOf(const QKeyEvent& event) {
    const int k = event.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) {
        // Letters map to their uppercase character code whatever the modifiers, so Shift+c and c
        // both give 'C'.
        return 'A' + (k - Qt::Key_A);
    }
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        return '0' + (k - Qt::Key_0);
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) {
        // Function keys keep their offset: F3 is two past Qt::Key_F1 and gives ui::key::F1 + 2.
        return ui::key::F1 + (k - Qt::Key_F1);
    }
    switch (k) {
        case Qt::Key_Backspace:
            return ui::key::Back;
        case Qt::Key_Tab:
        // Backtab (Shift+Tab in Qt) reports as Tab; the Shift shows up in the shift state instead.
        case Qt::Key_Backtab:
            return ui::key::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ui::key::Return;
        case Qt::Key_Shift:
            return ui::key::Shift;
        case Qt::Key_Control:
            return ui::key::Control;
        case Qt::Key_Alt:
            // Alt maps to the model's Menu key code.
            return ui::key::Menu;
        case Qt::Key_Escape:
            return ui::key::Escape;
        case Qt::Key_Space:
            return ui::key::Space;
        case Qt::Key_PageUp:
            return ui::key::PageUp;
        case Qt::Key_PageDown:
            return ui::key::PageDown;
        case Qt::Key_End:
            return ui::key::End;
        case Qt::Key_Home:
            return ui::key::Home;
        case Qt::Key_Left:
            return ui::key::Left;
        case Qt::Key_Up:
            return ui::key::Up;
        case Qt::Key_Right:
            return ui::key::Right;
        case Qt::Key_Down:
            return ui::key::Down;
        case Qt::Key_Insert:
            return ui::key::Insert;
        case Qt::Key_Delete:
            return ui::key::Delete;
        default:
            // Every other key has no code; callers treat 0 as no key event for the model.
            return 0;
    }
}

int shiftStateOf(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) {
        shift |= ui::kShiftMask;
    }
    if (modifiers & Qt::ControlModifier) {
        shift |= ui::kCtrlMask;
    }
    if (modifiers & Qt::AltModifier) {
        shift |= ui::kAltMask;
    }
    return shift;
}

ui::MouseArgs mouseArgsOf(const QMouseEvent& event, bool withButton) {
    ui::MouseArgs args;
    // With withButton (press and release), only the one button that changed is reported, as a
    // single value. Without it (move), every button held at the time goes into a mask, so left and
    // right held gives kLeftButton | kRightButton.
    if (withButton) {
        switch (event.button()) {
            case Qt::LeftButton:
                args.button = ui::kLeftButton;
                break;
            case Qt::RightButton:
                args.button = ui::kRightButton;
                break;
            case Qt::MiddleButton:
                args.button = ui::kMiddleButton;
                break;
            default:
                break;
        }
    } else {
        if (event.buttons() & Qt::LeftButton) {
            args.button |= ui::kLeftButton;
        }
        if (event.buttons() & Qt::RightButton) {
            args.button |= ui::kRightButton;
        }
        if (event.buttons() & Qt::MiddleButton) {
            args.button |= ui::kMiddleButton;
        }
    }
    args.shift = shiftStateOf(event.modifiers());
    // The position is in the widget's pixels and is rounded half away from zero into twips.
    args.x = twips(event.position().x());
    args.y = twips(event.position().y());
    return args;
}

}  // namespace ui::qt
