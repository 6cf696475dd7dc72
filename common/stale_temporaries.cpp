/*
 * Finds and deletes the temporary files of the atomic writer whose process is gone.
 * temporaryFileProcess parses the PID out of a name of the form ".NAME.tmpPID-N". removeWhere
 * walks one folder and skips any entry whose name does not parse, fails the extra name test, is
 * not a regular file, is a symlink or whose PID still answers kill(pid, 0); it removes the rest.
 * The public functions differ only in the folders they scan and the name test they pass.
 */
#include "common/stale_temporaries.h"

#include <signal.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

namespace common {

namespace fs = std::filesystem;

namespace {

bool allDigits(std::string_view s) {
    if (s.empty()) {
        return false;
    }
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool processExists(pid_t pid) {
    // EPERM: the process exists but belongs to someone else.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

std::optional<pid_t> temporaryFileProcess(std::string_view name) {
    constexpr std::string_view kMark = ".tmp";
    // rfind takes the last ".tmp", so a file name that itself holds ".tmp" still parses:
    // ".a.tmp.txt.tmp12-3" gives rest "12-3".
    const std::size_t mark = name.rfind(kMark);
    // "." + at least one character of the file's name + ".tmp" + PID + "-" + number
    if (name.size() < 2 || name.front() != '.' || mark == std::string_view::npos || mark < 2) {
        return std::nullopt;
    }
    const std::string_view rest = name.substr(mark + kMark.size());
    const std::size_t dash = rest.find('-');
    // Both parts must be nonempty runs of digits, so "4711-" and "47a1-5" give nullopt.
    if (dash == std::string_view::npos || !allDigits(rest.substr(0, dash)) || !allDigits(rest.substr(dash + 1))) {
        return std::nullopt;
    }
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    // from_chars reports a PID too large for pid_t as an error instead of wrapping it; 0 is
    // refused because kill(0, 0) would address the caller's own process group.
    if (ec != std::errc() || end != rest.data() + dash || pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

namespace {

// Removes the leftovers in the folder whose name passes the test.
template <typename NameTest>
std::size_t removeWhere(const fs::path& folder, NameTest nameTest) {
    std::size_t removed = 0;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // A folder that cannot be opened, or an error while iterating, ends the scan quietly with the
    // count so far.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto pid = temporaryFileProcess(name);
        std::error_code typeEc;
        // An entry whose type cannot be read counts as not regular and is kept.
        if (!pid || !nameTest(name) || !it->is_regular_file(typeEc) || it->is_symlink(typeEc) || processExists(*pid)) {
            continue;
        }
        std::error_code removeEc;
        if (fs::remove(it->path(), removeEc)) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace

std::size_t removeStaleTemporariesIn(const fs::path& folder) {
    return removeWhere(folder, [](const std::string&) { return true; });
}

int removeStaleTemporaries(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // The prefix ends in ".tmp", so ".a.txt.tmp1-2" matches the file "a.txt" but
    // ".a.txt.bak.tmp1-2" does not.
    const std::string prefix = "." + file.filename().string() + ".tmp";
    return static_cast<int>(removeWhere(folder, [&](const std::string& name) { return name.starts_with(prefix); }));
}

std::size_t removeStaleTemporariesAtStart(const fs::path& dataFolder, const fs::path& settingsFolder) {
    return removeStaleTemporariesIn(dataFolder) + removeStaleTemporariesIn(dataFolder / "Sicherungskopie") +
           removeStaleTemporariesIn(settingsFolder);
}

}  // namespace common
