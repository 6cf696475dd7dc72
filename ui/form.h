#pragma once
// A window of the system as a presentation model: caption, place and size in twips, state and
// the form-level events, plus the list of its controls. Window models derive from Form and own
// their controls as members named like the system names them:
//
//   class Splash : public ui::Form {
//   public:
//       Splash() : ui::Form("frmSplash") { lblDatum.onClick = [this] { Unload(); }; }
//       ui::Label lblDatum{this, "lblDatum"};
//   };
//
// Nothing here needs a display: tests drive a form through its methods and events and read its
// controls; the binder (ui/qt) shows it.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/events.h"
#include "ui/property.h"

namespace ui {

class Menu;

// Why a form is asked to close (the system's unload modes).
constexpr int kUnloadFromControlMenu = 0;  // the close box
constexpr int kUnloadFromCode = 1;
constexpr int kUnloadAppWindows = 2;  // the session ends
constexpr int kUnloadTaskManager = 3;

// How a form is shown: modeless (the other windows go on) or modal (Show returns when it closes).
constexpr int kModeless = 0;
constexpr int kModal = 1;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// What a form needs from the window that shows it; set by the binder, absent in tests.
class FormHostLink {
  public:
    virtual ~FormHostLink() = default;
    // Shows the menu at the pointer; runs the chosen item's click before returning.
    virtual void popupMenu(Menu& menu, int defaultItem) = 0;
    // Paints the window at once (before a long step).
    virtual void repaintNow() = 0;
    // Saves a picture of the window as it is on the screen into the file (its type by its
    // extension); false when that failed.
    virtual bool savePicture(const std::string& file) = 0;
};

class Form : public Changeable {
  public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }

    Property<std::string> caption{this};
    Property<int> left{this, 0};
    Property<int> top{this, 0};
    Property<int> width{this, 9600};   // inner width in twips (the scale width)
    Property<int> height{this, 7200};  // inner height in twips (the scale height)
    Property<bool> visible{this, false};
    Property<WindowState> windowState{this, WindowState::Normal};
    // The form sees every key before the control that has the focus.
    Property<bool> keyPreview{this, false};
    Property<std::string> tag{this};
    Property<Color> backColor{this, kButtonFace};
    // Without border and title bar (splash windows).
    Property<bool> borderless{this, false};
    Property<bool> showInTaskbar{this, true};
    // Centred on the screen when first shown.
    Property<bool> centered{this, false};
    Property<bool> topMost{this, false};
    Property<int> opacity{this, 255};  // 255 = opaque
    Property<int> mousePointer{this, kDefaultPointer};
    // Picture name of the window icon.
    Property<std::string> icon{this};

    // The screen size in twips (the binder sets the real one).
    int screenWidth = 1920 * kTwipsPerPixel;
    int screenHeight = 1080 * kTwipsPerPixel;

    // Counts every change of the form's own properties (its window, not its controls).
    unsigned long revision() const { return revision_; }
    void changed() override { ++revision_; }
    // The controls whose properties changed since the last call, each once, in the order they
    // changed (the binder brings these, and only these, to the screen).
    std::vector<Control*> takeChangedControls();
    // Used by Control.
    void controlChanged(Control& control) { changedControls_.push_back(&control); }

    int scaleWidth() const { return width; }
    int scaleHeight() const { return height; }

    // Every control of the form in the order they were constructed (later ones lie on top).
    const std::vector<Control*>& controls() const { return controls_; }
    // The control with this name (and index for a control array), or nullptr.
    Control* find(std::string_view name, int index = -1) const;

