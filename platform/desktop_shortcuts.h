#pragma once
// Shortcuts as freedesktop ".desktop" files (no desktop toolkit needed): written atomically,
// read back with their Exec, Path, Name and Icon keys; ".url" bookmark files are read too.
#include "platform/shortcuts.h"

namespace platform {

class DesktopShortcuts final : public Shortcuts {
  public:
    std::filesystem::path pathOf(const std::filesystem::path& folder, const std::string& name) const override;
    bool exists(const std::filesystem::path& shortcutFile) const override;
    bool create(const std::filesystem::path& shortcutFile, const Shortcut& shortcut) override;
    std::optional<Shortcut> read(const std::filesystem::path& shortcutFile) const override;
    bool remove(const std::filesystem::path& shortcutFile) override;
};

// The Exec value of a desktop entry for a program and its arguments (quoted as the entry format
// requires), and the program and arguments of an Exec value.
std::string desktopExec(const std::filesystem::path& program, const std::string& arguments);
std::pair<std::string, std::string> splitDesktopExec(const std::string& exec);

}  // namespace platform
