#include "ui/qt/window_host.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include "platform/qt/callbacks.h"
#include "ui/form.h"
#include "ui/qt/form_binder.h"

namespace ui::qt {

namespace {
// How often a window whose form was unloaded inside a handler that still runs looks again.
constexpr int kRemoveRetryMs = 50;
}  // namespace

WindowHost::WindowHost() {
    ui::setWindowHost(this);
    platform::qt::setCallbackRunner([](const std::function<void()>& callback) { FormBinder::runOutside(callback); });
}

WindowHost::~WindowHost() {
    platform::qt::setCallbackRunner({});
    ui::setWindowHost(nullptr);
    binders_.clear();
}

FormBinder* WindowHost::binderOf(const ui::Form& form) const {
    const auto it = binders_.find(&form);
    return it == binders_.end() ? nullptr : it->second.get();
}

FormBinder& WindowHost::binderFor(ui::Form& form) {
    auto& binder = binders_[&form];
    if (!binder) {
        binder = std::make_unique<FormBinder>(form);
    }
    return *binder;
}

void WindowHost::loaded(ui::Form& form) {
    binderFor(form);
}

void WindowHost::shown(ui::Form& form) {
    FormBinder& binder = binderFor(form);
    binder.setOwner(form.owner() != nullptr ? binderOf(*form.owner()) : nullptr);
    binder.setModal(form.modal());
    binder.sync();
    binder.takeFocus();
}

void WindowHost::runModal(ui::Form& form) {
    // Input goes to this window only (the others are blocked by its modality) until it closes;
    // the owner's handler that showed it goes on from there.
    while (form.loaded() && form.visible && binderOf(form) != nullptr) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    giveFocusBack(form.owner());
}

void WindowHost::unloaded(ui::Form& form) {
    if (FormBinder* binder = binderOf(form)) {
        binder->sync();  // the window closes now
    }
    giveFocusBack(form.owner());
    removeLater(&form, 0);
    if (ui::Form::loadedForms().empty()) {
        // After the handler that unloaded the last window (also when that handler waits in a
        // message box: ending the program ends it).
        QTimer::singleShot(0, this, [this] {
            if (ui::Form::loadedForms().empty() && onAllUnloaded) {
                onAllUnloaded();
            }
        });
    }
}

void WindowHost::removeLater(const ui::Form* form, int delayMs) {
    // The binder may be running the handler that unloaded its form (or waiting in it for a
    // message box): it goes once that handler has returned, unless the form was loaded again.
    QTimer::singleShot(delayMs, this, [this, form] {
        const auto it = binders_.find(form);
        if (it == binders_.end() || it->first->loaded()) {
            return;
        }
        if (it->second->inHandler()) {
            removeLater(form, kRemoveRetryMs);
            return;
        }
        binders_.erase(it);
    });
}

void WindowHost::destroyed(ui::Form& form) {
    const auto it = binders_.find(&form);
    if (it == binders_.end()) {
        return;
    }
    it->second->formEnding();
    binders_.erase(it);
}

void WindowHost::giveFocusBack(ui::Form* owner) {
    if (owner == nullptr) {
        return;
    }
    if (FormBinder* binder = binderOf(*owner)) {
        binder->takeFocus();
    }
}

}  // namespace ui::qt
