/*
 * Maps each special folder to a subfolder of the fake root and creates it when asked.
 */
#include <system_error>

#include "platform/fake/fakes.h"

namespace platform::fake {

std::filesystem::path FakeSpecialFolders::path(SpecialFolder folder, bool create) {
    // Temp is the fallback for any value the switch does not name.
    const char* name = "Temp";
    switch (folder) {
        case SpecialFolder::Desktop:
            name = "Desktop";
            break;
        case SpecialFolder::Programs:
        // Programs and StartMenu share the same folder, root/applications.
        case SpecialFolder::StartMenu:
            name = "applications";
            break;
        case SpecialFolder::Startup:
            name = "autostart";
            break;
        case SpecialFolder::Favorites:
            name = "Favoriten";
            break;
        case SpecialFolder::MyDocuments:
            name = "Documents";
            break;
        case SpecialFolder::Temp:
            name = "Temp";
            break;
    }
    std::filesystem::path p = root_ / name;
    // Creation errors are swallowed through ec, and the path is returned whether or not the folder
    // exists.
    if (create) {
        std::error_code ec;
        std::filesystem::create_directories(p, ec);
    }
    return p;
}

}  // namespace platform::fake
