#pragma once
// The note's rich-text box (the window's RichTextBox1): a document of formatted paragraphs, the
// selection in editor positions (notepad/rtf/document.h), the format of new text and a one-step
// undo. Model code and the user change the note the same way, by replacing whole paragraphs; the
// box keeps the last such change so the binder shows only what changed and Undo takes it back.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "notepad/rtf/document.h"
#include "ui/control.h"

namespace notepad {

// Paragraphs [first, first + count) of the note took the place of the paragraphs before.
struct ParagraphChange {
    std::size_t first = 0;
    std::size_t count = 0;
    std::size_t removed = 0;
    std::vector<rtf::Paragraph> before;  // kept for undo
};

class NoteBox : public ui::Control {
  public:
    NoteBox(ui::Form* form, std::string name) : Control(form, ui::ControlKind::RichDocument, std::move(name)) {}

    const rtf::Document& document() const { return doc_; }
    // Replaces the whole note and raises onChange; the caret goes to the start.
    void setDocument(rtf::Document doc);
    // The user replaced removed paragraphs from first on by these (the binder); raises onChange.
    void userReplacedParagraphs(std::size_t first, std::size_t removed, std::vector<rtf::Paragraph> paragraphs);

    std::string plainText() const { return rtf::plainText(doc_); }
    // Characters without paragraph ends and line breaks.
    std::size_t visibleCharacters() const { return rtf::visibleCharacters(doc_); }
    bool empty() const;
    // The length in editor positions.
    int length() const { return static_cast<int>(rtf::editorLength(doc_)); }

    ui::Property<int> selStart{this, 0};
    ui::Property<int> selLength{this, 0};
    void selectAll();
    // The selection's text with paragraph ends as "\n".
    std::string selText() const;
    // The format at the selection's start (what the font dialog shows).
    rtf::CharFormat selFormat() const;
    // Gives the selection the masked parts of the format; without a selection, new text takes it.
    void applySelFormat(const rtf::CharFormat& format, rtf::FormatMask mask);
    // Inserts plain text at the caret in place of the selection.
    void setSelText(std::string_view text);

    // The format of text typed into an empty note (face, size, colour).
    const rtf::CharFormat& typingFormat() const { return typingFormat_; }
    void setTypingFormat(const rtf::CharFormat& format);
    unsigned long typingRevision() const { return typingRevision_; }

    // Takes back the last change (a second Undo does it again): the system's one-step undo.
    void Undo();
    bool canUndo() const { return undo_.has_value(); }

    // For the binder: every change of the paragraphs counts up the revision; lastChange() is the
    // one that led to it when it was made by model code (nullopt: the note was replaced whole).
    unsigned long documentRevision() const { return revision_; }
    const std::optional<ParagraphChange>& lastModelChange() const { return lastModelChange_; }
    // Revision of the last change the user made in the widget (the binder has it already).
    unsigned long userRevision() const { return userRevision_; }

    std::function<void()> onChange;

  private:
    // Replaces paragraphs and records the change for undo; merge joins it to the last user change
    // (typing in one place is one undo step).
    void replace(std::size_t first, std::size_t removed, std::vector<rtf::Paragraph> paragraphs, bool byUser);
    void changedNote();

    rtf::Document doc_;
    rtf::CharFormat typingFormat_;
    unsigned long typingRevision_ = 0;
    std::optional<ParagraphChange> undo_;
    bool undoFromUser_ = false;
    std::optional<ParagraphChange> lastModelChange_;
    unsigned long revision_ = 0;
    unsigned long userRevision_ = 0;
};

}  // namespace notepad
