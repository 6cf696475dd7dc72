/*
 * Holds the command registry and the helpers shared by the commands. commands() and commandLine()
 * return function-local statics, so a ZINDOR_COMMAND object built during static initialization in
 * another file finds the map already constructed. parseArgs splits the raw arguments, dateOption
 * turns an option into a date, and Context::fail and ensureFolder print German errors to the
 * context's error stream.
 */
#include "cli/command.h"

#include <algorithm>
#include <ostream>

#include "common/date_parse.h"
#include "common/private_folder.h"

namespace cli {

std::map<std::string, CommandInfo>& commands() {
    static std::map<std::string, CommandInfo> all;
    return all;
}

std::vector<std::string>& commandLine() {
    static std::vector<std::string> line;
    return line;
}

// It always returns 1, so a command can write return ctx.fail(...).
int Context::fail(const std::string& message) const {
    err << "zindor: " << message << "\n";
    return 1;
}

bool Context::ensureFolder() const {
    if (!common::createPrivateFolders(folder)) {
        fail("Datenordner kann nicht angelegt werden: " + folder.string());
        return false;
    }
    return true;
}

ParsedArgs parseArgs(const std::vector<std::string>& args, const std::vector<std::string>& withValue,
                     const std::vector<std::string>& flags) {
    ParsedArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Only words longer than two characters that start with "--" count as options; "--" itself
        // and "-x" are positional. Flags are looked up first, and a repeated option keeps its last
        // value.
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            const std::string name = a.substr(2);
            if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
                parsed.options[name] = "1";
            } else if (std::find(withValue.begin(), withValue.end(), name) != withValue.end()) {
                if (i + 1 >= args.size()) {
                    parsed.error = "Option " + a + " braucht einen Wert.";
                    // Parsing stops at the first error; options read before it stay in the result.
                    return parsed;
                }
                // The next word is taken as the value even if it starts with "--"; for example,
                // "--notiz --x" gives notiz "--x".
                parsed.options[name] = args[++i];
            } else {
                parsed.error = "Unbekannte Option: " + a;
                return parsed;
            }
        } else {
            parsed.positional.push_back(a);
        }
    }
    return parsed;
}

std::optional<common::Date> parseDateArg(const std::string& text) {
    return common::parseDate(text);
}

bool dateOption(const Context& ctx, const ParsedArgs& args, const std::string& name, common::Date& date) {
    const auto it = args.options.find(name);
    // When the option is absent, date keeps the caller's default.
    if (it == args.options.end()) {
        return true;
    }
    const auto parsed = parseDateArg(it->second);
    if (!parsed) {
        ctx.fail("Ungültiges Datum: " + it->second + " (erwartet JJJJ-MM-TT oder TT.MM.JJJJ)");
        return false;
    }
    date = *parsed;
    return true;
}

}  // namespace cli
