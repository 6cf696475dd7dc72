#pragma once
// Printing the note and the window: the printer dialog and the print job, behind an interface so
// the window stays free of Qt (the program's is notepad/qt/qt_note_printer.h).
#include <optional>

#include "notepad/rtf/document.h"

namespace ui {
class Form;
}

namespace notepad {

enum class PrintOutcome { Cancelled, Printed, Failed };

class NotePrinter {
  public:
    virtual ~NotePrinter() = default;
    // Asks for a printer (offering the selection when there is one) and prints the note or the
    // selection.
    virtual PrintOutcome printText(const rtf::Document& note, const std::optional<rtf::Document>& selection) = 0;
    // Asks for a printer and prints the window as a picture.
    virtual PrintOutcome printWindow(const ui::Form& window) = 0;
};

}  // namespace notepad
