// zindor: the command-line companion of the calendar, on the same library.
//   zindor [--ordner DIR] [--jetzt YYYY-MM-DDTHH:NN] BEFEHL [ARGUMENTE...]
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "common/data_folder.h"
#include "common/date_parse.h"
#include "common/stale_temporaries.h"
#include "common/top_level.h"
#include "common/version.h"

namespace {

// Lists each registered command's usage line, with its summary indented on the line below.
void printUsage(std::ostream& out) {
    out << "Aufruf: zindor [--ordner ORDNER] [--jetzt JJJJ-MM-TTTHH:MM] BEFEHL [ARGUMENTE...]\n"
           "       zindor --version\n\nBefehle:\n";
    for (const auto& [name, info] : cli::commands()) {
        out << "  " << info.usage << "\n      " << info.summary << "\n";
    }
}

int run(int argc, char** argv) {
    // The whole argument vector is kept so that a command can pass the call on unchanged, as the
    // iCalendar handover does through execv.
    cli::commandLine().assign(argv, argv + argc);
    std::vector<std::string> rest;
    std::string folderArg;
    std::string nowArg;
    bool folderGiven = false;
    bool nowGiven = false;
    // The global options may stand anywhere, even after the command. Each is taken out together
    // with its value and every other word is kept in order, so rest[0] is the command. A repeated
    // option keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--ordner" || a == "--jetzt") {
            if (i + 1 >= argc) {
                std::cerr << "zindor: Option " << a << " braucht einen Wert.\n";
                return 1;
            }
            (a == "--ordner" ? folderArg : nowArg) = argv[++i];
            (a == "--ordner" ? folderGiven : nowGiven) = true;
        } else {
            rest.push_back(a);
        }
    }
    // --version and the help options count only as the first remaining word.
    if (!rest.empty() && (rest[0] == "--version" || rest[0] == "-V")) {
        std::cout << "zindor " << common::kVersion << "\n";
        return 0;
    }
    if (rest.empty() || rest[0] == "--hilfe" || rest[0] == "--help" || rest[0] == "-h") {
        // A call without a command prints the usage to stderr and fails with 1, while an explicit
        // help request prints it to stdout and succeeds.
        printUsage(rest.empty() ? std::cerr : std::cout);
        return rest.empty() ? 1 : 0;
    }

    std::unique_ptr<common::Clock> clock;
    // With --jetzt every command sees a fixed moment in the form JJJJ-MM-TTTHH:MM; without it the
    // system clock is used.
    if (nowGiven) {
        const auto now = common::parseDateTime(nowArg);
        if (!now) {
            std::cerr << "zindor: Ungültige Zeitangabe für --jetzt: " << nowArg << " (erwartet JJJJ-MM-TTTHH:MM)\n";
            return 1;
        }
        clock = std::make_unique<common::FixedClock>(*now);
    } else {
        clock = std::make_unique<common::SystemClock>();
    }

    std::filesystem::path folder = folderGiven ? std::filesystem::path(folderArg) : common::dataFolderPath();
    // A given folder that does not exist yet is accepted; only an existing path that is not a
    // directory is rejected. An error from exists counts as not existing.
    if (folderGiven) {
        std::error_code ec;
        if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec)) {
            std::cerr << "zindor: Kein Ordner: " << folder.string() << "\n";
            return 1;
        }
    }

    // Stale temporaries are removed before the command is looked up, so this also happens for an
    // unknown command.
    common::removeStaleTemporariesAtStart(folder, common::SettingsStore::defaultFolder());
    const auto it = cli::commands().find(rest[0]);
    if (it == cli::commands().end()) {
        std::cerr << "zindor: Unbekannter Befehl: " << rest[0] << "\n";
        printUsage(std::cerr);
        return 1;
    }
    common::SettingsStore settings(common::SettingsStore::defaultFolder());
    // The command receives the words after its name as its arguments.
    cli::Context ctx{folder, folderGiven, *clock, settings, {rest.begin() + 1, rest.end()}, std::cout, std::cerr};
    const int code = it->second.run(ctx);
    // Output that could not be written (a full disk, a closed output) is no success.
    std::cout.flush();
    // A failed flush of stdout turns a success into exit code 1 but keeps a command's own non-zero
    // code.
    if (!std::cout) {
        std::cerr << "zindor: Ausgabe kann nicht geschrieben werden.\n";
        return code == 0 ? 1 : code;
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    return common::runReportingErrors("zindor", std::cerr, [&] { return run(argc, argv); });
}
