#pragma once
// Shows a window model as a real Qt window: creates one adapter (and widget) per control, places
// everything from the model's twips, copies changed properties to the widgets after every handler
// it runs, and turns window events (keys with key preview, close, resize, activation, timers,
// menus) into the model's events.
//
//   Zudevav w(services);
//   ui::qt::FormBinder binder(w);
//   w.Show();
//   binder.sync();
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/form.h"

namespace ui::qt {

class Adapter;
class FormBinder;

// A handler of a window that fails (throws) is caught where the event entered the window. Tests
// install a hook that fails the test; without one the form's onError reports it (a window with
// its own error message), else a message box tells the user once per distinct failure. form is
// nullptr for model code that a platform service called back.
using FailureHook = std::function<void(ui::Form* form, const std::string& what)>;
// Installs the hook (empty: none) and returns the one before.
FailureHook setFailureHook(FailureHook hook);

// The top-level window of a form.
class FormWindow : public QWidget {
  public:
    explicit FormWindow(FormBinder& binder);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    FormBinder& binder_;
};

class FormBinder : public QObject, public ui::FormHostLink {
  public:
    explicit FormBinder(ui::Form& form);
    ~FormBinder() override;
    FormBinder(const FormBinder&) = delete;
    FormBinder& operator=(const FormBinder&) = delete;

    ui::Form& form() const { return form_; }
    QWidget* window() const { return window_; }
    // The widget of a control (nullptr for timers, menus, image lists).
    QWidget* widgetOf(const ui::Control& control) const;

    // Copies every change of the model to the window and its widgets.
    void sync();
    // Syncs every live binder (before pending events run inside a long handler).
    static void syncAll();

    // Runs a model handler: a failure inside it is caught and reported (the window goes on, as
    // the system's handlers skip a failing step), then the model is synced.
    void run(const std::function<void()>& handler);
    bool inHandler() const { return depth_ > 0; }

    // Runs once when the form has been unloaded (its window is closed by then).
    std::function<void()> onUnloaded;

    // The window host: the owner's window (nullptr: none) stays behind this one; a modal window
    // blocks input to the others.
    void setOwner(FormBinder* owner);
    void setModal(bool modal);
    // The window host: the form object is ending; nothing of it is touched any more.
    void formEnding() { formEnding_ = true; }
    bool formAlive() const { return !formEnding_; }
    // Activates the window and gives the focus to the form's active control.
    void takeFocus();
    // Runs model code that no event of a window started (a platform callback): a failure is
    // reported, then every window is synced.
    static void runOutside(const std::function<void()>& code);

    // ui::FormHostLink
    void popupMenu(ui::Menu& menu, int defaultItem) override;
    void repaintNow() override;
    bool savePicture(const std::string& file) override;

    // Used by FormWindow.
    void windowClosing(QCloseEvent* event);
    void windowResized();
    void windowStateChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ui::Control* controlOf(QObject* receiver) const;
    void syncWindow();
    void reportFailure(const std::string& what);
    void focusMovedTo(QWidget* widget);

    ui::Form& form_;
    FormWindow* window_;
    std::vector<std::unique_ptr<Adapter>> adapters_;
    int depth_ = 0;
    bool applyingSize_ = false;
    bool shownOnce_ = false;
    bool closing_ = false;
    bool wasLoaded_ = false;
    const QEvent* lastKeyEvent_ = nullptr;
    QPointer<QWidget> lastKeyReceiver_;
    QSize size_;
    QPoint position_;
    std::string caption_;
    bool visible_ = false;
    int pointer_ = 0;
    bool overrideCursor_ = false;
    unsigned long focusStamp_ = 0;
    unsigned long foregroundStamp_ = 0;
    ui::WindowState state_ = ui::WindowState::Normal;
    int opacity_ = 255;
    bool topMost_ = false;
    std::string icon_;
    // Keys whose press this window saw; a release whose press went elsewhere (to an open list,
    // another window) is not the window's.
    std::set<int> pressedKeys_;
    bool formEnding_ = false;
    bool modal_ = false;
    bool synced_ = false;
    unsigned long formRevision_ = 0;
    std::map<const QObject*, ui::Control*> controlOfWidget_;
};

}  // namespace ui::qt
