#pragma once
// A message box that does not wait for its answer: the program goes on (its timers tick, its clock
// runs) while the box is open. The alarm program shows its reminders this way, so a reminder left
// open holds up no later alarm.
#include <functional>

#include "platform/dialogs.h"

namespace platform {

class MessageWindow {
  public:
    virtual ~MessageWindow() = default;
    // Shows the box in front of the program's windows and returns at once; a box still open takes
    // the new title and text. onClosed runs on the event loop when the user closes the box.
    virtual void show(const MessageBox& box, std::function<void()> onClosed) = 0;
    virtual bool isOpen() const = 0;
};

}  // namespace platform
