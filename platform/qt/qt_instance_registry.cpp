/*
 * Holds per-program lock files and at most one local socket server for the published caption.
 * claim keeps each taken QLockFile in held_, so the slot stays taken while this object lives, and
 * isRunning probes with a throwaway lock. publishWindow listens on a socket derived from the
 * caption; findWindow and activateWindow answer from that own server or connect to another
 * process's socket, activateWindow also writing the activate message the server's handler looks
 * for.
 */
#include "platform/qt/qt_instance_registry.h"

#include "platform/qt/callbacks.h"

#include <unistd.h>
#include <QCryptographicHash>
#include <QLocalSocket>
#include <QStandardPaths>

#include "platform/runtime_folder.h"

namespace platform::qt {

namespace {
constexpr int kConnectMs = 300;
}

QtInstanceRegistry::QtInstanceRegistry() = default;

QtInstanceRegistry::~QtInstanceRegistry() {
    if (server_) {
        server_->close();
    }
}

// The user's own runtime folder with a trailing "/", or nothing (then Qt's own place is used).
QString QtInstanceRegistry::folder() {
    const auto path = platform::userRuntimeFolder();
    return path.empty() ? QString() : QString::fromStdString(path.string()) + QLatin1Char('/');
}

// Built from the user id and the first 20 hex digits of the caption's SHA-1, so names stay short
// and fixed in length and users do not collide.
QString QtInstanceRegistry::socketName(const std::string& caption) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(caption), QCryptographicHash::Sha1).toHex().left(20);
    return folder() +
           QStringLiteral("zindor-%1-%2").arg(static_cast<qulonglong>(getuid())).arg(QString::fromLatin1(hash));
}

// Unlike the socket, the lock needs a folder, so Qt's runtime location stands in; the name is
// lowercased, so program names differing only in case share one lock.
QString QtInstanceRegistry::lockPath(const std::string& program) const {
    QString dir = folder();
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/');
    }
    return dir + QStringLiteral("zindor-%1-%2.lock")
                     .arg(static_cast<qulonglong>(getuid()))
                     .arg(QString::fromStdString(program).toLower());
}

bool QtInstanceRegistry::claim(const std::string& program) {
    if (held_.count(program) != 0) {
        return true;
    }
    auto lock = std::make_unique<QLockFile>(lockPath(program));
    lock->setStaleLockTime(0);  // only a live holder counts
    if (!lock->tryLock(0)) {
        return false;
    }
    held_.emplace(program, std::move(lock));
    return true;
}

bool QtInstanceRegistry::isRunning(const std::string& program) {
    if (held_.count(program) != 0) {
        return true;
    }
    QLockFile probe(lockPath(program));
    probe.setStaleLockTime(0);
    // Getting the lock means no live process holds it; it is released at once so the probe never
    // claims the slot itself.
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return true;
}

void QtInstanceRegistry::publishWindow(const std::string& caption, std::function<void()> onActivate) {
    onActivate_ = std::move(onActivate);
    // An unchanged caption needs nothing redone when it is already served or empty; only the
    // callback is replaced.
    if (caption == published_ && (caption.empty() || server_)) {
        return;
    }
    if (server_) {
        server_->close();
        server_.reset();
    }
    published_ = caption;
    if (caption.empty()) {
        return;
    }
    const QString name = socketName(caption);
    // Checked before removeServer, which would otherwise take away the socket file of a window
    // still listening.
    if (findWindow(caption)) {
        return;  // another live window already has this caption
    }
    QLocalServer::removeServer(name);  // a socket file left by a crash
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        server_.reset();
        return;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        // Drains every pending connection, since one newConnection signal can stand for several.
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                const QByteArray data = socket->readAll();
                if (data.contains("activate") && onActivate_) {
                    runCallback(onActivate_);
                }
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool QtInstanceRegistry::send(const std::string& caption, const QByteArray& message) {
    if (caption.empty()) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(socketName(caption));
    // Connecting within the timeout is what shows a window has this caption; the empty message
    // findWindow sends only tests that.
    if (!socket.waitForConnected(kConnectMs)) {
        return false;
    }
    if (!message.isEmpty()) {
        socket.write(message);
        socket.waitForBytesWritten(kConnectMs);
    }
    socket.disconnectFromServer();
    return true;
}

bool QtInstanceRegistry::findWindow(const std::string& caption) {
    if (!published_.empty() && caption == published_ && server_) {
        return true;
    }
    return send(caption, {});
}

bool QtInstanceRegistry::activateWindow(const std::string& caption) {
    if (!published_.empty() && caption == published_ && server_) {
        if (onActivate_) {
            onActivate_();
        }
        return true;
    }
    return send(caption, "activate\n");
}

}  // namespace platform::qt
