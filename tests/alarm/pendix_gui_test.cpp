// The real alarm program under Xvfb with a tray host and a private session bus. It starts with
// its tray icon; a reminder left open holds up no later alarm and stays in front of the window;
// each alarm comes with a desktop notification; "beenden" from the tray menu answered with
// Abbrechen hides it and keeps it running; it ends after its countdown when the session ends.
// The program's clock starts just before the appointments and runs thirty times as fast.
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
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/alarm/pendix_gui_test.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::string run(const std::string& command, const std::vector<std::string>& argv, const std::string& display) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::close(fds[0]);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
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

// The line of the tray host's panel in an "xwininfo -root -tree" listing and its indent.
std::size_t panelLine(const std::string& tree, std::size_t& indent) {
    const std::size_t panel = tree.find("(\"panel\" \"trayer\")");
    if (panel != std::string::npos) {
        const std::size_t lineStart = tree.rfind('\n', panel) + 1;
        indent = tree.find_first_not_of(' ', lineStart) - lineStart;
    }
    return panel;
}

// The alarm program's window inside the tray host's panel: its line, or "" when not embedded.
std::string trayIconLine(const std::string& tree) {
    std::size_t indent = 0;
    const std::size_t panel = panelLine(tree, indent);
    if (panel == std::string::npos) {
        return {};
    }
    std::size_t pos = tree.find('\n', panel);
    while (pos != std::string::npos && pos + 1 < tree.size()) {
        const std::size_t next = tree.find('\n', pos + 1);
        const std::string line = tree.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1);
        const std::size_t ind = line.find_first_not_of(' ');
        if (ind != std::string::npos && ind <= indent && line.find("children") == std::string::npos) {
            return {};  // left the panel's subtree
        }
        if (line.find("(\"pendix\" \"Pendix\")") != std::string::npos) {
            return line;
        }
        pos = next;
    }
    return {};
}

// The size and absolute position of a window from its xwininfo line
// ("... (\"pendix\" \"Pendix\")  22x22+0+0  +1257+1").
struct Geometry {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};
Geometry geometryOf(const std::string& line) {
    Geometry g;
    const std::size_t after = line.rfind(')');
    if (after != std::string::npos) {
        int rx = 0;
        int ry = 0;
        std::sscanf(line.c_str() + after + 1, " %dx%d%d%d %d%d", &g.width, &g.height, &rx, &ry, &g.x, &g.y);
    }
    return g;
}

// Whether the program's pop-up menu is on screen (a window of the program named "Pendix", larger
// than the tray icon).
bool menuShown(const std::string& tree) {
    const std::string name = "\"Pendix\": (\"pendix\" \"Pendix\")";
    for (std::size_t pos = tree.find(name); pos != std::string::npos; pos = tree.find(name, pos + 1)) {
        const std::size_t end = tree.find('\n', pos);
        if (geometryOf(tree.substr(pos, end - pos)).width >= 100) {
            return true;
        }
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
        const pid_t pid = testing_support::spawn(argv, {env, {}}, dir_ / "log.txt", writeFd);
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
        std::string line = testing_support::readLine(fds[0]);
        ::close(fds[0]);
        return line;
    }

    // Whether the tools for the desktop are installed (else the test is skipped).
    static bool haveDesktopTools() {
        for (const char* tool : {"Xvfb", "trayer", "dbus-daemon", "xwininfo", "xdotool"}) {
            if (!testing_support::onPath(tool)) {
                return false;
            }
        }
        return true;
    }

    // Xvfb with the tray host; true once the tray host has claimed the tray.
    bool startDesktop() {
        display_ = ":" + startWithPipe({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        start({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24"},
              {"DISPLAY=" + display_});
        std::size_t indent = 0;
        // The tray host claims the tray before the program looks for it.
        return waitUntil([&] { return panelLine(tree(), indent) != std::string::npos; });
    }

    // The alarm program with its clock at jetzt when it first reads it, thirty times as fast.
    pid_t startPendix(const std::string& book, const std::string& jetzt, const std::string& bus = {}) {
        for (const char* sub : {"run", "config", "data", "home"}) {
            fs::create_directories(dir_ / sub);
        }
        fs::permissions(dir_ / "run", fs::perms::owner_all);
        testing_support::writeBytes(dir_ / "data" / "zindor.txt", book);
        return start({PENDIX_PROGRAM},
                     {"DISPLAY=" + display_, "DBUS_SESSION_BUS_ADDRESS=" + bus,
                      "XDG_RUNTIME_DIR=" + (dir_ / "run").string(), "XDG_CONFIG_HOME=" + (dir_ / "config").string(),
                      "ZINDOR_DATA_DIR=" + (dir_ / "data").string(), "HOME=" + (dir_ / "home").string(),
                      "ZINDOR_JETZT=" + jetzt, "ZINDOR_TEMPO=30", "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8"});
    }

    std::string tree() const { return run("xwininfo", {"-root", "-tree"}, display_); }
    bool mapped(const std::string& name) const {
        return run("xwininfo", {"-name", name}, display_).find("IsViewable") != std::string::npos;
    }
    void xdotool(const std::vector<std::string>& argv) const { run("xdotool", argv, display_); }

    // Polls (with a pause between looks) until done; false after two minutes (a loaded machine).
    static bool waitUntil(const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > 120000) {
                return false;
            }
            if (QCoreApplication::instance() != nullptr) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            }
            QThread::msleep(50);
        }
        return true;
    }

    TempDir dir_;
    std::vector<pid_t> pids_;
    std::string display_;
};

