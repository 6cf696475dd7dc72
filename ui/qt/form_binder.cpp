/*
 * Binds one ui::Form to a Qt top-level window. FormWindow passes the window's Qt events to its
 * FormBinder, which runs the model's handlers through run(), catching failures, and after each one
 * calls sync() to copy the changed model state onto the adapters' widgets and the window. Keys
 * arrive through an application-wide event filter and go through the form's key preview before the
 * widget sees them. Two process-wide objects are shared: the list of live binders, which the event
 * pump syncs before it processes events, and the failure hook. The constructor builds adapters,
 * then reparents widgets into their containers, then does the first full sync.
 */
#include "ui/qt/form_binder.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/qt/pictures.h"
#include "platform/qt/qt_event_pump.h"
#include "ui/menu.h"
#include "ui/qt/adapter.h"
#include "ui/qt/conversions.h"

namespace ui::qt {

namespace {
// How long Refresh waits at most for a window just shown to be mapped by the display.
constexpr int kExposeWaitMs = 1000;

// Registry of binders in construction order; the constructor appends, the destructor removes, and
// syncAll walks it.
std::vector<FormBinder*>& liveBinders() {
    static std::vector<FormBinder*> binders;
    return binders;
}
// A function-local static, so the hook exists on first use regardless of static initialisation
// order.
FailureHook& failureHook() {
    static FailureHook hook;
    return hook;
}

// A message box with the failure; one that comes again (a timer's) is shown once.
void tellUserOnce(QWidget* parent, const QString& title, const std::string& what) {
    // Keyed by the failure text for the life of the process: once a text has been shown, the same
    // text never opens a box again, even from another window.
    static std::set<std::string> reported;
    if (!reported.insert(what).second) {
        return;
    }
    QMessageBox::warning(parent, title, QStringLiteral("Fehler: ") + qs(what));
}
}  // namespace

FailureHook setFailureHook(FailureHook hook) {
    // Returns the hook it replaces, so a caller can put the old one back afterwards.
    FailureHook before = std::move(failureHook());
    failureHook() = std::move(hook);
    return before;
}

FormWindow::FormWindow(FormBinder& binder) : binder_(binder) {
    // Without tracking, Qt sends move events only while a button is held; the model's onMouseMove
    // expects them at all times.
    setMouseTracking(true);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    binder_.windowClosing(event);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    // The base handler runs first, so the binder reads the new size from the widget.
    QWidget::resizeEvent(event);
    binder_.windowResized();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        ui::Form& form = binder_.form();
        // Activation goes through run(), so a failing activate or deactivate handler is caught and
        // the window is synced afterwards.
        binder_.run([&] {
            if (isActiveWindow()) {
                form.activate();
            } else {
                form.deactivate();
            }
        });
    } else if (event->type() == QEvent::WindowStateChange) {
        // A minimise, maximise or restore done by the user is copied into the model directly,
        // without running a handler.
        binder_.windowStateChanged();
    }
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    const auto args = mouseArgsOf(*event, true);
    ui::Form& form = binder_.form();
    binder_.run([&] {
        if (form.onMouseDown) {
            form.onMouseDown(args);
        }
    });
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    const auto args = mouseArgsOf(*event, true);
    ui::Form& form = binder_.form();
    binder_.run([&] {
        if (form.onMouseUp) {
            form.onMouseUp(args);
        }
        // onClick follows onMouseUp on any left-button release over the window, wherever the press
        // happened.
        if (event->button() == Qt::LeftButton && form.onClick) {
            form.onClick();
        }
    });
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    // With false, args.button is the mask of the buttons held during the move.
    const auto args = mouseArgsOf(*event, false);
    ui::Form& form = binder_.form();
    binder_.run([&] {
        if (form.onMouseMove) {
            form.onMouseMove(args);
        }
    });
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent*) {
    ui::Form& form = binder_.form();
    binder_.run([&] {
        if (form.onDblClick) {
            form.onDblClick();
        }
    });
}

