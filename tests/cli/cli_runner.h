#pragma once
// Runs the zindor command line and collects what it printed.
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

struct CliOptions {
    std::vector<std::pair<std::string, std::string>> env;  // variables set for the run
    bool withoutRootRights = false;                        // run as the user "nobody" when the tests run as root
    unsigned timeoutSeconds = 120;                         // a run that hangs is ended then (exit code -1)
    std::string program = ZINDOR_CLI;                      // the zindor binary to start
    std::string outputTo;  // a file for the output instead of collecting it (e.g. "/dev/full")
};

// Runs zindor with the arguments (no shell involved); env names variables set for the run.
CliRun runZindor(const std::vector<std::string>& args,
                 const std::vector<std::pair<std::string, std::string>>& env = {});
CliRun runZindor(const std::vector<std::string>& args, const CliOptions& options);

// Whether another user may start the command line: every folder above it lets others pass. A build
// in a private folder (mode 0700) cannot be run without root rights.
bool zindorReachableByOthers();

}  // namespace testing_support
