// Smoke test of the real alarm program under Xvfb with a tray host and a private session bus:
// it starts with its tray icon, rings at an appointment's time with a desktop notification beside
// its message box, and ends after its countdown when the session ends (SIGTERM).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QVariantMap>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/alarm/pendix_gui_test.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

bool onPath(const char* program) {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        if (::access((std::string(dir) + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

// Starts a program with an argument list and extra environment; its output goes to logFile.
// writeFd, when given, is kept open in the child as descriptor 3.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const fs::path& logFile,
            int writeFd = -1) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::dup2(log, 1);
        ::dup2(log, 2);
        if (writeFd >= 0) {
            ::dup2(writeFd, 3);
        }
        for (const auto& e : env) {
            ::putenv(const_cast<char*>(e.c_str()));
        }
        std::vector<char*> args;
        for (const auto& a : argv) {
            args.push_back(const_cast<char*>(a.c_str()));
        }
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    return pid;
}

// The first line a child writes to the pipe (Xvfb's display number, the bus address).
std::string readLine(int fd) {
    std::string line;
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n') {
        line.push_back(c);
    }
    return line;
}

std::string run(const std::string& command, const std::vector<std::string>& argv, const std::string& display) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::close(fds[0]);
        ::setenv("DISPLAY", display.c_str(), 1);
        std::vector<char*> args{const_cast<char*>(command.c_str())};
        for (const auto& a : argv) {
            args.push_back(const_cast<char*>(a.c_str()));
        }
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    ::waitpid(pid, nullptr, 0);
    return out;
}

// Whether a window of the alarm program sits inside the tray host's panel (xwininfo -tree).
bool trayIconEmbedded(const std::string& tree) {
    const std::size_t panel = tree.find("(\"panel\" \"trayer\")");
    if (panel == std::string::npos) {
        return false;
    }
    const std::size_t lineStart = tree.rfind('\n', panel) + 1;
    const std::size_t indent = tree.find_first_not_of(' ', lineStart) - lineStart;
    std::size_t pos = tree.find('\n', panel);
    while (pos != std::string::npos && pos + 1 < tree.size()) {
        const std::size_t next = tree.find('\n', pos + 1);
        const std::string line = tree.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1);
        const std::size_t ind = line.find_first_not_of(' ');
        if (ind != std::string::npos && ind <= indent && line.find("children") == std::string::npos) {
            return false;  // left the panel's subtree
        }
        if (line.find("(\"pendix\" \"Pendix\")") != std::string::npos) {
            return true;
        }
        pos = next;
    }
    return false;
}

class PendixGui : public ::testing::Test {
  protected:
    void TearDown() override {
        for (auto it = pids_.rbegin(); it != pids_.rend(); ++it) {
            ::kill(*it, SIGKILL);
            ::waitpid(*it, nullptr, 0);
        }
    }

    pid_t start(const std::vector<std::string>& argv, const std::vector<std::string>& env, int writeFd = -1) {
        const pid_t pid = spawn(argv, env, dir_ / "log.txt", writeFd);
        pids_.push_back(pid);
        return pid;
    }

    std::string startWithPipe(const std::vector<std::string>& argv) {
        int fds[2];
        if (::pipe(fds) != 0) {
            return {};
        }
        start(argv, {}, fds[1]);
        ::close(fds[1]);
        std::string line = readLine(fds[0]);
        ::close(fds[0]);
        return line;
    }

    TempDir dir_;
    std::vector<pid_t> pids_;
};

