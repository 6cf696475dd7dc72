// The three desktop programs as built, started as a user starts them: each removes the temporary
// files that killed writers left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// For each program, one pass builds a private home with data, config and runtime folders and
// plants two half-written temporaries. It then starts the program in a child process whose
// environment points at those folders, and polls until both files are gone or 60 seconds pass.
TEST(ProgrammeStart, EveryProgramRemovesTheTemporaryFilesOfEndedWritersWhenItStarts) {
    for (const char* program : {ZUDEVAV_PROGRAM, PENDIX_PROGRAM, SKRIBORA_PROGRAM}) {
        testing_support::TempDir dir;
        const auto daten = dir / "daten";
        const auto einstellungen = dir / "config" / "zindor";
        fs::create_directories(daten);
        fs::create_directories(einstellungen);
        fs::create_directories(dir / "run");
        // Qt expects XDG_RUNTIME_DIR to be accessible by its owner only and warns about any other
        // mode.
        fs::permissions(dir / "run", fs::perms::owner_all);
        // Both leftover names carry this process id and a sequence number, for example
        // ".zindor.txt.tmp4711-2", so they look like the work of a writer that is no longer
        // running.
        const std::string ended = std::to_string(testing_support::endedProcessId());
        const fs::path leftovers[] = {daten / (".zindor.txt.tmp" + ended + "-1"),
                                      einstellungen / (".Almarek.ini.tmp" + ended + "-2")};
        for (const auto& f : leftovers) {
            testing_support::writeBytes(f, "halb geschrieben");
        }
        // The environment is changed only in the child, between fork and exec, so the test process
        // and the next loop pass keep their own.
        const pid_t pid = ::fork();
        // _exit(127) is reached only if execl fails; the files then stay and the expectation below
        // fails for that program.
        if (pid == 0) {
            ::setenv("ZINDOR_DATA_DIR", daten.c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", (dir / "run").c_str(), 1);
            ::setenv("HOME", dir.path().c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::execl(program, program, nullptr);
            ::_exit(127);
        }
        // The program removes them before its first window; it is ended once they are gone.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Both files must be gone, the data folder's and the config folder's.
        auto gone = [&] { return !fs::exists(leftovers[0]) && !fs::exists(leftovers[1]); };
        // Polls every 20 ms; the child is killed either way once this loop ends.
        while (!gone() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // The program's path in the message tells which of the three left files behind.
        EXPECT_TRUE(gone()) << program;
    }
}

}  // namespace
