/*
 * Runs a handler once, either when the session manager asks to commit data or when SIGTERM
 * arrives. The signal handler only writes one byte to a socket pair. A socket notifier on the
 * other end reads that byte in the event loop and calls fire, which ignores every call after the
 * first.
 */
#include "alarm/qt/session_end.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QGuiApplication>
#include <QSessionManager>
#include <csignal>

namespace pendix {

namespace {

int signalPipe[2] = {-1, -1};

void onSigterm(int) {
    const char byte = 1;
    // write is async-signal-safe, unlike calling the handler from inside the signal.
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> handler) : handler_(std::move(handler)) {
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { fire(); });
    // If socketpair fails, no SIGTERM handler is installed, and only the session manager's request
    // fires.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
            char byte = 0;
            [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
            fire();
        });
        struct sigaction action {};
        action.sa_handler = onSigterm;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, nullptr);
    }
}

SessionEnd::~SessionEnd() {
    ::signal(SIGTERM, SIG_DFL);
}

void SessionEnd::fire() {
    if (fired_) {
        return;
    }
    fired_ = true;
    if (handler_) {
        handler_();
    }
}

}  // namespace pendix
