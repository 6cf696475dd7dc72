#pragma once
// The standard dialogs as Qt dialogs, parented to the active window.
#include <QStringList>

#include "platform/dialogs.h"

namespace platform::qt {

class QtDialogs final : public Dialogs {
  public:
    // The title of a message box given none (the program's name).
    explicit QtDialogs(std::string defaultTitle) : defaultTitle_(std::move(defaultTitle)) {}

    Answer messageBox(const MessageBox& box) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<FileChoice> openFile(const FileDialog& dialog) override;
    std::optional<FileChoice> saveFile(const FileDialog& dialog) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    std::optional<common::Color> chooseColor(common::Color initial) override;
    bool printDialog(const std::string& title) override;

  private:
    std::optional<FileChoice> fileDialog(const FileDialog& dialog, bool save);

    std::string defaultTitle_;
};

// "caption|pattern|..." as Qt name filters ("caption (pattern)").
QStringList qtNameFilters(const std::string& filter);

}  // namespace platform::qt
