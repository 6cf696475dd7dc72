#include "platform/qt/posix_clock_setter.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace platform::qt {

namespace {

// The system service asks the desktop for the right (a password dialog may appear): its answer is
// waited for, at most two minutes.
constexpr int kDienstWarteMs = 120000;

// timedatectl set-time "YYYY-MM-DD HH:MM:SS", started with an argument list. Empty when it set the
// clock, else why not.
std::string mitDienstStellen(const QString& programm, const std::string& zeit) {
    QProcess p;
    p.start(programm, QStringList{QStringLiteral("set-time"), QString::fromStdString(zeit)});
    if (!p.waitForStarted()) {
        return "timedatectl startet nicht";
    }
    if (!p.waitForFinished(kDienstWarteMs)) {
        p.kill();
        p.waitForFinished(1000);
        return "timedatectl antwortet nicht";
    }
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
        return {};
    }
    const std::string fehler = QString::fromLocal8Bit(p.readAllStandardError()).trimmed().toStdString();
    return fehler.empty() ? "timedatectl: Fehler " + std::to_string(p.exitCode()) : fehler;
}

}  // namespace

common::Status PosixClockSetter::setLocalDateTime(const common::DateTime& when) {
    std::tm local{};
    local.tm_year = common::yearOf(when.date) - 1900;
    local.tm_mon = common::monthOf(when.date) - 1;
    local.tm_mday = common::dayOf(when.date);
    local.tm_hour = when.time.hour;
    local.tm_min = when.time.minute;
    local.tm_sec = when.time.second;
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1) || !common::isValidDate(when.date)) {
        return common::Status::failure("Ungültige Zeit");
    }
    // 1. The system's time service (it asks for the right itself), when installed.
    std::string grund;
    const QString dienst = QStandardPaths::findExecutable(QStringLiteral("timedatectl"));
    if (!dienst.isEmpty()) {
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", common::yearOf(when.date),
                      common::monthOf(when.date), common::dayOf(when.date), when.time.hour, when.time.minute,
                      when.time.second);
        grund = mitDienstStellen(dienst, text);
        if (grund.empty()) {
            return {};
        }
    }
    // 2. Directly, when the process has the right (no time service, or one that cannot be reached).
    timespec ts{};
    ts.tv_sec = t;
    if (clock_settime(CLOCK_REALTIME, &ts) != 0) {
        const std::string direkt = std::strerror(errno);
        return common::Status::failure(grund.empty() ? direkt : grund + "; " + direkt);
    }
    return {};
}

}  // namespace platform::qt
