#pragma once
// The commands of the zindor command line. Each command lives in its own file and registers
// itself with ZINDOR_COMMAND; main() finds it by name.
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/settings_store.h"

namespace cli {

struct Context {
    std::filesystem::path folder;  // the data folder (--ordner or the usual rule)
    bool folderGiven = false;      // --ordner was given
    common::Clock& clock;          // "now" (--jetzt or the system clock)
    common::SettingsStore& settings;
    std::vector<std::string> args;  // the command's own arguments
    std::ostream& out;
    std::ostream& err;

    // Prints a German error text to stderr and returns exit code 1.
    int fail(const std::string& message) const;
    // Creates the data folder when missing; false (with the message printed) when that fails.
    bool ensureFolder() const;
};

using CommandFn = int (*)(Context&);

struct CommandInfo {
    std::string usage;  // e.g. "zeilen [DATEI]"
    std::string summary;
    CommandFn run;
};

std::map<std::string, CommandInfo>& commands();

// The whole command line the program was called with (argv), for a command that hands the call on
// to another program.
std::vector<std::string>& commandLine();

struct CommandRegistration {
    CommandRegistration(const std::string& name, std::string usage, std::string summary, CommandFn run) {
        commands()[name] = CommandInfo{std::move(usage), std::move(summary), run};
    }
};

// Splits a command's arguments into "--name value" options and positional words. Options listed
// in flags take no value. Unknown options and missing values are errors.
struct ParsedArgs {
    std::map<std::string, std::string> options;
    std::vector<std::string> positional;
    std::string error;  // empty when the arguments were fine
};
ParsedArgs parseArgs(const std::vector<std::string>& args, const std::vector<std::string>& withValue,
                     const std::vector<std::string>& flags = {});

// Reads a date given as "yyyy-mm-dd" or "dd.mm.yyyy".
std::optional<common::Date> parseDateArg(const std::string& text);

// The date of the option --name into date when given (date stays as it is otherwise); false, with
// the German error printed, when the option holds no date.
bool dateOption(const Context& ctx, const ParsedArgs& args, const std::string& name, common::Date& date);

}  // namespace cli

#define ZINDOR_CLI_CONCAT2(a, b) a##b
#define ZINDOR_CLI_CONCAT(a, b) ZINDOR_CLI_CONCAT2(a, b)
#define ZINDOR_COMMAND(name, usage, summary, fn)                                          \
    static const ::cli::CommandRegistration ZINDOR_CLI_CONCAT(zindorCommand_, __LINE__) { \
        name, usage, summary, fn                                                          \
    }
