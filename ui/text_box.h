#pragma once
// A text box: its text, the cursor position and selection (counted in characters), colours and
// font. Setting the text through setText raises the change event as typing does.
#include <string>
#include <string_view>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"
#include "ui/label.h"

namespace ui {

class TextBox : public Control {
  public:
    TextBox(Form* form, std::string name, int index = -1)
        : Control(form, ControlKind::TextBox, std::move(name), index) {}

    const std::string& text() const { return text_; }
    // Sets the text; raises onChange when it differs. The cursor goes to the start, as the
    // system's text boxes do when the text is replaced.
    void setText(std::string_view text);
    // The binder: the user changed the text; the cursor stands at cursor (characters).
    void userEdited(std::string_view text, int cursor);

    // Cursor position and selection length in characters; clamped to the text when read.
    Property<int> selStart{this, 0};
    Property<int> selLength{this, 0};
    int cursor() const;
    std::string selText() const;
    // Replaces the selection by s (raises onChange) and puts the cursor after it.
    void setSelText(std::string_view s);

    Property<Color> foreColor{this, kWindowText};
    Property<Color> backColor{this, kWindowBackground};
    Font font{this};
    Property<Alignment> alignment{this, Alignment::Left};
    Property<bool> multiLine{this, false};
    Property<bool> locked{this, false};
    Property<bool> border{this, true};
    Property<int> maxLength{this, 0};  // 0 = no limit

    std::function<void()> onChange;

  private:
    std::string text_;
};

}  // namespace ui
