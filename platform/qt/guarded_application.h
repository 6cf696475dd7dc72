#pragma once
// The programs' application object. An exception that escapes an event handler (and so every
// handler of the windows) is reported on stderr and in a message box, and the program keeps
// running: one failed step must not take the user's unsaved input with it. Qt's own texts are German.
#include <QApplication>
#include <string>

namespace platform::qt {

class GuardedApplication final : public QApplication {
  public:
    GuardedApplication(int& argc, char** argv, std::string program);
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    void report(const std::string& text);

    std::string program_;
    bool showing_ = false;  // one message box at a time, even when every timer tick fails
};

}  // namespace platform::qt
