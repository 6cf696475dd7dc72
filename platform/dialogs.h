#pragma once
// The standard dialogs: message box (buttons, icon, preselected button, title, brought to the
// front), input box, file open and save with the system's filter strings
// ("Textdateien (*.txt)|*.txt|Alle Dateien|*.*|"), font, colour and print dialogs. Every call
// returns the user's answer; tests use platform::fake::ScriptedDialogs, which answers from a
// script and records every text shown.
#include <optional>
#include <string>
#include <vector>

#include "common/color.h"
#include "common/font.h"

namespace platform {

enum class Buttons { OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class Icon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
// The answer values as the system numbers them.
enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBox {
    std::string text;
    std::string title;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    int defaultButton = 1;    // 1..3: the preselected button, counted from the left
    bool foreground = false;  // the asking window is brought to the front first
};

// The answer of the preselected button of a message box (Esc and closing give Cancel where the
// box has one, else this).
Answer defaultAnswer(const MessageBox& box);

struct FileDialog {
    std::string title;
    // Pairs of caption and pattern separated by "|": "Text (*.txt)|*.txt|Alle (*.*)|*.*|".
    std::string filter;
    int filterIndex = 1;  // 1-based
    std::string initialDir;
    std::string fileName;  // preset name or path
};

struct FileChoice {
    std::string path;
    int filterIndex = 1;
};

struct FontChoice {
    common::Font font;
    common::Color color = common::kBlack;
};

// The caption/pattern pairs of a filter string ("a|*.txt|b|*.*|" gives {a,*.txt},{b,*.*}).
std::vector<std::pair<std::string, std::string>> parseFilter(const std::string& filter);

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual Answer messageBox(const MessageBox& box) = 0;
    // The typed text, or nullopt on Cancel (the system then sees an empty text).
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    virtual std::optional<FileChoice> openFile(const FileDialog& dialog) = 0;
    virtual std::optional<FileChoice> saveFile(const FileDialog& dialog) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;
    virtual std::optional<common::Color> chooseColor(common::Color initial) = 0;
    // Asks for a printer; true when the user chose to print.
    virtual bool printDialog(const std::string& title) = 0;

    // Shorthand: a message box from its parts.
    Answer msgBox(std::string text, Buttons buttons = Buttons::OK, Icon icon = Icon::None, int defaultButton = 1,
                  std::string title = {}, bool foreground = false) {
        return messageBox(MessageBox{std::move(text), std::move(title), buttons, icon, defaultButton, foreground});
    }
};

}  // namespace platform
