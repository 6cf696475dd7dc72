#pragma once
// The instance registry for this user: a program's slot is a lock file and a published window a
// local socket named after its caption, both in the user's own runtime folder
// (platform/runtime_folder.h), where no other user can take or read them. A crashed holder's lock
// counts as free; another process finds a window by its exact caption and can ask it to come to
// the front.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <map>
#include <memory>

#include "platform/instance_registry.h"

namespace platform::qt {

class QtInstanceRegistry final : public QObject, public InstanceRegistry {
  public:
    QtInstanceRegistry();
    ~QtInstanceRegistry() override;

    bool claim(const std::string& program) override;
    bool isRunning(const std::string& program) override;
    void publishWindow(const std::string& caption, std::function<void()> onActivate) override;
    bool findWindow(const std::string& caption) override;
    bool activateWindow(const std::string& caption) override;

    // The socket path of a caption (exposed for tests).
    static QString socketName(const std::string& caption);

  private:
    static QString folder();
    QString lockPath(const std::string& program) const;
    bool send(const std::string& caption, const QByteArray& message);

    std::map<std::string, std::unique_ptr<QLockFile>> held_;
    std::unique_ptr<QLocalServer> server_;
    std::string published_;
    std::function<void()> onActivate_;
};

}  // namespace platform::qt
