#pragma once
// Runs the zindor command line and collects what it printed.
#include <string>
#include <vector>

namespace testing_support {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs zindor with the arguments (no shell involved).
CliRun runZindor(const std::vector<std::string>& args);

}  // namespace testing_support
