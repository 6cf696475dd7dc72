/*
 * Writes shortcuts as desktop entry files and reads them back. create writes one [Desktop Entry]
 * group: documents and URLs become Type=Link with a URL key, everything else becomes
 * Type=Application with an Exec line from desktopExec. Every value passes through escapeValue, so
 * read applies unescapeValue before splitDesktopExec takes the Exec line apart.
 */
#include "platform/desktop_shortcuts.h"

#include <cstdlib>
#include <map>
#include <system_error>
#include <vector>

#include "common/atomic_file.h"
#include "common/case_fold.h"
#include "common/text_file.h"

namespace platform {

namespace {

// A value of a desktop entry: line ends and backslashes escaped.
std::string escapeValue(const std::string& s) {
    // Example: a line break becomes backslash and n, and a backslash becomes two backslashes, so
    // each value stays on one line.
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string unescapeValue(const std::string& s) {
    std::string out;
    // Reverses escapeValue and also reads \s as a space. An unknown escape yields the character
    // itself, and a backslash at the very end is kept.
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char n = s[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n == 's' ? ' ' : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

// One argument of an Exec line in double quotes, with the reserved characters escaped.
std::string quoteExecArgument(const std::string& arg) {
    std::string out = "\"";
    for (char c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            out += '\\';
        }
        if (c == '%') {
            out += '%';
        }
        out += c;
    }
    return out + "\"";
}

bool isDocument(const std::filesystem::path& target) {
    // The extension is compared in lower case, so .TXT counts too, and any target containing ://
    // is a document.
    const std::string ext = common::toLower(target.extension().string());
    return ext == ".htm" || ext == ".html" || ext == ".txt" || ext == ".rtf" ||
           target.string().find("://") != std::string::npos;
}

// Key=value pairs of the first group of an ini-like file.
std::map<std::string, std::string> readKeys(const std::string& text) {
    std::map<std::string, std::string> keys;
    int groups = 0;
    common::forEachLine(
        text,
        [&](std::string_view line) {
            // Empty and # lines are skipped, lines without = are ignored, and the callback returns
            // false at the second group header.
            if (line.empty() || line[0] == '#') {
                return true;
            }
            if (line[0] == '[') {
                return ++groups <= 1;
            }
            const std::size_t eq = line.find('=');
            if (eq == std::string_view::npos) {
                return true;
            }
            // Spaces are trimmed only after the key and before the value. std::map::emplace keeps
            // the first value of a key that occurs twice.
            std::string_view key = line.substr(0, eq);
            while (!key.empty() && key.back() == ' ') {
                key.remove_suffix(1);
            }
            std::string_view value = line.substr(eq + 1);
            while (!value.empty() && value.front() == ' ') {
                value.remove_prefix(1);
            }
            keys.emplace(key, value);
            return true;
        },
        common::LineEnds::Lf);
    return keys;
}

std::filesystem::path fromFileUrl(const std::string& url) {
    if (url.rfind("file://", 0) == 0) {
        return std::filesystem::path(url.substr(7));
    }
    return std::filesystem::path(url);
}

}  // namespace

std::string desktopExec(const std::filesystem::path& program, const std::string& arguments) {
    // All arguments form one quoted argument: /usr/bin/x with "-a b" gives "/usr/bin/x" "-a b".
    std::string exec = quoteExecArgument(program.string());
    if (!arguments.empty()) {
        exec += " " + quoteExecArgument(arguments);
    }
    return exec;
}

std::pair<std::string, std::string> splitDesktopExec(const std::string& exec) {
    std::vector<std::string> args;
    std::string cur;
    bool inQuotes = false;
    bool have = false;
    // Inside quotes a backslash takes the next character as it is and %% is one %; outside quotes
    // a space ends an argument. have marks a begun argument, so "" still yields an empty one.
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (inQuotes) {
            if (c == '\\' && i + 1 < exec.size()) {
                cur += exec[++i];
            } else if (c == '"') {
                inQuotes = false;
            } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
                cur += '%';
                ++i;
            } else {
                cur += c;
            }
        } else if (c == '"') {
            inQuotes = true;
            have = true;
        } else if (c == ' ') {
            if (have) {
                args.push_back(cur);
                cur.clear();
                have = false;
            }
        } else if (c == '%' && i + 1 < exec.size()) {
            if (exec[i + 1] == '%') {
                cur += '%';
                have = true;
            }
            ++i;  // field codes such as %f are dropped
        } else {
            cur += c;
            have = true;
        }
    }
    if (have) {
        args.push_back(cur);
    }
    // The first argument is the program, and the rest are joined with single spaces, which drops
    // their quotes.
    if (args.empty()) {
        return {};
    }
    std::string rest;
    for (std::size_t i = 1; i < args.size(); ++i) {
        rest += (i > 1 ? " " : "") + args[i];
    }
    return {args[0], rest};
}

std::filesystem::path DesktopShortcuts::pathOf(const std::filesystem::path& folder, const std::string& name) const {
    return folder / (name + ".desktop");
}

bool DesktopShortcuts::exists(const std::filesystem::path& shortcutFile) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(shortcutFile, ec);
}

