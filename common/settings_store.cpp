/*
 * Keeps one INI file per application in a settings folder. parseSettingsIni and writeSettingsIni
 * convert between text and Sections, and escape and unescape let backslash, CR, LF and, in names,
 * "=" and "]" survive the round trip. Reads go through load, which caches each file's parse and
 * reads the file again only when its mtime, size or inode change. Every change goes through
 * modify: it takes mutex_, then an exclusive flock on a ".lock" file beside the settings file,
 * reloads the file, applies the change, and writes the file or deletes it. Section and key names
 * compare case-insensitively.
 */
#include "common/settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "common/atomic_file.h"
#include "common/case_fold.h"
#include "common/date_parse.h"
#include "common/private_folder.h"
#include "common/text_file.h"

namespace common {

namespace fs = std::filesystem;

namespace {

// Escapes backslash, CR and LF (and "=" and "]" in names) so any text survives the file.
std::string escape(std::string_view s, bool name) {
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '=':
                // A value needs no escaped "=": reading splits a line at its first unescaped "=",
                // which lies in the escaped name.
                out += name ? "\\=" : "=";
                break;
            case ']':
                out += name ? "\\]" : "]";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

std::string unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A backslash keeps whatever follows it except n and r, so a backslash and "=" give "="
        // and two backslashes give one; a lone trailing backslash stays.
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char n = s[++i];
            out.push_back(n == 'n' ? '\n' : n == 'r' ? '\r' : n);
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// Position of the first character c that is not escaped, or npos.
std::size_t findUnescaped(std::string_view s, char c) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\') {
            // Skips the escaped character: in a\]b] the "]" at 2 is passed over and 4 is returned.
            ++i;
        } else if (s[i] == c) {
            return i;
        }
    }
    return std::string_view::npos;
}

SettingsStore::Section* findSection(SettingsStore::Sections& sections, std::string_view name) {
    for (auto& s : sections) {
        if (equalsIgnoreCase(s.name, name)) {
            return &s;
        }
    }
    return nullptr;
}

const SettingsStore::Section* findSection(const SettingsStore::Sections& sections, std::string_view name) {
    return findSection(const_cast<SettingsStore::Sections&>(sections), name);
}

// "Einstellungen können nicht gelesen werden: FILE (REASON)"; reason may be a whole read error
// message, whose own lead-in is then left out.
std::string unreadable(const fs::path& file, std::string_view reason) {
    constexpr std::string_view kLeadIn = "Datei kann nicht gelesen werden: ";
    std::string text = "Einstellungen können nicht gelesen werden: ";
    if (reason.starts_with(kLeadIn)) {
        return text + std::string(reason.substr(kLeadIn.size()));
    }
    // A reason that already begins with the path names the file itself, so it is appended without
    // repeating the path.
    if (reason.starts_with(file.string())) {
        return text + std::string(reason);  // "FILE ist keine Datei"
    }
    return text + file.string() + " (" + std::string(reason) + ")";
}

std::string fileSafe(std::string_view app) {
    std::string out(app);
    for (char& c : out) {
        // Each slash or NUL becomes "_", so the name cannot reach into another folder or end the
        // path early.
        if (c == '/' || c == '\0') {
            c = '_';
        }
    }
    // "." and ".." become "_." and "_..", and an empty name becomes "_", so the file is never
    // named ".ini" or "..ini".
    if (out.empty() || out == "." || out == "..") {
        out = "_" + out;
    }
    return out;
}

}  // namespace

SettingsStore::Sections parseSettingsIni(std::string_view text) {
    SettingsStore::Sections sections;
    // Lower-cased names seen so far, so a file with many keys is read in linear time.
    std::unordered_map<std::string, std::size_t> sectionIndex;
    std::vector<std::unordered_map<std::string, std::size_t>> keyIndex;
    std::size_t current = 0;
    bool haveSection = false;
    forEachLine(
        text,
        [&](std::string_view line) {
            // Blank lines and lines starting with ";" or "#" are comments.
            if (line.empty() || line.front() == ';' || line.front() == '#') {
                return true;
            }
            if (line.front() == '[') {
                const std::size_t close = findUnescaped(line, ']');
                if (close == std::string_view::npos) {
                    return true;
                }
                // The name lies between "[" and the first unescaped "]", and any text after it is
                // ignored, so "[Fenster]x" names "Fenster".
                std::string name = unescape(line.substr(1, close - 1));
                // Headers that differ only in case share the first section: after "[A]", a later
                // "[a]" points at index 0 again and its keys join that section.
                const auto [it, added] = sectionIndex.emplace(toLower(name), sections.size());
                if (added) {
                    sections.push_back({std::move(name), {}});
                    keyIndex.emplace_back();
                }
                current = it->second;
                haveSection = true;
                return true;
            }
            if (!haveSection) {
                return true;  // a key before any section has nowhere to belong
            }
            const std::size_t eq = findUnescaped(line, '=');
            if (eq == std::string_view::npos) {
                return true;
            }
            // Neither part is trimmed, and an escaped "=" belongs to the key: a\=b=c gives key
            // "a=b" and value "c".
            std::string key = unescape(line.substr(0, eq));
            std::string value = unescape(line.substr(eq + 1));
            auto& entries = sections[current].entries;
            // A repeated key, compared lower-cased, overwrites the earlier value in place and
            // keeps the first spelling and position.
            const auto [it, added] = keyIndex[current].emplace(toLower(key), entries.size());
            if (added) {
                entries.emplace_back(std::move(key), std::move(value));
            } else {
                entries[it->second].second = std::move(value);
            }
            return true;
        },
        LineEnds::Lf);
    return sections;
}

