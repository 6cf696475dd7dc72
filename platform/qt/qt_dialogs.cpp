/*
 * Implements the program's dialogs with Qt widgets: message, input, file, font, colour and print
 * dialogs, each parented to the currently active window and run modally. fillMessageBox builds a
 * message box from the button set with German captions and remembers which Qt button stands for
 * which Answer, so the clicked button can be mapped back. qtNameFilters turns the pairs from
 * parseFilter into Qt name filters, and filterIndexOf maps the filter the dialog reports back to a
 * 1-based index.
 */
#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace platform::qt {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Null when no window of the program is active; the dialogs then open without a parent.
QWidget* parentWindow() {
    QWidget* w = QApplication::activeWindow();
    return w;
}

struct ButtonSpec {
    QMessageBox::StandardButton qt;
    Answer answer;
};

// Each set lists its buttons in the order they are added, and MessageBox::defaultButton counts
// 1-based into this list. Every branch, including the fallback for a value outside the enum, gives
// at least one button.
std::vector<ButtonSpec> buttonsOf(Buttons b) {
    using SB = QMessageBox::StandardButton;
    switch (b) {
        case Buttons::OK:
            return {{SB::Ok, Answer::OK}};
        case Buttons::OKCancel:
            return {{SB::Ok, Answer::OK}, {SB::Cancel, Answer::Cancel}};
        case Buttons::AbortRetryIgnore:
            return {{SB::Abort, Answer::Abort}, {SB::Retry, Answer::Retry}, {SB::Ignore, Answer::Ignore}};
        case Buttons::YesNoCancel:
            return {{SB::Yes, Answer::Yes}, {SB::No, Answer::No}, {SB::Cancel, Answer::Cancel}};
        case Buttons::YesNo:
            return {{SB::Yes, Answer::Yes}, {SB::No, Answer::No}};
        case Buttons::RetryCancel:
            return {{SB::Retry, Answer::Retry}, {SB::Cancel, Answer::Cancel}};
    }
    return {{SB::Ok, Answer::OK}};
}

// German captions of the buttons, as the system shows them.
QString germanCaption(Answer a) {
    switch (a) {
        case Answer::OK:
            return QStringLiteral("OK");
        case Answer::Cancel:
            return QStringLiteral("Abbrechen");
        case Answer::Abort:
            return QStringLiteral("Abbrechen");
        case Answer::Retry:
            return QStringLiteral("Wiederholen");
        case Answer::Ignore:
            return QStringLiteral("Ignorieren");
        case Answer::Yes:
            return QStringLiteral("Ja");
        case Answer::No:
            return QStringLiteral("Nein");
    }
    return {};
}

}  // namespace

QStringList qtNameFilters(const std::string& filter) {
    QStringList out;
    for (const auto& [caption, pattern] : parseFilter(filter)) {
        // Qt separates patterns by blanks: a blank inside a pattern (a backup's name) matches as "?".
        QString p = qs(pattern);
        p.replace(' ', '?');
        p.replace(';', ' ');
        out << qs(caption) + " (" + p + ")";
    }
    return out;
}

