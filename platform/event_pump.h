#pragma once
// Long loops let pending window input run every 100 rows and ask whether input is waiting.
#include <chrono>
#include <thread>

namespace platform {

class EventPump {
  public:
    virtual ~EventPump() = default;
    // True when user input (a key or a click) waits to be handled.
    virtual bool inputPending() = 0;
    // Lets waiting window events run.
    virtual void processEvents() = 0;
    // The system's pause: waits the given milliseconds (the windows stay as they are meanwhile).
    virtual void sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
};

}  // namespace platform
