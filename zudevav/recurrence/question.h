#pragma once
// The questions the recurrence calculator asks while it works. The caller answers them through a
// plain function (the window shows a message box; tests script the answers), and pending input is
// noticed through the platform's event pump.
#include <functional>
#include <string>

#include "platform/event_pump.h"

namespace zudevav::recurrence {

// The main program's product name: settings application and title of its messages.
inline constexpr const char* kProduktname = "Almarek";

enum class Answer { Ok, Yes, No, Cancel };

struct Question {
    enum class Buttons { OkCancel, YesNoCancel };
    std::string title;
    std::string text;               // CR LF between lines, as the system writes its messages
    Buttons buttons = Buttons::OkCancel;
    Answer preselected = Answer::Ok;  // the default button
    bool toForeground = false;        // the window comes to the front before it asks
    // Every question of the recurrence calculator shows the question icon.
};

// Answers a question. An empty function answers with the preselected button.
using AskFn = std::function<Answer(const Question&)>;

Answer ask(const AskFn& fn, const Question& question);

// Where a long loop looks for waiting input and whom it asks whether to go on.
struct Interruption {
    platform::EventPump* pump = nullptr;  // none: input is never pending
    AskFn ask;
};

// "Der Vorgang wurde durch eine Eingabe unterbrochen." / "Weiter?" with OK and Cancel.
Question interruptionQuestion();

// At the start of a step: true to go on. When input is waiting, the interruption question is asked
// and only Cancel stops.
bool continueAfterInput(const Interruption& interruption);

}  // namespace zudevav::recurrence