// The binder owns window_ and deletes it in its destructor.
FormBinder::FormBinder(ui::Form& form) : form_(form), window_(new FormWindow(*this)) {
    window_->setObjectName(qs(form.name()));
    // Closing therefore only hides the window; it stays alive until the binder goes.
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    // A borderless form gets a frameless splash window, one kept out of the taskbar gets a tool
    // window, and any other form keeps the default flags.
    if (form.borderless) {
        window_->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    } else if (!form.showInTaskbar) {
        window_->setWindowFlags(Qt::Tool);
    }
    // Widgets are created in the controls' order (later ones on top), first in the window, then
    // moved into their containers in the same order.
    for (ui::Control* c : form.controls()) {
        adapters_.push_back(makeAdapter(*this, *c, window_));
    }
    // adapters_[i] belongs to form.controls()[i]; controls without a widget are left out of the
    // map, so controlOf can never return them.
    for (std::size_t i = 0; i < adapters_.size(); ++i) {
        if (QWidget* w = adapters_[i]->widget()) {
            controlOfWidget_[w] = form.controls()[i];
        }
    }
    for (std::size_t i = 0; i < adapters_.size(); ++i) {
        ui::Control* container = form.controls()[i]->container();
        QWidget* w = adapters_[i]->widget();
        if (container != nullptr && w != nullptr) {
            // A container without a widget leaves the control in the top-level window.
            if (QWidget* parent = widgetOf(*container)) {
                w->setParent(parent);
            }
        }
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available area of the primary screen, converted to twips, is what the model sees as
        // the screen size.
        form.screenWidth = twips(screen->availableGeometry().width());
        form.screenHeight = twips(screen->availableGeometry().height());
    }
    form.setHostLink(this);
    // The filter is installed on the application, so it sees key events of every window;
    // eventFilter keeps only this window's.
    qApp->installEventFilter(this);
    liveBinders().push_back(this);
    // Each binder installs the same callback; only the destruction of the last live binder removes
    // it.
    platform::qt::QtEventPump::setBeforeProcessEvents([] { FormBinder::syncAll(); });
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMovedTo(now); });
    // The first sync copies every control, not just the changed ones.
    sync();
}

FormBinder::~FormBinder() {
    // Nothing that the teardown of the widgets signals reaches the model any more.
    QObject::disconnect(qApp, nullptr, this, nullptr);
    // Counts as being inside a handler for the rest of the teardown.
    ++depth_;
    auto& binders = liveBinders();
    binders.erase(std::remove(binders.begin(), binders.end(), this), binders.end());
    if (binders.empty()) {
        platform::qt::QtEventPump::setBeforeProcessEvents({});
    }
    qApp->removeEventFilter(this);
    form_.setHostLink(nullptr);
    if (overrideCursor_) {
        QApplication::restoreOverrideCursor();
    }
    // The adapters are destroyed first, while the window and its child widgets still exist.
    adapters_.clear();
    delete window_;
}

QWidget* FormBinder::widgetOf(const ui::Control& control) const {
    // A control of another form, or one whose index has no adapter, gets nullptr.
    if (&control.form() != &form_ || control.formIndex() >= adapters_.size()) {
        return nullptr;
    }
    return adapters_[control.formIndex()]->widget();
}

void FormBinder::syncAll() {
    for (FormBinder* b : liveBinders()) {
        b->sync();
    }
}

// For code started by no window event: failures go to the hook with a null form, otherwise to
// stderr and a parentless message box; every live window is synced afterwards, whether or not the
// code failed.
void FormBinder::runOutside(const std::function<void()>& code) {
    std::string failure;
    try {
        code();
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unbekannter Fehler";
    }
    if (!failure.empty()) {
        if (failureHook()) {
            failureHook()(nullptr, failure);
        } else {
            std::fprintf(stderr, "%s\n", failure.c_str());
            tellUserOnce(nullptr, QString(), failure);
        }
    }
    syncAll();
}