    // Lifetime. Load runs onLoad once; Show loads, makes the form visible and activates it;
    // Unload asks onQueryUnload and onUnload and, unless one cancels, unloads and hides it.
    // With a window host (ui/window_host.h) this is all a window needs to appear: Show makes its
    // window (or reuses it), Unload removes it. A modal form's Show returns when the form is
    // hidden or unloaded (without a host at once: tests go on driving the form). The owner's
    // window stays behind it and gets the focus back when it closes.
    bool loaded() const { return loaded_; }
    void Load();
    void Show(int style = kModeless, Form* owner = nullptr);
    void Hide();
    bool Unload(int mode = kUnloadFromCode);
    bool modal() const { return modal_; }
    Form* owner() const { return owner_; }
    // Every loaded form of the program, in the order they were loaded (the system's Forms).
    static std::vector<Form*> loadedForms();
    // The loaded form of this name, nullptr when none is loaded.
    static Form* loadedForm(std::string_view name);
    // The binder and tests: the window gained or lost activation.
    void activate();
    void deactivate();
    // The binder: the window's inner size changed (runs onResize).
    void resized(int newWidth, int newHeight);

    // Brings the window in front of others (the binder raises it after the handler).
    void BringToFront() {
        ++foregroundStamp_;
        changed();
    }
    unsigned long foregroundStamp() const { return foregroundStamp_; }
    // Paints the window at once.
    void Refresh();
    // A picture of the window into the file; false without a window or when it was not written.
    bool SavePicture(const std::string& file);
    // Shows a pop-up menu; defaultItem is the index of the preselected (bold) item, -1 none.
    void PopupMenu(Menu& menu, int defaultItem = -1);
    // The last menu popped up without a host (tests).
    Menu* lastPopupMenu() const { return lastPopup_; }

    // The control with the focus (nullptr: the form itself or none).
    Control* activeControl() const { return activeControl_; }
    // The focus moves here from code (SetFocus): the control that had it loses it, this one
    // gets it (their focus events run), and the binder gives the widget the focus afterwards.
    void setActiveControl(Control* control);
    unsigned long focusStamp() const { return focusStamp_; }
    // The binder reports a focus change made by the user (a click, Tab): the same events run,
    // the widgets are left as they are.
    void focusChangedTo(Control* control);

    void setHostLink(FormHostLink* link) { host_ = link; }
    FormHostLink* hostLink() const { return host_; }

    std::function<void()> onLoad;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void()> onResize;
    std::function<void(int& cancel, int unloadMode)> onQueryUnload;
    std::function<void(int& cancel)> onUnload;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(const MouseArgs&)> onMouseDown;
    std::function<void(const MouseArgs&)> onMouseMove;
    std::function<void(const MouseArgs&)> onMouseUp;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    // A handler of this window failed (the host caught it); what says why. A window with its own
    // error message shows it here; without a handler the host tells the user.
    std::function<void(const std::string& what)> onError;

    // A key as the window receives it: the form first when keyPreview is on, then the control
    // with the focus (unless the form set the key code to 0). Returns the remaining key code.
    // A key's release carries the shift state it was pressed with as well: Alt+H is Alt+H even
    // when Alt comes up a moment before the H.
    int keyDownFrom(Control* target, int keyCode, int shift);
    int keyUpFrom(Control* target, int keyCode, int shift);
    // The character a key press types, the same way (keyAscii is its code). Returns the character
    // that remains to be typed, 0 when a handler swallowed it. A key held with Alt (without Ctrl,
    // which with Alt is the AltGr of other keyboards) types nothing: it is a menu key.
    int keyPressFrom(Control* target, int keyAscii, int shift);

    void registerControl(Control& control);
    unsigned long nextZOrderStamp() { return ++zOrderCounter_; }

  private:
    std::string name_;
    std::vector<Control*> controls_;
    bool loaded_ = false;
    bool activated_ = false;
    bool modal_ = false;
    Form* owner_ = nullptr;
    Control* activeControl_ = nullptr;
    unsigned long focusStamp_ = 0;
    unsigned long foregroundStamp_ = 0;
    unsigned long zOrderCounter_ = 0;
    unsigned long revision_ = 0;
    std::vector<Control*> changedControls_;
    Menu* lastPopup_ = nullptr;
    FormHostLink* host_ = nullptr;
    // The shift state of each key held down, by key code.
    std::map<int, int> heldShift_;
};

}  // namespace ui