TEST_F(PendixGui, RingsEveryAlarmWithTheReminderLeftOpenAndEndsWithTheSession) {
    if (!haveDesktopTools()) {
        GTEST_SKIP() << "needs Xvfb, trayer, dbus-daemon, xwininfo and xdotool";
    }
    ASSERT_TRUE(startDesktop());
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

    const pid_t pendix = startPendix(
        "2025-05-02\t09:05\tFr\t2Q\t18KW\tZahnarzt <Dr. M\xFC"
        "ller>\r\n2025-05-02\t09:10\tFr\t2Q\t18KW\tBank\r\n",
        "2025-05-02T09:03:30", bus);

    // 09:05 rings; its reminder is left open; 09:10 rings all the same.
    ASSERT_TRUE(waitUntil([&] { return service.received.size() >= 2; }))
        << service.received.size() << " notifications\n"
        << testing_support::readBytes(dir_ / "log.txt");
    EXPECT_EQ(service.received[0].summary, "AlmarekWECKER - Erinnerung");
    EXPECT_EQ(service.received[0].body,
              "In 0 Minunten...\n\nFr\t09:05\tZahnarzt &lt;Dr. Müller&gt;\nFr\t09:10\tBank\n\n\n"
              "Vorweckzeiten: -60,-30,-15 Minuten");
    EXPECT_EQ(service.received[1].body,
              "In 0 Minunten...\n\nFr\t09:10\tBank\n\n\nVorweckzeiten: -60,-30,-15 Minuten\n\n"
              "Weitere Erinnerungen:\n09:05  Jetzt: Fr 09:05 Zahnarzt &lt;Dr. Müller&gt;");

    // One reminder box, in front of the window (xwininfo lists the topmost first), and the tray icon.
    std::string shown;
    ASSERT_TRUE(waitUntil([&] {
        shown = tree();
        return shown.find("\"AlmarekWECKER - Erinnerung\"") != std::string::npos;
    }));
    EXPECT_FALSE(trayIconLine(shown).empty()) << shown;
    const std::size_t box = shown.find("\"AlmarekWECKER - Erinnerung\"");
    const std::size_t window = shown.find("\"AlmarekWECKER - Mai\": (\"pendix\" \"Pendix\")");
    ASSERT_NE(window, std::string::npos) << shown;
    EXPECT_LT(box, window) << shown;
    EXPECT_EQ(shown.find("\"AlmarekWECKER - Erinnerung\"", box + 1), std::string::npos) << shown;
    const auto settings = dir_ / "config" / "zindor" / "Almarek.ini";
    EXPECT_NE(testing_support::readBytes(settings).find("Fenstertitel=AlmarekWECKER - Mai"), std::string::npos);

    // The session ends: the program counts down and ends, emptying its caption setting.
    ::kill(pendix, SIGTERM);
    int status = -1;
    ASSERT_TRUE(waitUntil([&] { return ::waitpid(pendix, &status, WNOHANG) == pendix; }));
    pids_.erase(std::find(pids_.begin(), pids_.end(), pendix));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string after = testing_support::readBytes(settings);
    EXPECT_NE(after.find("Fenstertitel="), std::string::npos) << after;
    EXPECT_EQ(after.find("Fenstertitel=AlmarekWECKER"), std::string::npos) << after;
}

TEST_F(PendixGui, EndingFromTheTrayMenuAnsweredWithAbbrechenHidesAndKeepsRunning) {
    if (!haveDesktopTools()) {
        GTEST_SKIP() << "needs Xvfb, trayer, dbus-daemon, xwininfo and xdotool";
    }
    ASSERT_TRUE(startDesktop());
    const pid_t pendix = startPendix("2025-05-02\t11:00\tFr\t2Q\t18KW\tZahnarzt\r\n", "2025-05-02T08:00:00");
    std::string icon;
    ASSERT_TRUE(waitUntil([&] {
        icon = trayIconLine(tree());
        return !icon.empty() && mapped("AlmarekWECKER - Mai");
    })) << testing_support::readBytes(dir_ / "log.txt");
    const Geometry g = geometryOf(icon);
    const int x = g.x + g.width / 2;
    const int y = g.y + g.height / 2;

    // Right click on the icon, "Programm AlmarekWECKER &beenden", then the autostart question
    // (no autostart entry yet) answered with its preselected Abbrechen.
    xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "3"});
    ASSERT_TRUE(waitUntil([&] { return menuShown(tree()); }));
    xdotool({"key", "b"});
    ASSERT_TRUE(waitUntil([&] { return mapped("AlmarekWECKER"); }));
    xdotool({"key", "Return"});

    // After the countdown the window is hidden and the program runs on: a click on the icon
    // brings the window back.
    ASSERT_TRUE(waitUntil([&] { return !mapped("AlmarekWECKER - Mai"); }))
        << testing_support::readBytes(dir_ / "log.txt");
    EXPECT_EQ(::waitpid(pendix, nullptr, WNOHANG), 0) << testing_support::readBytes(dir_ / "log.txt");
    xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    EXPECT_TRUE(waitUntil([&] { return mapped("AlmarekWECKER - Mai"); }));
    EXPECT_EQ(::waitpid(pendix, nullptr, WNOHANG), 0) << testing_support::readBytes(dir_ / "log.txt");
}

}  // namespace
