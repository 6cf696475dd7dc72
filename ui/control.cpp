/*
 * Implements the base control. It registers with its form at construction, queues itself on the
 * form's list of changed controls when a property changes, and raises its events only when
 * handlers are connected. Focus and z-order calls go through the form, which holds the active
 * control and the z-order counter.
 */
#include "ui/control.h"

#include <stdexcept>

#include "ui/form.h"

namespace ui {

Control::Control(Form* form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
    // The form stores the control's position in its list, so formIndex follows the order of
    // construction.
    form_->registerControl(*this);
}

void Control::changed() {
    ++revision_;
    // The control is queued once until the form's takeChangedControls clears the flag, while
    // revision_ still counts every change.
    if (!queued_) {
        queued_ = true;
        form_->controlChanged(*this);
    }
}

void Control::Move(int newLeft, int newTop) {
    left = newLeft;
    top = newTop;
}

void Control::Move(int newLeft, int newTop, int newWidth, int newHeight) {
    left = newLeft;
    top = newTop;
    // A negative size is stored as 0; the position is taken as given.
    width = newWidth < 0 ? 0 : newWidth;
    height = newHeight < 0 ? 0 : newHeight;
}

void Control::setContainer(Control& frameOrPicture) {
    // Any other kind throws std::logic_error, and the container stays unchanged.
    if (frameOrPicture.kind() != ControlKind::Frame && frameOrPicture.kind() != ControlKind::PictureBox) {
        throw std::logic_error("only frames and picture boxes hold controls: " + frameOrPicture.name());
    }
    container_ = &frameOrPicture;
}

void Control::SetFocus() {
    form_->setActiveControl(this);
}

bool Control::hasFocus() const {
    return form_->activeControl() == this;
}

void Control::ZOrder(int position) {
    // Any nonzero position is taken as 1, behind the siblings.
    zOrderPosition_ = position == 0 ? 0 : 1;
    // The stamp comes from the form's counter, so later calls carry higher stamps and the binder
    // can restack in call order.
    zOrderStamp_ = form_->nextZOrderStamp();
    changed();
}

bool Control::visibleOnForm() const {
    // The walk follows the container chain up to the form; any hidden container hides this
    // control.
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->visible) {
            return false;
        }
    }
    return true;
}

// Each raiser does nothing when no handler is connected.
void Control::click() {
    if (onClick) {
        onClick();
    }
}
void Control::dblClick() {
    if (onDblClick) {
        onDblClick();
    }
}
void Control::mouseDown(const MouseArgs& args) {
    if (onMouseDown) {
        onMouseDown(args);
    }
}
void Control::mouseMove(const MouseArgs& args) {
    if (onMouseMove) {
        onMouseMove(args);
    }
}
void Control::mouseUp(const MouseArgs& args) {
    if (onMouseUp) {
        onMouseUp(args);
    }
}
void Control::keyDown(int& keyCode, int shift) {
    if (onKeyDown) {
        onKeyDown(keyCode, shift);
    }
}
void Control::keyUp(int& keyCode, int shift) {
    if (onKeyUp) {
        onKeyUp(keyCode, shift);
    }
}
void Control::keyPress(int& keyAscii) {
    if (onKeyPress) {
        onKeyPress(keyAscii);
    }
}
void Control::gotFocus() {
    if (onGotFocus) {
        onGotFocus();
    }
}
void Control::lostFocus() {
    if (onLostFocus) {
        onLostFocus();
    }
}

}  // namespace ui
