#pragma once
// Shortcut files: the system's ".lnk" files are freedesktop ".desktop" files here. A shortcut is
// named by its folder and name without extension; the file is folder/name.desktop. Reading also
// understands ".url" bookmark files ([InternetShortcut] URL=...).
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct Shortcut {
    std::filesystem::path target;      // the program or document it starts
    std::string arguments;             // kept as written; started as separate arguments
    std::filesystem::path workingDir;  // the folder it starts in
    std::string description;           // the name shown for it
    std::string icon;                  // picture path or theme icon name
    int showCommand = 4;               // the system's window style (4 = normal)
};

class Shortcuts {
  public:
    virtual ~Shortcuts() = default;
    // folder/name + ".desktop".
    virtual std::filesystem::path pathOf(const std::filesystem::path& folder, const std::string& name) const = 0;
    virtual bool exists(const std::filesystem::path& shortcutFile) const = 0;
    // Writes the shortcut (replacing one of that name); false when it could not be written.
    virtual bool create(const std::filesystem::path& shortcutFile, const Shortcut& shortcut) = 0;
    // The shortcut's contents, nullopt when it is missing or unreadable.
    virtual std::optional<Shortcut> read(const std::filesystem::path& shortcutFile) const = 0;
    virtual bool remove(const std::filesystem::path& shortcutFile) = 0;
};

}  // namespace platform
