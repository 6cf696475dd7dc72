#pragma once
// Child processes for tests that run real programs (the suite's programs, Xvfb, a tray host): started
// with an argument list, with extra environment, their output going to a log file.
#include <sys/types.h>

#include <filesystem>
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

}  // namespace testing_support
