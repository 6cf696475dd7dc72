/*
 * Asks the user questions and decides whether a long calculation goes on once input is waiting.
 * Everything runs through the optional dialogs and event pump handed in.
 */
#include "zudevav/recurrence/question.h"

namespace zudevav::recurrence {

platform::Answer ask(platform::Dialogs* dialogs, const platform::MessageBox& box) {
    // A null dialogs pointer skips the box and takes its default answer.
    return dialogs != nullptr ? dialogs->messageBox(box) : platform::defaultAnswer(box);
}

platform::MessageBox interruptionQuestion() {
    platform::MessageBox box;
    box.title = kProduktname;
    box.text = "Der Vorgang wurde durch eine Eingabe unterbrochen.\r\n\r\nWeiter?\r\n";
    box.buttons = platform::Buttons::OKCancel;
    box.icon = platform::Icon::Question;
    return box;
}

bool continueAfterInput(const Interruption& interruption) {
    // Without a pump, or with no input waiting, the work goes on without asking.
    if (interruption.pump == nullptr || !interruption.pump->inputPending()) {
        return true;
    }
    return ask(interruption.dialogs, interruptionQuestion()) != platform::Answer::Cancel;
}

}  // namespace zudevav::recurrence
