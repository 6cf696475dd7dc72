#pragma once
// Printing through Qt's printer dialog: the note as formatted text, or the window as a picture.
#include "notepad/window/note_printer.h"

namespace notepad::qt {

class QtNotePrinter final : public NotePrinter {
  public:
    PrintOutcome printText(const rtf::Document& note, const std::optional<rtf::Document>& selection) override;
    PrintOutcome printWindow(const ui::Form& window) override;
};

}  // namespace notepad::qt
