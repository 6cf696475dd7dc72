#pragma once
// A rich-text box: plain text with coloured runs (search hits, marked months, an imported part),
// the selection, a selection colour and font size that apply to the selected range, a background
// and a tag. Positions count characters.
//
// Texts of millions of characters stay cheap to change: model code that changes a piece (setSelText,
// appendText) records the piece, and the binder puts only the pieces into the widget; the user's
// typing arrives as a piece too (userReplaced). A character position is turned into a byte offset
// from the place of the last change, so typing in a long text costs what the keystroke changed.
// The text is valid UTF-8 (what the program puts in and what the widget gives back).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"

namespace ui {

struct TextRun {
    int start = 0;   // characters
    int length = 0;  // characters
    Color color = kBlack;
    bool bold = false;
    double fontSize = 0;  // 0 = the box's font size
    bool operator==(const TextRun&) const = default;
};

// A change of the text by model code: at character position start, removed characters replaced
// by inserted.
struct TextSplice {
    int start = 0;
    int removed = 0;
    std::string inserted;
};

class RichTextBox : public Control {
  public:
    RichTextBox(Form* form, std::string name, int index = -1)
        : Control(form, ControlKind::RichTextBox, std::move(name), index) {}

    const std::string& text() const { return text_; }
    // The number of characters of the text.
    int length() const { return charCount_; }
    // Replaces the whole text (runs are dropped) and raises onChange when it differs.
    void setText(std::string_view text);
    // Adds text at the end and raises onChange (a long file is put in piece by piece).
    void appendText(std::string_view text);
    // The binder: the user edited the text; the cursor stands at cursor. Runs are dropped.
    void userEdited(std::string_view text, int cursor);
    // The binder: the user replaced removed characters at start by inserted; the cursor stands at
    // cursor. Runs after the place move with the text. Raises onChange.
    void userReplaced(int start, int removed, std::string_view inserted, int cursor);

    Property<int> selStart{this, 0};
    Property<int> selLength{this, 0};
    std::string selText() const;
    // Replaces the selection by s and raises onChange.
    void setSelText(std::string_view s);
    // Colours (and sizes) the selected range.
    void setSelColor(Color color);
    void setSelBold(bool bold);
    void setSelFontSize(double size);
    // The colour last given to the selection (the system's SelColor).
    Color selColor() const { return selColor_; }

    const std::vector<TextRun>& runs() const { return runs_; }
    void clearRuns();

    Property<Color> backColor{this, kWindowBackground};
    Property<Color> foreColor{this, kWindowText};
    Font font{this};
    Property<bool> locked{this, false};
    Property<bool> hideSelection{this, false};

    // For the binder: textRevision counts the changes of the text made by model code, runsRevision
    // those of the runs.
    unsigned long textRevision() const { return textRevision_; }
    unsigned long runsRevision() const { return runsRevision_; }
    // The pieces that lead from the text at revision since to the text now (empty when nothing
    // changed), or nullopt when the text was replaced as a whole meanwhile.
    std::optional<std::span<const TextSplice>> splicesSince(unsigned long since) const;
    // The binder has the text as it is now: the recorded pieces are given up.
    void splicesApplied();

    std::function<void()> onChange;
    std::function<void()> onSelChange;

  private:
    TextRun& runForSelection();
    // Byte offset of a character position (clamped to the text), from the cached place.
    std::size_t byteOf(int chars) const;
    // Replaces [start, start + removed) by inserted, keeps the cache and moves the runs.
    void splice(int start, int removed, std::string_view inserted);
    void recordSplice(int start, int removed, std::string_view inserted);
    void wholeTextReplaced();

    std::string text_;
    std::vector<TextRun> runs_;
    Color selColor_ = kBlack;
    unsigned long textRevision_ = 0;
    unsigned long runsRevision_ = 0;
    // Pieces since spliceBase_ (splices_[i] leads from revision spliceBase_ + i to the next).
    std::vector<TextSplice> splices_;
    unsigned long spliceBase_ = 0;
    std::size_t spliceBytes_ = 0;
    // A known pair of character position and byte offset in text_.
    mutable int cacheChar_ = 0;
    mutable std::size_t cacheByte_ = 0;
    int charCount_ = 0;
};

}  // namespace ui
