#pragma once
// Which of the system's programs and windows run for this user. A program claims its name when it
// starts (a second start finds it taken); a window publishes its caption so another process can
// find it by the exact caption and ask it to come to the front.
#include <functional>
#include <string>

namespace platform {

class InstanceRegistry {
  public:
    virtual ~InstanceRegistry() = default;
    // Claims the program's single slot for this process; false when another running process holds it.
    virtual bool claim(const std::string& program) = 0;
    // True when a running process (this one included) holds the program's slot.
    virtual bool isRunning(const std::string& program) = 0;
    // Publishes a window under its caption; an empty caption withdraws it. onActivate runs (on this
    // process's event loop) when another process asks the window to come to the front.
    virtual void publishWindow(const std::string& caption, std::function<void()> onActivate) = 0;
    // True when a running process published a window with exactly this caption.
    virtual bool findWindow(const std::string& caption) = 0;
    // Asks that window to show itself normal and in front; false when there is none.
    virtual bool activateWindow(const std::string& caption) = 0;
};

}  // namespace platform
