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

// Runs zindor with the arguments (no shell involved); env names variables set for the run.
CliRun runZindor(const std::vector<std::string>& args,
                 const std::vector<std::pair<std::string, std::string>>& env = {});

}  // namespace testing_support
