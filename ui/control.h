#pragma once
// The base of every control of a window model: its name (and index in a control array), its
// place in twips inside its container, visibility, tool tip, tag and the events the windows
// handle. A control registers itself with its form when constructed, so the binder finds every
// control of a form without a list kept by hand.
//
// Events are std::function members (onClick, onMouseMove ...). A window model connects them to
// its own methods in its constructor; the binder (or a test) raises them through click(),
// mouseMove() ... which do nothing when no handler is connected.
//
// Properties (ui/property.h) tell the control when they change; the control then counts up its
// revision and puts itself on its form's list of changed controls, which the binder works off
// after each handler: an event costs what it changed.
#include <functional>
#include <string>

#include "ui/events.h"
#include "ui/property.h"

namespace ui {

class Form;

enum class ControlKind {
    Label,
    TextBox,
    Image,
    PictureBox,
    Frame,
    Line,
    Shape,
    CheckBox,
    CommandButton,
    ComboBox,
    ListBox,
    FileListBox,
    ScrollBar,
    ListView,
    StatusBar,
    RichTextBox,
    Timer,
    Menu,
    ImageList,
    Viewer,
    // A control whose widget a program brings along (registerAdapterFactory), e.g. a rich-text note.
    RichDocument,
};

class Control : public Changeable {
  public:
    // index: the element number within a control array, -1 for a single control.
    Control(Form* form, ControlKind kind, std::string name, int index = -1);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    Form& form() const { return *form_; }

    // Place and size in twips, relative to the container (or the form).
    Property<int> left{this, 0};
    Property<int> top{this, 0};
    Property<int> width{this, 0};
    Property<int> height{this, 0};
    Property<bool> visible{this, true};
    Property<bool> enabled{this, true};
    Property<std::string> toolTipText{this};
    Property<std::string> tag{this};
    // Whether Tab moves the focus here.
    Property<bool> tabStop{this, true};

    // Counts every change of a property (and of the contents of lists and texts).
    unsigned long revision() const { return revision_; }
    // A property changed: counted, and the control goes on its form's list of changed controls.
    void changed() override;
    // The form's list of changed controls: whether this one is on it (the form clears it).
    bool queuedAsChanged() const { return queued_; }
    void setQueuedAsChanged(bool queued) { queued_ = queued; }
    // The place in the form's list of controls (the order of construction).
    std::size_t formIndex() const { return formIndex_; }
    void setFormIndex(std::size_t index) { formIndex_ = index; }

    void Move(int newLeft, int newTop);
    void Move(int newLeft, int newTop, int newWidth, int newHeight);
    int right() const { return left + width; }
    int bottom() const { return top + height; }

    // The frame or picture box that holds this control; nullptr = the form itself.
    Control* container() const { return container_; }
    void setContainer(Control& frameOrPicture);

    // The focus moves here (the binder gives the widget the focus after the handler).
    void SetFocus();
    bool hasFocus() const;

    // 0 brings the control in front of its siblings, 1 sends it behind them.
    void ZOrder(int position = 0);
    // Increases with every ZOrder call of the form; the binder restacks in this order.
    unsigned long zOrderStamp() const { return zOrderStamp_; }
    int zOrderPosition() const { return zOrderPosition_; }

    // Visible here and in every container up to the form.
    bool visibleOnForm() const;

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(const MouseArgs&)> onMouseDown;
    std::function<void(const MouseArgs&)> onMouseMove;
    std::function<void(const MouseArgs&)> onMouseUp;
    // A handler may set keyCode to 0 to swallow the key.
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    // Raising the events (binder and tests).
    void click();
    void dblClick();
    void mouseDown(const MouseArgs& args);
    void mouseMove(const MouseArgs& args);
    void mouseUp(const MouseArgs& args);
    void keyDown(int& keyCode, int shift);
    void keyUp(int& keyCode, int shift);
    void keyPress(int& keyAscii);
    void gotFocus();
    void lostFocus();

  private:
    Form* form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    unsigned long zOrderStamp_ = 0;
    int zOrderPosition_ = 0;
    unsigned long revision_ = 0;
    bool queued_ = false;
    std::size_t formIndex_ = 0;
};

}  // namespace ui