int filterIndexOf(const QStringList& filters, const QString& selected) {
    // The dialog gives the filter as listed, or (captions only shown) without its pattern part.
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString& f = filters[i];
        if (f == selected || f.left(f.lastIndexOf(" (")).trimmed() == selected.trimmed()) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// Returns each added button with its Answer, so the caller can map clickedButton back to an
// Answer.
std::vector<std::pair<QAbstractButton*, Answer>> fillMessageBox(QMessageBox& mb, const MessageBox& box,
                                                                const std::string& defaultTitle) {
    mb.setWindowTitle(qs(box.title.empty() ? defaultTitle : box.title));
    // Line ends of the system's texts are CR LF; Qt wants LF.
    mb.setText(qs(box.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    switch (box.icon) {
        case Icon::None:
            mb.setIcon(QMessageBox::NoIcon);
            break;
        case Icon::Critical:
            mb.setIcon(QMessageBox::Critical);
            break;
        case Icon::Question:
            mb.setIcon(QMessageBox::Question);
            break;
        case Icon::Exclamation:
            mb.setIcon(QMessageBox::Warning);
            break;
        case Icon::Information:
            mb.setIcon(QMessageBox::Information);
            break;
    }
    const auto specs = buttonsOf(box.buttons);
    std::vector<std::pair<QAbstractButton*, Answer>> made;
    for (const auto& spec : specs) {
        QPushButton* b = mb.addButton(spec.qt);
        b->setText(germanCaption(spec.answer));
        made.emplace_back(b, spec.answer);
    }
    // defaultButton counts from 1; 0 or any value beyond the button count falls back to the first
    // button, so 3 with OK/Cancel selects OK. made is never empty, so made[def] always exists.
    const std::size_t def = box.defaultButton >= 1 && static_cast<std::size_t>(box.defaultButton) <= made.size()
                                ? static_cast<std::size_t>(box.defaultButton - 1)
                                : 0;
    mb.setDefaultButton(static_cast<QPushButton*>(made[def].first));
    // Only a Cancel button is made the escape button; sets without Cancel get none here.
    for (const auto& [b, a] : made) {
        if (a == Answer::Cancel) {
            mb.setEscapeButton(b);
        }
    }
    if (box.foreground) {
        mb.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    return made;
}

// For a foreground box, the active window is restored, raised and activated before the box opens,
// and the box keeps above other windows.
Answer QtDialogs::messageBox(const MessageBox& box) {
    QWidget* parent = parentWindow();
    if (box.foreground && parent != nullptr) {
        parent->showNormal();
        parent->raise();
        parent->activateWindow();
    }
    QMessageBox mb(parent);
    const auto made = fillMessageBox(mb, box, defaultTitle_);
    // The answer when no button was clicked, e.g. the box was closed by Escape or its title bar:
    // Cancel when the set has one, else defaultAnswer(box).
    Answer escapeAnswer = defaultAnswer(box);
    for (const auto& [b, a] : made) {
        if (a == Answer::Cancel) {
            escapeAnswer = Answer::Cancel;
        }
    }
    // Blocks in a local event loop until the box is closed.
    mb.exec();
    for (const auto& [b, a] : made) {
        if (mb.clickedButton() == b) {
            return a;
        }
    }
    return escapeAnswer;
}

std::optional<std::string> QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
    QInputDialog d(parentWindow());
    d.setWindowTitle(qs(title.empty() ? defaultTitle_ : title));
    d.setLabelText(qs(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    d.setTextValue(qs(defaultText));
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Abbrechen"));
    // Wide enough for its title and an address (the dialog's layout takes its width from the field).
    if (auto* feld = d.findChild<QLineEdit*>()) {
        feld->setMinimumWidth(std::max(400, d.fontMetrics().horizontalAdvance(d.windowTitle()) + 140));
    }
    // Cancel or closing gives nothing, so an accepted empty text stays distinct from a cancel.
    if (d.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return d.textValue().toStdString();
}

// Shared by openFile and saveFile: opening demands an existing file, saving accepts any name.
std::optional<FileChoice> QtDialogs::fileDialog(const FileDialog& dialog, bool save) {
    QFileDialog fd(parentWindow(), qs(dialog.title));
    fd.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fd.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = qtNameFilters(dialog.filter);
    if (!filters.isEmpty()) {
        // The list shows the captions only: they name their patterns themselves.
        fd.setOption(QFileDialog::HideNameFilterDetails);
        fd.setNameFilters(filters);
        // The requested index is 1-based and clamped: 0 picks the first filter, 9 with three
        // filters picks the third.
        const int index = std::clamp(dialog.filterIndex, 1, static_cast<int>(filters.size()));
        fd.selectNameFilter(filters[index - 1]);
    }
    if (!dialog.initialDir.empty()) {
        fd.setDirectory(qs(dialog.initialDir));
    }
    if (!dialog.fileName.empty()) {
        fd.selectFile(qs(dialog.fileName));
    }
    // Cancel, or accepting with nothing selected, gives no choice.
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    FileChoice choice;
    choice.path = fd.selectedFiles().first().toStdString();
    // When the reported filter matches none of ours, the requested index is kept, clamped to 1
    // through the filter count, or 1 when there are no filters.
    choice.filterIndex = filterIndexOf(filters, fd.selectedNameFilter());
    if (choice.filterIndex < 1) {
        choice.filterIndex = std::clamp(dialog.filterIndex, 1, std::max(1, static_cast<int>(filters.size())));
    }
    return choice;
}

std::optional<FileChoice> QtDialogs::openFile(const FileDialog& dialog) {
    return fileDialog(dialog, false);
}
std::optional<FileChoice> QtDialogs::saveFile(const FileDialog& dialog) {
    return fileDialog(dialog, true);
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice& initial) {
    // Only these six properties travel both ways; every other field of the choice is copied
    // unchanged from initial.
    QFont start(qs(initial.font.name));
    start.setPointSizeF(initial.font.size);
    start.setBold(initial.font.bold);
    start.setItalic(initial.font.italic);
    start.setUnderline(initial.font.underline);
    start.setStrikeOut(initial.font.strikethrough);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, start, parentWindow());
    if (!ok) {
        return std::nullopt;
    }
    FontChoice out = initial;
    out.font.name = f.family().toStdString();
    out.font.size = f.pointSizeF();
    out.font.bold = f.bold();
    out.font.italic = f.italic();
    out.font.underline = f.underline();
    out.font.strikethrough = f.strikeOut();
    return out;
}

std::optional<common::Color> QtDialogs::chooseColor(common::Color initial) {
    // The initial colour passes through common::resolveColor before its red, green and blue are
    // read.
    const common::Color c = common::resolveColor(initial);
    const QColor chosen =
        QColorDialog::getColor(QColor(common::redOf(c), common::greenOf(c), common::blueOf(c)), parentWindow());
    // An invalid colour means the dialog was cancelled.
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return common::rgb(chosen.red(), chosen.green(), chosen.blue());
}

bool QtDialogs::printDialog(const std::string& title) {
    // The chosen printer settings live only in this local printer and end with it; the caller
    // learns only whether the user accepted.
    QPrinter printer;
    QPrintDialog pd(&printer, parentWindow());
    pd.setWindowTitle(qs(title));
    return pd.exec() == QDialog::Accepted;
}

}  // namespace platform::qt
