#pragma once
// Everything a window takes from the platform, in one place. Programs fill it with the real
// services (platform/qt/qt_services.h); tests with fakes (platform/fake/fake_services.h).
#include <filesystem>

#include "common/clock.h"
#include "common/settings_store.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/event_pump.h"
#include "platform/instance_registry.h"
#include "platform/network.h"
#include "platform/shell.h"
#include "platform/shortcuts.h"
#include "platform/special_folders.h"
#include "platform/system_clock_setter.h"
#include "platform/tray.h"

namespace platform {

class SoundOut;  // the sound output (platform/sound_out.h)

struct Services {
    common::Clock& clock;
    common::SettingsStore& settings;
    Dialogs& dialogs;
    Clipboard& clipboard;
    Shell& shell;
    EventPump& events;
    SpecialFolders& folders;
    Shortcuts& shortcuts;
    InstanceRegistry& instances;
    Tray& tray;
    SystemClockSetter& systemClock;
    SoundOut* sound = nullptr;
    // The data folder the rule names (it may not exist yet) and the running program's file.
    std::filesystem::path dataFolder;
    std::filesystem::path programFile;

    // The connection state and downloads (none: offline is never reported, nothing is fetched).
    NetworkState* network = nullptr;
    Downloader* downloader = nullptr;

    std::filesystem::path programFolder() const { return programFile.parent_path(); }
};

}  // namespace platform
