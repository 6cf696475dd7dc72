#pragma once
// One QApplication for all Qt tests of this program, on the offscreen platform, and a wait that
// keeps the event loop running until a condition holds.
#include <functional>

namespace gui_test {

// Creates the application on first use (offscreen, a private runtime folder, WebEngine allowed
// to run as root).
void ensureApplication();
// Runs the event loop until done() or the timeout (milliseconds); returns done().
bool waitFor(const std::function<bool()>& done, int timeoutMs = 15000);

}  // namespace gui_test
