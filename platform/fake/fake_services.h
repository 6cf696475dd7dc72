#pragma once
// All platform services as fakes, for tests: a fixed clock, a settings store, the data folder and
// the special folders in a folder the test owns, scripted dialogs and recording fakes.
//
//   testing_support::TempDir tmp;
//   platform::fake::FakeServices fake(tmp.path(), "2025-05-02T09:05:07");
//   fake.dialogs.answer(platform::Answer::Yes);
//   Zudevav w(fake.services);
#include <filesystem>
#include <string_view>

#include "common/clock.h"
#include "common/settings_store.h"
#include "platform/desktop_shortcuts.h"
#include "platform/fake/fake_sound_out.h"
#include "platform/fake/fakes.h"
#include "platform/fake/scripted_dialogs.h"
#include "platform/fake/scripted_event_pump.h"
#include "platform/services.h"

namespace platform::fake {

class FakeServices {
  public:
    // root: a folder owned by the test; now: "YYYY-MM-DDTHH:NN[:SS]".
    FakeServices(const std::filesystem::path& root, std::string_view now);

    common::FixedClock clock;
    common::SettingsStore settings;
    ScriptedDialogs dialogs;
    FakeClipboard clipboard;
    RecordingShell shell;
    ScriptedEventPump events;
    FakeSpecialFolders folders;
    DesktopShortcuts shortcuts;
    FakeInstanceRegistry instances;
    FakeTray tray;
    FakeSystemClockSetter systemClock;
    platform::FakeSoundOut sound;
    Services services;

    // root/daten (not created: the windows create it at start-up); the program file root/bin/zudevav.
    const std::filesystem::path& dataFolder() const { return services.dataFolder; }
};

}  // namespace platform::fake