void FormBinder::setOwner(FormBinder* owner) {
    // winId() forces a native window to exist, so windowHandle() is not null; the owner gets the
    // same before its handle is used. A null owner clears the transient parent.
    window_->winId();
    if (QWindow* handle = window_->windowHandle()) {
        if (owner != nullptr) {
            owner->window_->winId();
        }
        handle->setTransientParent(owner != nullptr ? owner->window_->windowHandle() : nullptr);
    }
}

void FormBinder::setModal(bool modal) {
    if (modal == modal_) {
        return;
    }
    modal_ = modal;
    // Modality can only change while the window is hidden.
    const bool shown = window_->isVisible();
    if (shown) {
        window_->hide();
    }
    // ApplicationModal blocks input to every other window of the application, not just the owner.
    window_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    if (shown) {
        window_->show();
    }
}

void FormBinder::takeFocus() {
    // A hidden window is neither raised nor given focus.
    if (!window_->isVisible()) {
        return;
    }
    window_->raise();
    window_->activateWindow();
    if (ui::Control* c = form_.activeControl()) {
        if (QWidget* w = widgetOf(*c)) {
            w->setFocus(Qt::OtherFocusReason);
        }
    }
}

void FormBinder::run(const std::function<void()>& handler) {
    // Once the form is ending, nothing runs, not even the sync.
    if (formEnding_) {
        return;
    }
    // depth_ counts nested handlers for inHandler(); it is lowered after the catch, so a throwing
    // handler does not leave it raised, and the sync runs after failed handlers too.
    ++depth_;
    try {
        handler();
    } catch (const std::exception& e) {
        reportFailure(e.what());
    } catch (...) {
        reportFailure("unbekannter Fehler");
    }
    --depth_;
    sync();
}

