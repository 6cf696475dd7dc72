#pragma once
// Model code that a platform service calls back from the event loop (a click on the tray icon,
// a second start asking for the window) runs through the program's callback runner: the window
// host runs it as it runs a window's handler (a failure is reported, every window shows the
// result afterwards). Without a runner the callback runs as it is.
#include <functional>

namespace platform::qt {

using CallbackRunner = std::function<void(const std::function<void()>& callback)>;
void setCallbackRunner(CallbackRunner runner);
void runCallback(const std::function<void()>& callback);

}  // namespace platform::qt
