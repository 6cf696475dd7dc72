#pragma once
// The two single-instance guards of the alarm program's start.
//
// First guard: when the caption stored in "Fenstertitel" belongs to a running window, that window
// comes to the front and this start ends silently, up to three times in a row ("Startversuche"
// counts them); the fourth such start resets the count and goes on to the second guard.
// Second guard: when another instance holds the program's slot and its window is found, the user
// is asked whether to go on ("neu starten"); going on shows the window without a tray icon.
#include <string>

#include "common/settings_store.h"
#include "platform/dialogs.h"
#include "platform/instance_registry.h"

namespace pendix {

enum class StartDecision {
    End,              // another instance runs: end at once
    ShowWithTray,     // the usual start: window and tray icon
    ShowWithoutTray,  // the user chose to go on beside a running instance
};

// The program's name in the instance registry.
inline constexpr const char* kInstanceName = "pendix";

// The text of the "neu starten" question; lastStart is "Programm_gestartet" (may be empty).
std::string restartQuestion(const std::string& lastStart);

StartDecision passStartGuards(common::SettingsStore& settings, platform::InstanceRegistry& instances,
                              platform::Dialogs& dialogs);

}  // namespace pendix
