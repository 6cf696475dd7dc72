/*
 * Builds the fake services inside a folder the test owns, and wires the clock setter to the fixed
 * clock.
 */
#include "platform/fake/fake_services.h"

#include <system_error>

namespace platform::fake {

FakeServices::FakeServices(const std::filesystem::path& root, std::string_view now)
    : clock(now),
      settings(root / "settings"),
      folders(root / "home"),
      services{clock,     settings,  dialogs, clipboard,   shell,  events,         folders,
               shortcuts, instances, tray,    systemClock, &sound, root / "daten", root / "bin" / "zudevav"} {
    std::error_code ec;
    std::filesystem::create_directories(root / "settings", ec);
    // Accepted system-time requests then move the fixed clock.
    systemClock.clock = &clock;
}

}  // namespace platform::fake
