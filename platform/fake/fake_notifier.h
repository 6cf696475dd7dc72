#pragma once
// A notifier for tests: records every notification.
#include <string>
#include <utility>
#include <vector>

#include "platform/notifier.h"

namespace platform {

class FakeNotifier final : public Notifier {
  public:
    void notify(const std::string& title, const std::string& text) override { shown.emplace_back(title, text); }
    std::vector<std::pair<std::string, std::string>> shown;
};

}  // namespace platform
