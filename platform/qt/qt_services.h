#pragma once
// The real platform services of a program (create after QApplication).
#include <memory>
#include <string>

#include "common/clock.h"
#include "common/settings_store.h"
#include "platform/desktop_shortcuts.h"
#include "platform/qt/posix_clock_setter.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_instance_registry.h"
#include "platform/qt/qt_network.h"
#include "platform/qt/qt_tray.h"
#include "platform/services.h"

namespace platform::qt {

class QtServices {
  public:
    // programName: the title of message boxes given none.
    explicit QtServices(const std::string& programName);

    common::SystemClock clock;
    common::SettingsStore settings;
    QtDialogs dialogs;
    QtClipboard clipboard;
    QtShell shell;
    QtEventPump events;
    QtSpecialFolders folders;
    DesktopShortcuts shortcuts;
    QtInstanceRegistry instances;
    QtTray tray;
    PosixClockSetter systemClock;
    QtNetworkState network;
    QtDownloader downloader;
    Services services;
};

}  // namespace platform::qt