TEST_F(PendixGui, StartsInTheTrayRingsWithANotificationAndEndsWithTheSession) {
    if (!onPath("Xvfb") || !onPath("trayer") || !onPath("dbus-daemon") || !onPath("xwininfo")) {
        GTEST_SKIP() << "needs Xvfb, trayer, dbus-daemon and xwininfo";
    }
    const std::string display =
        ":" + startWithPipe({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_GT(display.size(), 1u);
    const std::string bus = startWithPipe({"dbus-daemon", "--session", "--nofork", "--nosyslog", "--print-address=3"});
    ASSERT_FALSE(bus.empty());

    int argc = 1;
    char name[] = "pendix_gui_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QDBusConnection connection = QDBusConnection::connectToBus(QString::fromStdString(bus), "zindor-test");
    ASSERT_TRUE(connection.isConnected());
    NotificationService service;
    ASSERT_TRUE(connection.registerObject("/org/freedesktop/Notifications", &service, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(connection.registerService("org.freedesktop.Notifications"));

    start({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24"},
          {"DISPLAY=" + display});
    // The tray host has its panel (and the tray) before the program looks for it.
    for (int i = 0;
         i < 100 && run("xwininfo", {"-root", "-tree"}, display).find("(\"panel\" \"trayer\")") == std::string::npos;
         ++i) {
        QThread::msleep(50);
    }

    for (const char* sub : {"run", "config", "data", "home"}) {
        fs::create_directories(dir_ / sub);
    }
    fs::permissions(dir_ / "run", fs::perms::owner_all);
    testing_support::writeBytes(dir_ / "data" / "zindor.txt",
                                "2025-05-02\t09:00\tFr\t2Q\t18KW\tZahnarzt <Dr. M\xFCller>\r\n");
    const pid_t pendix =
        start({PENDIX_PROGRAM},
              {"DISPLAY=" + display, "DBUS_SESSION_BUS_ADDRESS=" + bus, "XDG_RUNTIME_DIR=" + (dir_ / "run").string(),
               "XDG_CONFIG_HOME=" + (dir_ / "config").string(), "ZINDOR_DATA_DIR=" + (dir_ / "data").string(),
               "HOME=" + (dir_ / "home").string(), "ZINDOR_JETZT=2025-05-02T08:59:57", "QT_QPA_PLATFORM=xcb",
               "LC_ALL=C.UTF-8"});

    QElapsedTimer waited;
    waited.start();
    while (service.received.empty() && waited.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    }
    ASSERT_EQ(service.received.size(), 1u) << testing_support::readBytes(dir_ / "log.txt");
    EXPECT_EQ(service.received[0].summary, "AlmarekWECKER - Erinnerung");
    EXPECT_EQ(service.received[0].body,
              "In 0 Minunten...\n\nFr\t09:00\tZahnarzt &lt;Dr. Müller&gt;\n\n\nVorweckzeiten: -60,-30,-15 Minuten");

    // The message box follows the notification.
    std::string tree;
    for (int i = 0; i < 50 && tree.find("\"AlmarekWECKER - Erinnerung\"") == std::string::npos; ++i) {
        QThread::msleep(100);
        tree = run("xwininfo", {"-root", "-tree"}, display);
    }
    EXPECT_TRUE(trayIconEmbedded(tree)) << tree;
    EXPECT_NE(tree.find("\"AlmarekWECKER - Mai\": (\"pendix\" \"Pendix\")"), std::string::npos) << tree;
    EXPECT_NE(tree.find("\"AlmarekWECKER - Erinnerung\""), std::string::npos) << tree;
    const auto settings = dir_ / "config" / "zindor" / "Almarek.ini";
    EXPECT_NE(testing_support::readBytes(settings).find("Fenstertitel=AlmarekWECKER - Mai"), std::string::npos);

    // The session ends: the program counts down and ends, emptying its caption setting.
    ::kill(pendix, SIGTERM);
    int status = -1;
    for (int i = 0; i < 100 && ::waitpid(pendix, &status, WNOHANG) == 0; ++i) {
        QThread::msleep(100);
    }
    pids_.erase(std::find(pids_.begin(), pids_.end(), pendix));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string after = testing_support::readBytes(settings);
    EXPECT_NE(after.find("Fenstertitel="), std::string::npos) << after;
    EXPECT_EQ(after.find("Fenstertitel=AlmarekWECKER"), std::string::npos) << after;
}

}  // namespace