void FormBinder::reportFailure(const std::string& what) {
    // Still inside the handler's depth: the window's timers wait while the report is shown.
    if (failureHook()) {
        // Reporting goes to the hook if one is set, else to the form's onError, else to a message
        // box; a throw from onError is swallowed so the report cannot fail in turn.
        failureHook()(&form_, what);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", form_.name().c_str(), what.c_str());
    if (form_.onError) {
        try {
            form_.onError(what);
        } catch (...) {
            std::fprintf(stderr, "%s: the error report failed too\n", form_.name().c_str());
        }
        return;
    }
    // Syncs first, so the window shows what the handler changed before the modal box appears; the
    // box is parented to the window only while the window is visible.
    sync();
    tellUserOnce(window_->isVisible() ? window_ : nullptr, qs(form_.caption), what);
}

void FormBinder::focusMovedTo(QWidget* widget) {
    if (widget == nullptr || widget->window() != window_) {
        return;  // another window (or none) has the focus: the form keeps its active control
    }
    // A focus widget that belongs to no control gives nullptr, and the model is told about that
    // too.
    ui::Control* control = controlOf(widget);
    // Focus the model already assigned (for example through a focus stamp in sync) is not reported
    // back to it.
    if (control == form_.activeControl()) {
        return;
    }
    run([&] { form_.focusChangedTo(control); });
}

void FormBinder::sync() {
    // Only what changed: the controls on the form's list of changed controls, and the window
    // when the form's own properties changed. The first sync brings everything over.
    if (!synced_) {
        synced_ = true;
        // The pending change list is dropped because every adapter is synced anyway.
        form_.takeChangedControls();
        for (auto& a : adapters_) {
            a->sync();
        }
    } else {
        for (ui::Control* c : form_.takeChangedControls()) {
            // Changed controls whose index has no adapter are skipped.
            if (c->formIndex() < adapters_.size()) {
                adapters_[c->formIndex()]->sync();
            }
        }
    }
    // The window's own properties are looked at only when the form's revision has moved.
    if (form_.revision() != formRevision_) {
        formRevision_ = form_.revision();
        syncWindow();
    }
}

void FormBinder::syncWindow() {
    // Each window property has a cached copy, and only a value that differs from it touches Qt.
    if (form_.caption != caption_) {
        caption_ = form_.caption;
        window_->setWindowTitle(qs(caption_));
    }
    if (form_.icon != icon_) {
        icon_ = form_.icon;
        window_->setWindowIcon(platform::qt::pictureIcon(icon_));
    }
    if (form_.opacity != opacity_) {
        opacity_ = form_.opacity;
        // The model's 0–255 opacity is clamped and scaled: 128 gives about 0.502, and 300 gives
        // 1.0.
        window_->setWindowOpacity(std::clamp(opacity_, 0, 255) / 255.0);
    }
    if (form_.topMost != topMost_) {
        topMost_ = form_.topMost;
        const bool wasVisible = window_->isVisible();
        // Changing window flags hides a visible widget in Qt, so it is shown again.
        window_->setWindowFlag(Qt::WindowStaysOnTopHint, topMost_);
        if (wasVisible) {
            window_->show();
        }
    }
    QPalette pal = window_->palette();
    // Compared with the live palette rather than a cache; auto-fill makes Qt actually paint the
    // Window colour.
    if (pal.color(QPalette::Window) != toQColor(form_.backColor)) {
        pal.setColor(QPalette::Window, toQColor(form_.backColor));
        window_->setPalette(pal);
        window_->setAutoFillBackground(true);
    }
    const QSize size(px(form_.width), px(form_.height));
    if (size != size_) {
        size_ = size;
        // Set while the binder itself resizes, so windowResized does not report the binder's own
        // change back to the model.
        applyingSize_ = true;
        window_->resize(size);
        applyingSize_ = false;
    }
    const QPoint position(px(form_.left), px(form_.top));
    // Before the first show, and for centered forms, the position is not applied here; position_
    // then keeps its old value, so the next sync compares against that.
    if (position != position_ && shownOnce_ && !form_.centered) {
        position_ = position;
        window_->move(position);
    }
    if (form_.mousePointer != pointer_) {
        pointer_ = form_.mousePointer;
        if (overrideCursor_) {
            QApplication::restoreOverrideCursor();
            overrideCursor_ = false;
        }
        // Only the hourglass pointer sets an application-wide override cursor; any other value
        // just restores the previous cursor.
        if (pointer_ == ui::kHourglassPointer) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            overrideCursor_ = true;
        }
    }
    if (form_.loaded()) {
        wasLoaded_ = true;
    } else if (wasLoaded_) {
        // Unloaded from code or by the close box: the window closes and the owner is told.
        wasLoaded_ = false;
        visible_ = false;
        if (!closing_) {
            window_->hide();
        }
        if (onUnloaded) {
            onUnloaded();
        }
        return;
    }
    // An unloaded form never counts as visible, whatever its visible flag says.
    const bool visible = form_.visible && form_.loaded();
    if (visible != visible_) {
        visible_ = visible;
        if (visible) {
            // Only the first show places the window: centered forms go to the middle of the
            // primary screen's available area, using the model's size, and the rest go to the
            // model's position.
            if (!shownOnce_) {
                shownOnce_ = true;
                if (form_.centered) {
                    if (QScreen* screen = QGuiApplication::primaryScreen()) {
                        const QRect area = screen->availableGeometry();
                        window_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
                    }
                } else {
                    window_->move(position);
                }
            }
            window_->show();
        } else if (!closing_) {
            window_->hide();
        }
    }
    // While the form is hidden, state_ is left unchanged, so a state set then is applied on the
    // next sync that finds the form visible.
    if (form_.windowState != state_ && visible) {
        state_ = form_.windowState;
        switch (state_) {
            case ui::WindowState::Normal:
                window_->showNormal();
                break;
            case ui::WindowState::Minimized:
                window_->showMinimized();
                break;
            case ui::WindowState::Maximized:
                window_->showMaximized();
                break;
        }
    }
    // The stamps are counters the model raises to ask for an action; a change is consumed even
    // when the window is hidden, so a foreground request made then is dropped.
    if (form_.foregroundStamp() != foregroundStamp_) {
        foregroundStamp_ = form_.foregroundStamp();
        if (visible) {
            window_->raise();
            window_->activateWindow();
        }
    }
    if (form_.focusStamp() != focusStamp_) {
        focusStamp_ = form_.focusStamp();
        if (ui::Control* c = form_.activeControl()) {
            if (QWidget* w = widgetOf(*c)) {
                w->setFocus(Qt::OtherFocusReason);
            }
        }
    }
}

