#pragma once
// A rich-text box: plain text with coloured runs (search hits, marked months), the selection, a
// selection colour and font size that apply to the selected range, a background and a tag.
// Positions count characters.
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

class RichTextBox : public Control {
  public:
    RichTextBox(Form* form, std::string name, int index = -1)
        : Control(form, ControlKind::RichTextBox, std::move(name), index) {}

    const std::string& text() const { return text_; }
    // Replaces the whole text (runs are dropped) and raises onChange when it differs.
    void setText(std::string_view text);
    // The binder: the user edited the text; the cursor stands at cursor. Runs are dropped.
    void userEdited(std::string_view text, int cursor);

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

    // Increases whenever text or runs change from the model (the binder re-applies them).
    unsigned long revision() const { return revision_; }

    std::function<void()> onChange;
    std::function<void()> onSelChange;

  private:
    TextRun& runForSelection();

    std::string text_;
    std::vector<TextRun> runs_;
    Color selColor_ = kBlack;
    unsigned long revision_ = 0;
};

}  // namespace ui