std::string writeSettingsIni(const SettingsStore::Sections& sections) {
    std::string out;
    for (const auto& s : sections) {
        // A blank line goes between sections, none before the first; parsing skips it.
        if (!out.empty()) {
            out += "\n";
        }
        out += "[" + escape(s.name, true) + "]\n";
        for (const auto& [k, v] : s.entries) {
            out += escape(k, true) + "=" + escape(v, false) + "\n";
        }
    }
    return out;
}

SettingsStore::SettingsStore(fs::path folder) : folder_(std::move(folder)) {}

fs::path SettingsStore::defaultFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // An unset or empty XDG_CONFIG_HOME falls back to HOME/.config, and without HOME to the
    // relative ./.config/zindor.
    if (xdg != nullptr && *xdg != '\0') {
        return fs::path(xdg) / "zindor";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".config" / "zindor";
}

fs::path SettingsStore::fileOf(std::string_view app) const {
    return folder_ / (fileSafe(app) + ".ini");
}

// get, getAll and modify call this under mutex_. The returned reference is replaced when the entry
// is reloaded and dangles once modify erases the entry.
const SettingsStore::Cached& SettingsStore::load(std::string_view app) const {
    Cached& c = cache_[toLower(app)];
    const fs::path file = fileOf(app);
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        const int err = errno;
        c = Cached{};
        // A missing file, or a missing folder on its path, means no settings and no error; any
        // other stat failure is stored in error.
        if (err != ENOENT && err != ENOTDIR) {
            c.error = unreadable(file, systemErrorText(err));
        }
        return c;
    }
    // Seconds and nanoseconds in one number: 5 s and 20 ns give 5000000020.
    const long long mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    // Only an entry without error whose mtime, size and inode all match is reused; an atomic
    // replacement with the same size and time still differs in inode.
    if (c.error.empty() && mtime == c.mtimeNs && st.st_size == c.size && st.st_ino == c.inode) {
        return c;
    }
    auto bytes = readFileBytes(file);
    c = Cached{};
    if (!bytes) {
        c.error = unreadable(file, bytes.error());  // not remembered as read: tried again next time
        return c;
    }
    // With no inner value, no sections are stored, yet the stat values are, so the file is not
    // read again until it changes.
    if (bytes->has_value()) {
        c.sections = parseSettingsIni(**bytes);
    }
    c.mtimeNs = mtime;
    c.size = st.st_size;
    c.inode = st.st_ino;
    return c;
}

std::string SettingsStore::get(std::string_view app, std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    if (const Section* s = findSection(load(app).sections, section)) {
        for (const auto& [k, v] : s->entries) {
            if (equalsIgnoreCase(k, key)) {
                return v;
            }
        }
    }
    return std::string(fallback);
}

double SettingsStore::getNumber(std::string_view app, std::string_view section, std::string_view key,
                                double fallback) const {
    // A sentinel starting with byte 0x01 tells a missing key apart from a stored value, which
    // leadingNumber converts instead.
    static const std::string kMissing("\x01missing");
    const std::string v = get(app, section, key, kMissing);
    if (v == kMissing) {
        return fallback;
    }
    return leadingNumber(v);
}

long long SettingsStore::getInt(std::string_view app, std::string_view section, std::string_view key,
                                long long fallback) const {
    const double v = getNumber(app, section, key, static_cast<double>(fallback));
    // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return std::llrint(v);  // rounds half to even, as the system's whole-number conversion does
}

std::vector<std::pair<std::string, std::string>> SettingsStore::getAll(std::string_view app,
                                                                       std::string_view section) const {
    std::lock_guard lock(mutex_);
    if (const Section* s = findSection(load(app).sections, section)) {
        // Returned by value, so the caller's list no longer depends on the cache after the lock is
        // released.
        return s->entries;
    }
    return {};
}