void FormBinder::popupMenu(ui::Menu& menu, int defaultItem) {
    // Hidden items are skipped, but each action keeps the model's indices, so with items [hidden
    // A, B] choosing B calls choose(1). Only a top-level item can be the default, which is shown
    // bold and active.
    QMenu qmenu(window_);
    // Each action with the position of its item and of its child in the submenu (-1: none).
    struct Choice {
        QAction* action;
        std::size_t item;
        int child;
    };
    std::vector<Choice> actions;
    const auto addAction = [&](QMenu& into, const ui::MenuItem& item, std::size_t i, int child) {
        if (item.isSeparator()) {
            into.addSeparator();
            return;
        }
        QAction* a = into.addAction(qs(item.caption));
        a->setEnabled(item.enabled);
        if (item.checked) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        actions.push_back(Choice{a, i, child});
        if (child < 0 && static_cast<int>(i) == defaultItem) {
            QFont f = a->font();
            f.setBold(true);
            a->setFont(f);
            into.setActiveAction(a);
        }
    };
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const ui::MenuItem& item = menu.items[i];
        if (!item.visible) {
            continue;
        }
        if (!item.children.empty()) {
            QMenu* sub = qmenu.addMenu(qs(item.caption));
            sub->setEnabled(item.enabled);
            for (std::size_t c = 0; c < item.children.size(); ++c) {
                if (item.children[c].visible) {
                    addAction(*sub, item.children[c], i, static_cast<int>(c));
                }
            }
            continue;
        }
        addAction(qmenu, item, i, -1);
    }
    // Syncs before exec because the menu blocks in its own event loop; a dismissed menu returns
    // nullptr, matches no action and chooses nothing.
    sync();
    QAction* chosen = qmenu.exec(QCursor::pos());
    for (const Choice& c : actions) {
        if (c.action == chosen) {
            if (c.child < 0) {
                menu.choose(c.item);
            } else {
                menu.chooseChild(c.item, static_cast<std::size_t>(c.child));
            }
            break;
        }
    }
    sync();
}

bool FormBinder::savePicture(const std::string& file) {
    sync();
    // grab() renders the window into a pixmap; save() picks the format from the file name and
    // returns false if writing fails.
    return window_->grab().save(qs(file));
}

void FormBinder::repaintNow() {
    sync();
    // A window just shown is painted only once the display has mapped it: wait for that (briefly),
    // so that what Refresh paints is on the screen before the next long step.
    if (window_->isVisible()) {
        QWindow* handle = window_->windowHandle();
        QElapsedTimer waited;
        waited.start();
        // Waits at most kExposeWaitMs, processing events in 10 ms slices without user input, so no
        // handler starts from a click while waiting.
        while (handle != nullptr && !handle->isExposed() && waited.elapsed() < kExposeWaitMs) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        }
    }
    // repaint() paints at once instead of queueing, then the remaining non-input events are
    // processed.
    window_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FormBinder::windowClosing(QCloseEvent* event) {
    // A form that is already unloaded is closed without asking the model.
    if (!form_.loaded()) {
        event->accept();
        return;
    }
    bool unloaded = false;
    // closing_ tells syncWindow not to hide the window itself; the close event decides, by the
    // result of Unload.
    closing_ = true;
    run([&] { unloaded = form_.Unload(ui::kUnloadFromControlMenu); });
    closing_ = false;
    if (unloaded) {
        visible_ = false;
        event->accept();
    } else {
        event->ignore();
        // The model kept the window but may have hidden it (to the tray): the sync inside the
        // close event left the hiding to the close, which the refusal has just cancelled.
        if (!visible_ && window_->isVisible()) {
            window_->hide();
        }
    }
}

