/*
 * Starts, finds and talks to child processes for tests. onPath looks for an executable in three
 * fixed folders. spawn forks; the child sends its output to a log file, optionally keeps a pipe as
 * descriptor 3, adjusts its environment and executes the program. readLine takes the first line a
 * child writes to a pipe.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace testing_support {

bool onPath(const char* program) {
    // Only these three folders are checked, not the PATH variable, so a program installed anywhere
    // else reports false.
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        if (::access((std::string(dir) + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

pid_t spawn(const std::vector<std::string>& argv, const ChildEnvironment& env, const std::filesystem::path& logFile,
            int writeFd) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The log is opened for appending, so several children or runs can write into one log
        // without overwriting each other.
        const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::dup2(log, 1);
        ::dup2(log, 2);
        // The default of -1 means no descriptor 3 is set up.
        if (writeFd >= 0) {
            ::dup2(writeFd, 3);
        }
        for (const auto& name : env.unset) {
            ::unsetenv(name.c_str());
        }
        // putenv keeps the pointer itself rather than a copy, which works here because the strings
        // of env stay in the forked child's memory until execvp replaces it.
        for (const auto& e : env.set) {
            ::putenv(const_cast<char*>(e.c_str()));
        }
        std::vector<char*> args;
        for (const auto& a : argv) {
            args.push_back(const_cast<char*>(a.c_str()));
        }
        // The terminating null marks the end of argv for execvp; if execvp returns, the program
        // could not be started and the child exits with 127 through _exit, so the parent's stdio
        // buffers copied by fork are not flushed twice.
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    // In the parent this is the child's pid, or -1 when fork failed.
    return pid;
}

std::string readLine(int fd) {
    std::string line;
    char c = 0;
    // Reading one byte at a time takes nothing past the newline from the pipe, so later lines stay
    // for the next call; end of file or an error ends the line early, and "99\n" gives "99".
    while (::read(fd, &c, 1) == 1 && c != '\n') {
        line.push_back(c);
    }
    return line;
}

}  // namespace testing_support
