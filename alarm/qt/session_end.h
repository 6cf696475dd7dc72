#pragma once
// Notices that the desktop session ends: the session manager's request and SIGTERM, which the
// session sends to the programs it is about to close. Either runs the handler once, on the event
// loop.
#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace pendix {

class SessionEnd final : public QObject {
  public:
    explicit SessionEnd(std::function<void()> handler);
    ~SessionEnd() override;

  private:
    void fire();

    std::function<void()> handler_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool fired_ = false;
};

}  // namespace pendix
