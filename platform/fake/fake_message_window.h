#pragma once
// A message window for tests: records every box shown; the test closes it as the user would.
#include <vector>

#include "platform/message_window.h"

namespace platform {

class FakeMessageWindow final : public MessageWindow {
  public:
    void show(const MessageBox& box, std::function<void()> onClosed) override {
        shown.push_back(box);
        open_ = true;
        onClosed_ = std::move(onClosed);
    }
    bool isOpen() const override { return open_; }

    // The user closes the box (OK, Esc or its close box).
    void close() {
        if (!open_) {
            return;
        }
        open_ = false;
        auto closed = std::move(onClosed_);
        if (closed) {
            closed();
        }
    }

    std::vector<MessageBox> shown;

  private:
    bool open_ = false;
    std::function<void()> onClosed_;
};

}  // namespace platform
