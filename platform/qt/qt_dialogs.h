#pragma once
// The standard dialogs as Qt dialogs, parented to the active window.
#include <QMessageBox>
#include <QStringList>
#include <utility>
#include <vector>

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

// The 1-based index of the filter the dialog reports as selected (given in full or as its caption
// alone); 0 when none matches.
int filterIndexOf(const QStringList& filters, const QString& selected);

// Gives a Qt message box the title (defaultTitle when the box has none), text, icon and German
// buttons of a message box, the preselected one and Esc; returns the buttons with their answers.
std::vector<std::pair<QAbstractButton*, Answer>> fillMessageBox(QMessageBox& mb, const MessageBox& box,
                                                                const std::string& defaultTitle);

}  // namespace platform::qt
