#pragma once
// The shortcut-file reader the alarm program and the calendar share: the target of a shortcut,
// and resolving a path that may be a shortcut ("/home/anna/Desktop/Almarek Wecker.desktop" gives
// the program it starts; any other path is itself).
#include <filesystem>

#include "common/case_fold.h"
#include "platform/shortcuts.h"

namespace platform {

// The shortcut's target; empty when the file is missing or unreadable.
inline std::filesystem::path linkTarget(const Shortcuts& shortcuts, const std::filesystem::path& file) {
    const auto read = shortcuts.read(file);
    return read ? read->target : std::filesystem::path{};
}

// For a path whose extension is ".desktop" (case ignored) its target, for any other path the path.
inline std::filesystem::path resolveLink(const Shortcuts& shortcuts, const std::filesystem::path& path) {
    if (common::toLower(path.extension().string()) == ".desktop") {
        return linkTarget(shortcuts, path);
    }
    return path;
}

}  // namespace platform
