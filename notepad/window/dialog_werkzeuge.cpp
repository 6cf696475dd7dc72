// Dialog: the tool menu (desktop symbol, cut all, font and colour, printing), the folder of the
// note and the info box.
#include <algorithm>
#include <system_error>

#include "common/date_math.h"
#include "common/file_summary.h"
#include "common/hersteller.h"
#include "common/version.h"
#include "notepad/rtf/writer.h"
#include "notepad/window/dialog.h"

namespace notepad {

namespace fs = std::filesystem;

// Cut all or paste: with text in the note, its whole plain text goes to the emptied clipboard and
// the note is cleared. With an empty note, the clipboard text is inserted through setSelText,
// which gives it the box's format for new text.
void Dialog::Image6_Click() {
    if (!RichTextBox1.empty()) {
        sys_.clipboard.clear();
        RichTextBox1.selectAll();
        sys_.clipboard.setText(RichTextBox1.selText());
        RichTextBox1.setSelText("");
    } else {
        RichTextBox1.setSelText(sys_.clipboard.text());
    }
    PlayClip("standard");
}

// The right button changes only the colour of the selection, the left button opens the font
// dialog, and any other button does nothing. Without a selection, NoteBox::applySelFormat sets the
// format of new text instead.
void Dialog::Image5_MouseUp(int button) {
    if (button == ui::kRightButton) {
        const rtf::CharFormat now = RichTextBox1.selFormat();
        const auto color = sys_.dialogs.chooseColor(now.color.value_or(kTextFarbe));
        if (!color) {
            return;
        }
        rtf::CharFormat f;
        f.color = *color;
        rtf::FormatMask mask;
        mask.color = true;
        RichTextBox1.applySelFormat(f, mask);
        return;
    }
    if (button != ui::kLeftButton) {
        return;
    }
    const rtf::CharFormat now = RichTextBox1.selFormat();
    platform::FontChoice initial;
    // The dialog starts from the selection's format. An empty face name or a size of 0 or less
    // falls back to the typing format, and an unset colour falls back to black.
    initial.font.name = now.font.empty() ? typingFormat().font : now.font;
    initial.font.size = now.size > 0 ? now.size : typingFormat().size;
    initial.font.bold = now.bold;
    initial.font.italic = now.italic;
    initial.font.underline = now.underline;
    initial.font.strikethrough = now.strike;
    initial.color = now.color.value_or(common::kBlack);
    const auto chosen = sys_.dialogs.chooseFont(initial);
    if (!chosen) {
        return;
    }
    // Yes applies every part of the chosen format, and No applies only the font field of the mask.
    // Cancel leaves the note as it is.
    const auto answer = sys_.dialogs.msgBox("Ja = Alle Einstellungen übernehmen\n\nNein = Nur Schrifttyp übernehmen",
                                            platform::Buttons::YesNoCancel, platform::Icon::None, 3, kProduktName);
    rtf::CharFormat f;
    f.font = chosen->font.name;
    f.size = chosen->font.size;
    f.bold = chosen->font.bold;
    f.italic = chosen->font.italic;
    f.underline = chosen->font.underline;
    f.strike = chosen->font.strikethrough;
    f.color = chosen->color;
    if (answer == platform::Answer::Yes) {
        RichTextBox1.applySelFormat(f, rtf::FormatMask::all());
    } else if (answer == platform::Answer::No) {
        rtf::FormatMask mask;
        mask.font = true;
        RichTextBox1.applySelFormat(f, mask);
    }
}

// Counts the '\n' characters of the note's RTF text as writeRtf produces it, not of its plain
// text.
std::size_t Dialog::richTextLineFeeds() const {
    const std::string rtf = rtf::writeRtf(RichTextBox1.document());
    return static_cast<std::size_t>(std::count(rtf.begin(), rtf.end(), '\n'));
}

void Dialog::Image4_Click() {
    const std::size_t lines = richTextLineFeeds();
    // The question comes only above 40 line feeds: 41 gives 1.025 and asks, while 40 gives exactly
    // 1 and prints at once.
    if (lines / 40.0 > 1) {
        const auto answer = sys_.dialogs.msgBox(std::to_string(lines) + " Zeilen drucken?", platform::Buttons::OKCancel,
                                                platform::Icon::Information, 2, kProduktName);
        if (answer == platform::Answer::Cancel) {
            return;
        }
    }
    std::optional<rtf::Document> selection;
    // Only a real selection is cut out and offered to the printer; a negative selStart counts as
    // 0.
    if (RichTextBox1.selLength > 0) {
        selection =
            rtf::slice(RichTextBox1.document(), static_cast<std::size_t>(std::max(0, RichTextBox1.selStart.get())),
                       static_cast<std::size_t>(RichTextBox1.selLength.get()));
    }
    // Without a printer the outcome is Cancelled, so the status line says the print was cancelled.
    const PrintOutcome outcome =
        printer_ != nullptr ? printer_->printText(RichTextBox1.document(), selection) : PrintOutcome::Cancelled;
    if (outcome == PrintOutcome::Printed) {
        PlayClip("speichern");
        return;
    }
    Label1.caption = outcome == PrintOutcome::Failed ? "Drucken fehlgeschlagen" : "Drucken abgebrochen";
    PlayClip("abgebrochen");
}

void Dialog::Image3_Click() {
    // Prints the whole window as a picture and reports the outcome the same way as for the note.
    const PrintOutcome outcome = printer_ != nullptr ? printer_->printWindow(*this) : PrintOutcome::Cancelled;
    if (outcome == PrintOutcome::Printed) {
        Label1.caption = "Bild drucken ...";
        PlayClip("speichern");
        return;
    }
    Label1.caption = outcome == PrintOutcome::Failed ? "Drucken fehlgeschlagen" : "Drucken abgebrochen";
    PlayClip("abgebrochen");
}

// The shortcut file named after the product in the desktop folder, which ImageSymbol_Click checks
// and removes.
fs::path Dialog::desktopLink() const {
    return sys_.shortcuts.pathOf(sys_.folders.path(platform::SpecialFolder::Desktop), kProduktName);
}

// The messages after creating or removing appear only when a fresh check of the shortcut file
// confirms the result. A failed create or remove just plays its sound.
void Dialog::ImageSymbol_Click() {
    const fs::path link = desktopLink();
    std::string text = sys_.shortcuts.exists(link) ? "Das Programm-Symbol ist auf dem Bildschirm ist schon vorhanden."
                                                   : "Das Programm-Symbol wurde auf dem Bildschirm nicht gefunden.";
    text += "\n\nJa = Symbol erstellen\n\nNein = Symbol entfernen\n";
    const auto answer =
        sys_.dialogs.msgBox(text, platform::Buttons::YesNoCancel, platform::Icon::Question, 3, kProduktName);
    if (answer == platform::Answer::Yes) {
        Symbol();
        PlayClip("blubb");
        if (sys_.shortcuts.exists(link)) {
            sys_.dialogs.msgBox("Programm-Symbol auf dem Bildschirm erstellt", platform::Buttons::OK,
                                platform::Icon::None, 1, kProduktName);
        }
    } else if (answer == platform::Answer::No) {
        sys_.shortcuts.remove(link);
        PlayClip("ausblenden");
        if (!sys_.shortcuts.exists(link)) {
            sys_.dialogs.msgBox("Programm-Symbol auf dem Bildschirm entfernt", platform::Buttons::OK,
                                platform::Icon::None, 1, kProduktName);
        }
    }
}

bool Dialog::Symbol() {
    const fs::path folder = sys_.programFolder();
    return CreateLink(sys_.programFile, folder, kProduktName);
}

// Builds a shortcut to target named name in folder, or on the desktop when folder is empty.
// Returns whether the shortcut service wrote it.
bool Dialog::CreateLink(const fs::path& target, const fs::path& workingDir, const std::string& name,
                        const fs::path& folder) {
    const fs::path where = folder.empty() ? sys_.folders.path(platform::SpecialFolder::Desktop, true) : folder;
    platform::Shortcut s;
    s.target = target;
    s.workingDir = workingDir;
    s.description = name;
    s.icon = "skribora";
    s.showCommand = 4;
    return sys_.shortcuts.create(sys_.shortcuts.pathOf(where, name), s);
}

// Opens the folder of the file whose path oeffnen stored in Label1.tag. If the file manager cannot
// show the file itself, the folder is opened instead.
void Dialog::Label1_Click() {
    const auto answer =
        sys_.dialogs.msgBox("Ordner sehen?", platform::Buttons::OKCancel, platform::Icon::None, 2, kProduktName);
    if (answer != platform::Answer::OK) {
        return;
    }
    const fs::path file = Label1.tag.get();
    if (!sys_.shell.showInFileManager(file, true)) {
        sys_.shell.open(file.parent_path().string());
    }
}

// Shows the version, the program folder, the program file's change date and its size.
void Dialog::InfoBox() {
    const std::string version = common::kVersion;
    const fs::path program = sys_.programFile;
    std::error_code ec;
    const auto size = fs::file_size(program, ec);
    std::string text = "Produktname: \n" + std::string(kProduktName) + "  V. " + version + "  Freeware (kostenlos)\n\n";
    text += std::string(common::kHerstellerName) + ", 2026\n\n";
    text +=
        "AD, Anno Domini, im Jahre des Herrn " + std::to_string(common::yearOf(sys_.clock.now().date)) + " n. Chr.\n\n";
    text += std::string(kProduktName) + ":\nEin einfaches Textprogramm für Notizen.\nNotieren, speichern, beenden.\n\n";
    text += "Schnelles Beenden mit Taste [Esc]  \n  \n";
    // The folder as it is: on this system's file names case matters, lower case would name another.
    text += "Verzeichnis: \n" + program.parent_path().string() + "\n\n";
    text += "Letzte Änderung: " + common::changeDateText(program) + "\n";
    // ec holds the error of file_size, so a program file that cannot be measured shows "0" instead
    // of the error value file_size returns.
    text += "Dateigröße: " + (ec ? std::string("0") : common::groupedKilobytes(size)) + " KB\n\n";
    sys_.dialogs.msgBox(text, platform::Buttons::OK, platform::Icon::Information, 1,
                        std::string(kProduktName) + "  -  Info");
}

}  // namespace notepad
