#pragma once
// The base of every control of a window model: its name (and index in a control array), its
// place in twips inside its container, visibility, tool tip, tag and the events the windows
// handle. A control registers itself with its form when constructed, so the binder finds every
// control of a form without a list kept by hand.
//
// Events are std::function members (onClick, onMouseMove ...). A window model connects them to
// its own methods in its constructor; the binder (or a test) raises them through click(),
// mouseMove() ... which do nothing when no handler is connected.
#include <functional>
#include <string>

#include "ui/events.h"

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
};

class Control {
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
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool enabled = true;
    std::string toolTipText;
    std::string tag;
    // Whether Tab moves the focus here.
    bool tabStop = true;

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
};

}  // namespace ui
