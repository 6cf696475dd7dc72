#pragma once
// The questions the recurrence calculator asks while it works go through the platform's dialogs
// (tests script the answers), and pending input is noticed through the platform's event pump.
#include "platform/dialogs.h"
#include "platform/event_pump.h"

namespace zudevav::recurrence {

// The main program's product name: settings application and title of its messages.
inline constexpr const char* kProduktname = "Almarek";

// Shows the message box; without dialogs the preselected button answers.
platform::Answer ask(platform::Dialogs* dialogs, const platform::MessageBox& box);

// Where a long loop looks for waiting input and whom it asks whether to go on.
struct Interruption {
    platform::EventPump* pump = nullptr;  // none: input is never pending
    platform::Dialogs* dialogs = nullptr;
};

// "Der Vorgang wurde durch eine Eingabe unterbrochen." / "Weiter?" with OK and Cancel and the
// question icon.
platform::MessageBox interruptionQuestion();

// At the start of a step: true to go on. When input is waiting, the interruption question is asked
// and only Cancel stops.
bool continueAfterInput(const Interruption& interruption);

}  // namespace zudevav::recurrence
