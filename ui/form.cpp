/*
 * Implements the form's life cycle and input routing. A program-wide list of loaded forms and one
 * optional window host are kept as globals. Load, Show, Unload and the destructor keep that list
 * current and report to the host. Focus changes run lostFocus and gotFocus. Keys go to the form
 * first when keyPreview is on, then to the target control. Changed controls collect on a list that
 * takeChangedControls hands over and empties.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/menu.h"
#include "ui/window_host.h"

namespace ui {

namespace {
// One host for the whole program; it stays null in tests, and every call to it is guarded.
WindowHost* programHost = nullptr;

// A function-local static, so the list exists before any form is built, whatever the order of
// initialisation.
std::vector<Form*>& loadedList() {
    static std::vector<Form*> forms;
    return forms;
}

void forget(Form* form) {
    auto& forms = loadedList();
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}
}  // namespace

WindowHost* windowHost() {
    return programHost;
}

void setWindowHost(WindowHost* host) {
    programHost = host;
}

Form::Form(std::string name) : name_(std::move(name)) {}

// Forms this one owned lose their owner here, so none keeps a pointer to the destroyed form.
Form::~Form() {
    forget(this);
    for (Form* f : loadedList()) {
        if (f->owner_ == this) {
            f->owner_ = nullptr;
        }
    }
    if (programHost != nullptr) {
        programHost->destroyed(*this);
    }
}

std::vector<Form*> Form::loadedForms() {
    return loadedList();
}

Form* Form::loadedForm(std::string_view name) {
    for (Form* f : loadedList()) {
        if (f->name() == name) {
            return f;
        }
    }
    return nullptr;
}

Control* Form::find(std::string_view name, int index) const {
    for (Control* c : controls_) {
        if (c->name() == name && c->index() == index) {
            return c;
        }
    }
    return nullptr;
}

// Loading twice does nothing; onLoad runs only on the first call.
void Form::Load() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    changed();
    loadedList().push_back(this);
    if (programHost != nullptr) {
        programHost->loaded(*this);
    }
    if (onLoad) {
        onLoad();
    }
}

void Form::Show(int style, Form* ownerForm) {
    // Each Show names the owner anew: a form shown without one has none, even when an earlier
    // Show gave it one.
    owner_ = ownerForm != this ? ownerForm : nullptr;
    modal_ = style == kModal;
    Load();
    // onLoad may have called Unload, in which case nothing is shown.
    if (!loaded_) {
        return;  // the load handler unloaded the form again
    }
    visible = true;
    if (programHost != nullptr) {
        programHost->shown(*this);
    }
    activate();
    // The shown and activate handlers may have hidden or unloaded the form, so the modal loop runs
    // only if it is still loaded and visible.
    if (modal_ && programHost != nullptr && loaded_ && visible) {
        programHost->runModal(*this);
    }
}

// Hiding keeps the form loaded and in the loaded list.
void Form::Hide() {
    visible = false;
    activated_ = false;
}

// Unloading a form that is not loaded only hides it. A nonzero cancel from either handler stops
// here with false, and the form stays loaded and visible.
bool Form::Unload(int mode) {
    if (!loaded_) {
        visible = false;
        return true;
    }
    int cancel = 0;
    if (onQueryUnload) {
        onQueryUnload(cancel, mode);
    }
    if (cancel != 0) {
        return false;
    }
    if (onUnload) {
        onUnload(cancel);
    }
    if (cancel != 0) {
        return false;
    }
    loaded_ = false;
    visible = false;
    activated_ = false;
    changed();
    forget(this);
    if (programHost != nullptr) {
        programHost->unloaded(*this);
    }
    return true;
}

// Activation runs onActivate once until deactivate resets the flag.
void Form::activate() {
    if (activated_ || !loaded_) {
        return;
    }
    activated_ = true;
    if (onActivate) {
        onActivate();
    }
}

void Form::deactivate() {
    if (!activated_) {
        return;
    }
    activated_ = false;
    if (onDeactivate) {
        onDeactivate();
    }
}

void Form::resized(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    if (onResize) {
        onResize();
    }
}

void Form::Refresh() {
    if (host_ != nullptr) {
        host_->repaintNow();
    }
}

bool Form::SavePicture(const std::string& file) {
    return host_ != nullptr && host_->savePicture(file);
}

void Form::PopupMenu(Menu& menu, int defaultItem) {
    lastPopup_ = &menu;
    menu.defaultItem = defaultItem;
    if (host_ != nullptr) {
        host_->popupMenu(menu, defaultItem);
    }
}

// The stamp and revision rise even when the control already has the focus, so the binder gives the
// widget the focus again.
void Form::setActiveControl(Control* control) {
    ++focusStamp_;
    changed();
    focusChangedTo(control);
}

void Form::focusChangedTo(Control* control) {
    if (control == activeControl_) {
        return;
    }
    Control* previous = activeControl_;
    activeControl_ = control;
    if (previous != nullptr) {
        previous->lostFocus();
    }
    // A lost-focus handler may have moved the focus elsewhere: that move stands.
    if (control != nullptr && activeControl_ == control) {
        control->gotFocus();
    }
}

// For example, with keyPreview on, a form handler that sets keyCode to 0 keeps the key from the
// target, and 0 is returned. Without a target, the form's handler runs unless preview already ran
// it.
int Form::keyDownFrom(Control* target, int keyCode, int shift) {
    heldShift_[keyCode] = shift;
    if (keyPreview && onKeyDown) {
        onKeyDown(keyCode, shift);
    }
    if (keyCode != 0 && target != nullptr) {
        target->keyDown(keyCode, shift);
    } else if (keyCode != 0 && !keyPreview && onKeyDown) {
        onKeyDown(keyCode, shift);
    }
    return keyCode;
}

// If Alt (4) was held when H went down and is up when H comes up, the release gets shift 0 | 4 =
// 4. The entry is removed so it does not carry over to a later press.
int Form::keyUpFrom(Control* target, int keyCode, int shift) {
    if (const auto held = heldShift_.find(keyCode); held != heldShift_.end()) {
        shift |= held->second;
        heldShift_.erase(held);
    }
    if (keyPreview && onKeyUp) {
        onKeyUp(keyCode, shift);
    }
    if (keyCode != 0 && target != nullptr) {
        target->keyUp(keyCode, shift);
    } else if (keyCode != 0 && !keyPreview && onKeyUp) {
        onKeyUp(keyCode, shift);
    }
    return keyCode;
}

int Form::keyPressFrom(Control* target, int keyAscii, int shift) {
    // Alt alone returns 0 before any handler runs, while Ctrl+Alt passes through.
    if ((shift & kAltMask) != 0 && (shift & kCtrlMask) == 0) {
        return 0;
    }
    if (keyPreview && onKeyPress) {
        onKeyPress(keyAscii);
    }
    if (keyAscii != 0 && target != nullptr) {
        target->keyPress(keyAscii);
    } else if (keyAscii != 0 && !keyPreview && onKeyPress) {
        onKeyPress(keyAscii);
    }
    return keyAscii;
}

void Form::registerControl(Control& control) {
    // The index is set before the push, so it equals the control's position in controls_.
    control.setFormIndex(controls_.size());
    controls_.push_back(&control);
}

// Swapping empties the form's list, and clearing each flag lets the next change queue the control
// again.
std::vector<Control*> Form::takeChangedControls() {
    std::vector<Control*> changed;
    changed.swap(changedControls_);
    for (Control* c : changed) {
        c->setQueuedAsChanged(false);
    }
    return changed;
}

}  // namespace ui
