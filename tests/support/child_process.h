#pragma once
// Child processes for tests that run real programs (the suite's programs, Xvfb, a tray host): started
// with an argument list, with extra environment, their output going to a log file. And a piece of a
// test run in a child process: work that may hang (the child is ended by an alarm) or that needs
// another user's rights.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Whether an executable of that name is in /usr/bin, /usr/local/bin or /bin.
bool onPath(const char* program);

struct ChildEnvironment {
    std::vector<std::string> set;    // "NAME=value", on top of the test's own environment
    std::vector<std::string> unset;  // names removed from it
};

// Starts argv[0] (searched on PATH) with the arguments; stdout and stderr append to logFile.
// writeFd, when given, stays open in the child as descriptor 3.
pid_t spawn(const std::vector<std::string>& argv, const ChildEnvironment& env, const std::filesystem::path& logFile,
            int writeFd = -1);

// The first line a child writes to a pipe (Xvfb's display number, a bus address).
std::string readLine(int fd);

// The child's exit code (body's return value); 128 + the signal when it was ended by one, so a
// hang shows as 128 + SIGALRM.
int runInChild(const std::function<int()>& body, unsigned timeoutSeconds = 30);

// The id of a process that has ended: no process has it (until the system hands it out again).
int endedProcessId();

// Drops to the unprivileged user "nobody" (uid and gid 65534) when running as root; true when
// the process then runs without root's rights (or never had them).
bool dropRootRights();

}  // namespace testing_support
