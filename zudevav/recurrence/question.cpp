#include "zudevav/recurrence/question.h"

namespace zudevav::recurrence {

Answer ask(const AskFn& fn, const Question& question) { return fn ? fn(question) : question.preselected; }

Question interruptionQuestion() {
    Question q;
    q.title = kProduktname;
    q.text = "Der Vorgang wurde durch eine Eingabe unterbrochen.\r\n\r\nWeiter?\r\n";
    q.buttons = Question::Buttons::OkCancel;
    q.preselected = Answer::Ok;
    return q;
}

bool continueAfterInput(const Interruption& interruption) {
    if (interruption.pump == nullptr || !interruption.pump->inputPending()) {
        return true;
    }
    return ask(interruption.ask, interruptionQuestion()) != Answer::Cancel;
}

}  // namespace zudevav::recurrence
