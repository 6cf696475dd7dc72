/*
 * Implements NotePrinter with Qt. printText asks for a printer through QPrintDialog and prints
 * either the whole note or only its selection, through a QTextDocument filled by fillDocument.
 * printWindow takes a picture of the window before the dialog opens, so the dialog is not in it,
 * and draws it scaled onto one page. Both return Cancelled when the dialog is dismissed.
 */
#include "notepad/qt/qt_note_printer.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "notepad/qt/qt_rich_text.h"
#include "notepad/window/dialog.h"
#include "ui/form.h"
#include "ui/qt/form_binder.h"

namespace notepad::qt {

namespace {

// Returns the form's own window when a FormBinder hosts it, and otherwise the active application
// window, which can be null.
QWidget* windowOf(const ui::Form& form) {
    if (auto* binder = dynamic_cast<ui::qt::FormBinder*>(form.hostLink())) {
        return binder->window();
    }
    return QApplication::activeWindow();
}

}  // namespace

PrintOutcome QtNotePrinter::printText(const rtf::Document& note, const std::optional<rtf::Document>& selection) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Text drucken"));
    // No page range; the selection when text is selected.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selection.has_value());
    // Choosing the selection ahead of time makes the dialog open with it as the print range.
    if (selection) {
        printer.setPrintRange(QPrinter::Selection);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return PrintOutcome::Cancelled;
    }
    QTextDocument doc;
    // The user may switch the range back to everything in the dialog, so the printer's range
    // decides.
    const bool onlySelection = selection && printer.printRange() == QPrinter::Selection;
    fillDocument(doc, onlySelection ? *selection : note, Dialog::typingFormat());
    doc.print(&printer);
    return printer.printerState() == QPrinter::Error ? PrintOutcome::Failed : PrintOutcome::Printed;
}

PrintOutcome QtNotePrinter::printWindow(const ui::Form& window) {
    QWidget* w = windowOf(window);
    if (w == nullptr) {
        return PrintOutcome::Failed;
    }
    const QPixmap picture = w->grab();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, w);
    dialog.setWindowTitle(QStringLiteral("Skribora-Fenster als Bild drucken"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) {
        return PrintOutcome::Cancelled;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return PrintOutcome::Failed;
    }
    const QRect page = painter.viewport();
    // The picture is scaled to fit the page and keep its aspect ratio: 800×600 on a 4000×6000 page
    // becomes 4000×3000.
    const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    // With the viewport set to the scaled size and the window set to the picture's pixels, drawing
    // at 0,0 fills that area.
    painter.setWindow(picture.rect());
    painter.drawPixmap(0, 0, picture);
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace notepad::qt