template <typename Change>
Status SettingsStore::modify(std::string_view app, Change change) {
    std::lock_guard guard(mutex_);
    // If the folder cannot be made, opening the lock file below fails and reports it.
    createPrivateFolders(folder_);
    const fs::path file = fileOf(app);
    const fs::path lockPath = file.string() + ".lock";
    // The lock file stays after use, so every writer locks the same file.
    const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd < 0) {
        return Status::failure("Einstellungen können nicht gespeichert werden: " + lockPath.string());
    }
    // The wait is retried only when a signal interrupts it.
    while (::flock(lockFd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // Read the newest state under the lock, so a change by the other program is not lost. A file
    // that cannot be read is left alone: writing would replace all its settings by this one.
    cache_.erase(toLower(app));
    // The cache entry was just erased, so load reads the file anew, under both locks.
    const Cached& current = load(app);
    Sections sections = current.sections;
    Status result;
    std::error_code linkEc;
    if (!current.error.empty()) {
        result = Status::failure(current.error);
    } else if (change(sections)) {
        // When no section is left, the file is removed rather than written empty; a symbolic link
        // is instead written through writeFileAtomic with the empty text.
        if (sections.empty() && !fs::is_symlink(file, linkEc)) {
            if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
                result = Status::failure("Einstellungen können nicht gelöscht werden: " + file.string());
            }
        } else {
            result = writeFileAtomic(file, writeSettingsIni(sections));
        }
    }
    // Erased again so the next read reloads from disk instead of relying on the stat comparison
    // alone.
    cache_.erase(toLower(app));
    ::flock(lockFd, LOCK_UN);
    ::close(lockFd);
    return result;
}

Status SettingsStore::save(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view value) {
    return modify(app, [&](Sections& sections) {
        Section* s = findSection(sections, section);
        if (s == nullptr) {
            // A missing section is appended under the spelling given.
            sections.push_back({std::string(section), {}});
            s = &sections.back();
        }
        for (auto& [k, v] : s->entries) {
            if (equalsIgnoreCase(k, key)) {
                // An unchanged value makes modify skip writing.
                if (v == value) {
                    return false;
                }
                v = std::string(value);
                return true;
            }
        }
        s->entries.emplace_back(std::string(key), std::string(value));
        return true;
    });
}

Status SettingsStore::saveAll(std::string_view app, std::string_view section,
                              const std::vector<std::pair<std::string, std::string>>& entries) {
    return modify(app, [&](Sections& sections) {
        Section* s = findSection(sections, section);
        if (s == nullptr) {
            // Empty entries never create an empty section.
            if (entries.empty()) {
                return false;
            }
            sections.push_back({std::string(section), {}});
            s = &sections.back();
        }
        // The lower-cased index makes merging linear in the number of keys; existing keys absent
        // from entries stay untouched.
        std::unordered_map<std::string, std::size_t> index;  // folded key -> position
        for (std::size_t i = 0; i < s->entries.size(); ++i) {
            index.emplace(toLower(s->entries[i].first), i);
        }
        bool changed = false;
        for (const auto& [key, value] : entries) {
            // A key repeated within entries finds its own earlier insertion, so the last value
            // wins: ("A", "1"), ("a", "2") leaves one entry "A" with "2".
            const auto [it, added] = index.emplace(toLower(key), s->entries.size());
            if (added) {
                s->entries.emplace_back(key, value);
                changed = true;
            } else if (s->entries[it->second].second != value) {
                s->entries[it->second].second = value;
                changed = true;
            }
        }
        return changed;
    });
}

Status SettingsStore::deleteKey(std::string_view app, std::string_view section, std::string_view key) {
    return modify(app, [&](Sections& sections) {
        Section* s = findSection(sections, section);
        if (s == nullptr) {
            return false;
        }
        const auto before = s->entries.size();
        // Removes every matching entry, duplicates included; a section left without keys stays in
        // the file.
        std::erase_if(s->entries, [&](const auto& e) { return equalsIgnoreCase(e.first, key); });
        return s->entries.size() != before;
    });
}

Status SettingsStore::deleteSection(std::string_view app, std::string_view section) {
    return modify(app, [&](Sections& sections) {
        const auto before = sections.size();
        // Every section whose name matches, in any case, is removed.
        std::erase_if(sections, [&](const Section& s) { return equalsIgnoreCase(s.name, section); });
        return sections.size() != before;
    });
}

Status SettingsStore::deleteApplication(std::string_view app) {
    return modify(app, [&](Sections& sections) {
        const bool had = !sections.empty();
        // Clearing all sections makes modify delete the file instead of writing it.
        sections.clear();
        return had;
    });
}

}  // namespace common
