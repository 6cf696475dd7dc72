#pragma once
// The user's special folders by the names the system uses for them, mapped to the desktop's
// places: Desktop (~/Desktop), Programs and StartMenu (~/.local/share/applications), Startup
// (~/.config/autostart), Favorites (the bookmark folder of the data folder's owner:
// ~/.local/share/zindor/Favoriten), MyDocuments (~/Documents), Temp.
#include <filesystem>

namespace platform {

enum class SpecialFolder { Desktop, Programs, StartMenu, Startup, Favorites, MyDocuments, Temp };

class SpecialFolders {
  public:
    virtual ~SpecialFolders() = default;
    // The folder's path, created when create is true; empty when the platform has no such folder.
    virtual std::filesystem::path path(SpecialFolder folder, bool create = false) = 0;
};

}  // namespace platform
