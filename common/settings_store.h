#pragma once
// The per-user settings store: values addressed by application, section and key, kept as text.
// Each application has one INI file in the settings folder ($XDG_CONFIG_HOME/zindor/, else
// ~/.config/zindor/), e.g. "Almarek.ini". The calendar and the alarm program share these files:
// every change is a read-modify-write under an exclusive lock on "<file>.lock" followed by an
// atomic replace, and a reader re-reads the file whenever it changed on disk. A file that exists
// but cannot be read (no permission, a read error, not a regular file) is never replaced: readers
// get their fallbacks and every change is refused with the reason. A file that is a symbolic link
// is written through to the link's target. Names of
// applications, sections and keys are compared ignoring case, as the system's settings are.
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/result.h"

namespace common {

class SettingsStore {
  public:
    explicit SettingsStore(std::filesystem::path folder);

    // $XDG_CONFIG_HOME/zindor, or ~/.config/zindor when the variable is unset or empty.
    static std::filesystem::path defaultFolder();

    const std::filesystem::path& folder() const { return folder_; }

    // The value, or fallback when the key does not exist.
    std::string get(std::string_view app, std::string_view section, std::string_view key,
                    std::string_view fallback = {}) const;

    // The value read with the leading-number rule ("12abc" is 12, "abc" is 0), or fallback when the
    // key does not exist.
    double getNumber(std::string_view app, std::string_view section, std::string_view key, double fallback = 0) const;
    // getNumber rounded to the nearest whole number.
    long long getInt(std::string_view app, std::string_view section, std::string_view key,
                     long long fallback = 0) const;

    // All keys and values of a section in file order.
    std::vector<std::pair<std::string, std::string>> getAll(std::string_view app, std::string_view section) const;

    Status save(std::string_view app, std::string_view section, std::string_view key, std::string_view value);
    // Saves several keys of one section with a single write of the file (for many keys at once).
    Status saveAll(std::string_view app, std::string_view section,
                   const std::vector<std::pair<std::string, std::string>>& entries);
    Status deleteKey(std::string_view app, std::string_view section, std::string_view key);
    Status deleteSection(std::string_view app, std::string_view section);
    Status deleteApplication(std::string_view app);

    // The file that holds an application's settings.
    std::filesystem::path fileOf(std::string_view app) const;

    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    using Sections = std::vector<Section>;

  private:
    struct Cached {
        Sections sections;
        long long mtimeNs = -1;
        long long size = -1;
        unsigned long long inode = 0;
        std::string error;  // the file exists but could not be read: no sections, nothing may be written
    };

    // The sections of an application, re-read when its file changed.
    const Cached& load(std::string_view app) const;
    // Runs change on the current sections under the lock and writes the result.
    template <typename Change>
    Status modify(std::string_view app, Change change);

    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, Cached> cache_;
};

// Parses and writes the INI text of one application (exposed for tests).
SettingsStore::Sections parseSettingsIni(std::string_view text);
std::string writeSettingsIni(const SettingsStore::Sections& sections);

}  // namespace common
