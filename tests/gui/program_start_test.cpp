// The calendar program started as a menu entry or the alarm program starts it: without the
// variables the test scripts set for the viewer, it still shows its calendar.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

TEST(ProgramStart, TheCalendarStartsAsRootWithoutTheViewerSwitchFromOutside) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "the viewer's sandbox matters only to root";
    }
    TempDir dir;
    for (const char* sub : {"run", "config", "data"}) {
        fs::create_directories(dir / sub);
    }
    fs::permissions(dir / "run", fs::perms::owner_all, fs::perm_options::replace);
    testing_support::writeBytes(dir / "data" / "zindor.txt", "2025-05-02\t09:00\tFr\t2Q\t18KW\tZahnarzt\r\n");
    const fs::path log = dir / "log.txt";
    const pid_t pid = testing_support::spawn(
        {ZUDEVAV_PROGRAM},
        {{"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + (dir / "run").string(),
          "XDG_CONFIG_HOME=" + (dir / "config").string(), "ZINDOR_DATA_DIR=" + (dir / "data").string(),
          "HOME=" + dir.path().string(), "ZINDOR_STARTZEIT=1"},
         {"QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINE_CHROMIUM_FLAGS"}},
        log);
    ASSERT_GT(pid, 0);
    // Polled until the calendar is shown or the program has ended; ctest's timeout guards a hang.
    bool shown = false;
    bool ended = false;
    while (!shown && !ended) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shown = testing_support::readBytes(log).find("Kalender gezeigt nach") != std::string::npos;
        ended = ::waitpid(pid, nullptr, WNOHANG) == pid;
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    EXPECT_TRUE(shown) << testing_support::readBytes(log);
}

}  // namespace
