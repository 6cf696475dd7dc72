/*
 * Keeps one process-wide runner in a function-local static; runCallback drops empty callbacks and
 * hands the rest to the runner when one is set.
 */
#include "platform/qt/callbacks.h"

namespace platform::qt {

namespace {
CallbackRunner& runner() {
    static CallbackRunner r;
    return r;
}
}  // namespace

void setCallbackRunner(CallbackRunner r) {
    runner() = std::move(r);
}

void runCallback(const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    if (runner()) {
        runner()(callback);
    } else {
        callback();
    }
}

}  // namespace platform::qt
