/*
 * Runs the zindor binary in a forked child. The child's stdout and stderr go to files in a fresh
 * temporary folder, and after the child exits its exit code and both files are read back. In the
 * child, options set environment variables, optionally drop root rights, and arm a timeout alarm
 * before exec. zindorReachableByOthers walks from the binary up to the root and checks the
 * others-execute bit on each entry.
 */
#include "tests/cli/cli_runner.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

// Puts only the variables into default options: the timeout, the program and collected output stay
// as declared.
CliRun runZindor(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env) {
    CliOptions options;
    options.env = env;
    return runZindor(args, options);
}

CliRun runZindor(const std::vector<std::string>& args, const CliOptions& options) {
    TempDir dir;
    const auto outFile = dir / "out";
    const auto errFile = dir / "err";
    CliRun run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(options.outputTo.empty() ? outFile.c_str() : options.outputTo.c_str(),
                               O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // setenv runs in the child only, so the test process's environment is left as it was.
        for (const auto& [name, value] : options.env) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        // Exit code 126 tells a failed rights drop apart from 127, a failed exec.
        if (options.withoutRootRights && !dropRootRights()) {
            ::_exit(126);
        }
        ::alarm(options.timeoutSeconds);  // kept across exec: a hanging run ends with SIGALRM
        std::vector<char*> argv;
        // argv[0] is the program path; execv needs the list to end with a null pointer.
        argv.push_back(const_cast<char*>(options.program.c_str()));
        for (const auto& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(options.program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal, such as SIGALRM from the timeout, gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readBytes(outFile);
    run.err = readBytes(errFile);
    return run;
}

bool zindorReachableByOthers() {
    std::filesystem::path p(ZINDOR_CLI);
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) {
        return false;
    }
    // The break at the root is needed because the parent of "/" is "/" again, so the loop would
    // never end; a relative path instead ends when its parent becomes empty.
    for (p = p.parent_path(); !p.empty(); p = p.parent_path()) {
        if (::stat(p.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) {
            return false;
        }
        if (p == p.root_path()) {
            break;
        }
    }
    return true;
}

}  // namespace testing_support
