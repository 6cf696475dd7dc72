#pragma once
// Where the windows of the forms live. A program with a display sets one host (ui/qt's
// WindowHost); tests and the command line have none, and their forms live without windows.
// Forms tell the host what happens to them: loading makes the window (hidden), Show shows it
// (a modal form's Show returns when it is hidden or unloaded), Unload and the end of the form
// object remove it.
namespace ui {

class Form;

class WindowHost {
  public:
    virtual ~WindowHost() = default;
    // The form was loaded: its window is made, still hidden (the load handler may paint it).
    virtual void loaded(Form& form) = 0;
    // The form was shown: its window shows what the form holds now, in front of its owner.
    virtual void shown(Form& form) = 0;
    // A modal form: returns when the form is hidden or unloaded; the owner gets the focus back.
    virtual void runModal(Form& form) = 0;
    // The form was unloaded: its window goes (after the handler that is running).
    virtual void unloaded(Form& form) = 0;
    // The form object ends: its window goes at once.
    virtual void destroyed(Form& form) = 0;
};

// The program's host, nullptr when none.
WindowHost* windowHost();
void setWindowHost(WindowHost* host);

}  // namespace ui
