// zindor ics, ics-import and caldav-senden: the iCalendar commands need libical (and the publish Qt
// Network), which every other command does without: a one-shot query then starts in a few MB
// instead of loading them. These calls are handed to the iCalendar program installed with zindor
// (zindor-ical): the same arguments; it takes over standard input and output and the exit code.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <vector>

#include "cli/command.h"
#include "cli/ical_command_texts.h"

namespace {

namespace fs = std::filesystem;

// The places the iCalendar program may be: beside zindor (the build folder), then zindor's private
// program folder (the installed layout), which is named when it is missing.
std::vector<fs::path> icalPlaces() {
    std::error_code ec;
    const fs::path folder = fs::read_symlink("/proc/self/exe", ec).parent_path();
    return {folder / ZINDOR_ICAL_PROGRAM, (folder / ZINDOR_ICAL_FOLDER / ZINDOR_ICAL_PROGRAM).lexically_normal()};
}

int icalUebergeben(cli::Context& ctx) {
    const auto places = icalPlaces();
    const auto found =
        std::find_if(places.begin(), places.end(), [](const fs::path& p) { return ::access(p.c_str(), X_OK) == 0; });
    if (found == places.end()) {
        return ctx.fail("Das iCalendar-Programm fehlt: " + places.back().string() + " (zindor neu installieren).");
    }
    const fs::path program = *found;
    std::vector<std::string> args = cli::commandLine();
    if (args.empty()) {
        args.emplace_back("zindor");
    }
    args[0] = program.string();
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    ctx.out.flush();
    ctx.err.flush();
    std::cout.flush();
    ::execv(argv[0], argv.data());
    return ctx.fail("Das iCalendar-Programm lässt sich nicht starten: " + program.string() + " (" +
                    std::strerror(errno) + ")");
}

}  // namespace

ZINDOR_COMMAND(cli::kIcsText.name, cli::kIcsText.usage, cli::kIcsText.summary, icalUebergeben);
ZINDOR_COMMAND(cli::kIcsImportText.name, cli::kIcsImportText.usage, cli::kIcsImportText.summary, icalUebergeben);
#ifdef ZINDOR_ICAL_CALDAV
ZINDOR_COMMAND(cli::kCaldavSendenText.name, cli::kCaldavSendenText.usage, cli::kCaldavSendenText.summary,
               icalUebergeben);
#endif
