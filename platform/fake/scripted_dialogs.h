#pragma once
// Dialogs for tests: every dialog shown is recorded with its exact texts, and answers come from a
// script, one queue per dialog kind. A message box without a scripted answer takes its
// preselected button; other dialogs without one are cancelled. unscripted counts those.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace platform::fake {

struct ShownDialog {
    std::string kind;  // "MsgBox", "InputBox", "OpenFile", "SaveFile", "Font", "Color", "Print"
    std::string text;  // message or prompt (for file dialogs: the filter)
    std::string title;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    int defaultButton = 1;
    bool foreground = false;
    std::string preset;  // default text, file name or initial folder
    std::optional<Answer> answer;
    int filterIndex = 0;  // file dialogs: the filter shown first
    std::string folder;   // file dialogs: the initial folder
};

class ScriptedDialogs final : public Dialogs {
  public:
    void answer(Answer a) { answers_.push_back(a); }
    void answerInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    void answerFile(std::optional<std::string> path, int filterIndex = 1);
    void answerFont(std::optional<FontChoice> font) { fonts_.push_back(std::move(font)); }
    void answerColor(std::optional<common::Color> color) { colors_.push_back(color); }
    void answerPrint(bool print) { prints_.push_back(print); }

    std::vector<ShownDialog> shown;
    std::size_t unscripted = 0;
    // The texts of all message boxes shown, in order.
    std::vector<std::string> messageTexts() const;
    // Answers still waiting in the script.
    std::size_t pendingAnswers() const { return answers_.size() + inputs_.size() + files_.size(); }

    Answer messageBox(const MessageBox& box) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<FileChoice> openFile(const FileDialog& dialog) override;
    std::optional<FileChoice> saveFile(const FileDialog& dialog) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    std::optional<common::Color> chooseColor(common::Color initial) override;
    bool printDialog(const std::string& title) override;

  private:
    std::optional<FileChoice> file(const char* kind, const FileDialog& dialog);

    std::deque<Answer> answers_;
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::optional<FileChoice>> files_;
    std::deque<std::optional<FontChoice>> fonts_;
    std::deque<std::optional<common::Color>> colors_;
    std::deque<bool> prints_;
};

}  // namespace platform::fake