void FormBinder::windowResized() {
    if (applyingSize_) {
        return;
    }
    const QSize s = window_->size();
    // A resize that leaves the size as the binder last knew it is not reported.
    if (s == size_) {
        return;
    }
    size_ = s;
    run([&] { form_.resized(twips(s.width()), twips(s.height())); });
}

void FormBinder::windowStateChanged() {
    const Qt::WindowStates s = window_->windowState();
    // Minimised wins when Qt reports both minimised and maximised.
    const ui::WindowState state = (s & Qt::WindowMinimized)   ? ui::WindowState::Minimized
                                  : (s & Qt::WindowMaximized) ? ui::WindowState::Maximized
                                                              : ui::WindowState::Normal;
    // state_ is updated as well, so the next sync does not apply the same state back to the
    // window.
    state_ = state;
    form_.windowState = state;
}

ui::Control* FormBinder::controlOf(QObject* receiver) const {
    // Walks up from the receiver to the nearest widget that belongs to a control, stopping at the
    // window, so an inner child of a control's widget maps to that control.
    for (QObject* o = receiver; o != nullptr && o != window_; o = o->parent()) {
        if (const auto it = controlOfWidget_.find(o); it != controlOfWidget_.end()) {
            return it->second;
        }
    }
    return nullptr;
}

bool FormBinder::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        return false;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    // Key events of other windows are left alone, since the filter is application-wide.
    if (w == nullptr || w->window() != window_) {
        return false;
    }
    // A key that a widget passes on reaches this filter again for each parent: handle it only at
    // its first receiver (normally the widget with the focus).
    if (w != QApplication::focusWidget() && event == lastKeyEvent_ && lastKeyReceiver_ != nullptr &&
        w != lastKeyReceiver_ && w->isAncestorOf(lastKeyReceiver_)) {
        return false;
    }
    // Every handled key event is recorded, so its later trips through the parents are recognised.
    lastKeyEvent_ = event;
    lastKeyReceiver_ = w;
    auto* ke = static_cast<QKeyEvent*>(event);
    // Auto-repeat releases are dropped, so a held key gives repeated key-downs and one key-up.
    if (type == QEvent::KeyRelease && ke->isAutoRepeat()) {
        return false;
    }
    if (type == QEvent::KeyPress) {
        // A release whose press this window never saw is passed on without telling the model.
        pressedKeys_.insert(ke->key());
    } else if (pressedKeys_.erase(ke->key()) == 0) {
        return false;
    }
    int code = keyCodeOf(*ke);
    const int shift = shiftStateOf(ke->modifiers());
    ui::Control* target = controlOf(watched);
    // When the model's preview returns 0 (for example on Escape), the event is consumed and the
    // widget never sees the key. Keys without a code skip the key-down and key-up step.
    if (code != 0) {
        run([&] {
            code = type == QEvent::KeyPress ? form_.keyDownFrom(target, code, shift)
                                            : form_.keyUpFrom(target, code, shift);
        });
        if (code == 0) {
            return true;
        }
    }
    if (type == QEvent::KeyPress && !ke->text().isEmpty()) {
        // Only the first UTF-16 unit of the key's text goes to keyPress; a result of 0 swallows
        // the character.
        int ascii = ke->text().at(0).unicode();
        run([&] { ascii = form_.keyPressFrom(target, ascii, shift); });
        if (ascii == 0) {
            return true;
        }
    }
    // Anything not swallowed by the model goes on to the widget.
    return false;
}

}  // namespace ui::qt
