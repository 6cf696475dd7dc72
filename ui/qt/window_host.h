#pragma once
// The program's windows on Qt: every form that is loaded gets a binder (its window and widgets)
// without any code of its own; showing it shows the window (a modal one in a nested event loop,
// in front of its owner), unloading it removes the window after the handler that unloaded it.
// One per program, made after the QApplication:
//
//   ui::qt::WindowHost host;
//   host.onAllUnloaded = [] { QCoreApplication::quit(); };
//   Zudevav fenster(services);
//   fenster.Show();
//   return QApplication::exec();
//
// Model code that platform services call back (tray, a second start) runs like a handler: a
// failure is reported and every window shows the result afterwards.
#include <QObject>
#include <functional>
#include <map>
#include <memory>

#include "ui/window_host.h"

namespace ui::qt {

class FormBinder;

class WindowHost final : public QObject, public ui::WindowHost {
  public:
    WindowHost();
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // The binder of a loaded form, nullptr when it has none.
    FormBinder* binderOf(const ui::Form& form) const;

    // Runs once no form is loaded any more (after the handler that unloaded the last one).
    std::function<void()> onAllUnloaded;

    // ui::WindowHost
    void loaded(ui::Form& form) override;
    void shown(ui::Form& form) override;
    void runModal(ui::Form& form) override;
    void unloaded(ui::Form& form) override;
    void destroyed(ui::Form& form) override;

  private:
    FormBinder& binderFor(ui::Form& form);
    void removeLater(const ui::Form* form, int delayMs);
    void giveFocusBack(ui::Form* owner);

    std::map<const ui::Form*, std::unique_ptr<FormBinder>> binders_;
};

}  // namespace ui::qt