bool DesktopShortcuts::create(const std::filesystem::path& shortcutFile, const Shortcut& shortcut) {
    std::error_code ec;
    std::filesystem::create_directories(shortcutFile.parent_path(), ec);
    const bool document = isDocument(shortcut.target);
    std::string text = "[Desktop Entry]\n";
    text += document ? "Type=Link\n" : "Type=Application\n";
    const std::string name = shortcut.description.empty() ? shortcutFile.stem().string() : shortcut.description;
    text += "Name=" + escapeValue(name) + "\n";
    if (document) {
        const std::string t = shortcut.target.string();
        text += "URL=" + escapeValue(t.find("://") != std::string::npos ? t : "file://" + t) + "\n";
    } else {
        text += "Exec=" + escapeValue(desktopExec(shortcut.target, shortcut.arguments)) + "\n";
        text += "Terminal=false\n";
    }
    if (!shortcut.workingDir.empty()) {
        text += "Path=" + escapeValue(shortcut.workingDir.string()) + "\n";
    }
    if (!shortcut.icon.empty()) {
        text += "Icon=" + escapeValue(shortcut.icon) + "\n";
    }
    // The show command has its own key so read can return it; when the key is missing, read keeps
    // the Shortcut default.
    text += "X-Zindor-ShowCommand=" + std::to_string(shortcut.showCommand) + "\n";
    if (!common::writeFileAtomic(shortcutFile, text).ok()) {
        return false;
    }
    // Only application entries get the owner's execute bit. An error setting it is ignored, and
    // create still returns true.
    if (!document) {
        std::filesystem::permissions(shortcutFile, std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add, ec);
    }
    return true;
}

std::optional<Shortcut> DesktopShortcuts::read(const std::filesystem::path& shortcutFile) const {
    auto bytes = common::readFileBytes(shortcutFile);
    if (!bytes.ok() || !bytes->has_value()) {
        return std::nullopt;
    }
    const auto keys = readKeys(**bytes);
    auto get = [&](const char* key) {
        auto it = keys.find(key);
        return it == keys.end() ? std::string() : unescapeValue(it->second);
    };
    Shortcut s;
    // A URL key takes precedence over Exec.
    if (auto url = get("URL"); !url.empty()) {
        s.target = fromFileUrl(url);
    } else {
        auto [program, args] = splitDesktopExec(get("Exec"));
        s.target = program;
        s.arguments = args;
    }
    s.workingDir = get("Path");
    s.description = get("Name");
    s.icon = get("Icon");
    if (auto show = get("X-Zindor-ShowCommand"); !show.empty()) {
        s.showCommand = std::atoi(show.c_str());
    }
    return s;
}

bool DesktopShortcuts::remove(const std::filesystem::path& shortcutFile) {
    std::error_code ec;
    return std::filesystem::remove(shortcutFile, ec);
}

}  // namespace platform
