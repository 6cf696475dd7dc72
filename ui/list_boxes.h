#pragma once
// Combo boxes, list boxes and the file list box. Their items live in a StringList; the chosen item
// is listIndex (-1 = none). Setting listIndex through setListIndex raises the click event, and
// setting an editable combo box's text through setText raises its change event, as the system's
// controls do.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"
#include "ui/string_list.h"

namespace ui {

enum class ComboStyle { DropDownCombo = 0, Simple = 1, DropDownList = 2 };

class ComboBox : public Control {
  public:
    ComboBox(Form* form, std::string name, int index = -1)
        : Control(form, ControlKind::ComboBox, std::move(name), index) {}

    StringList list{this};
    void AddItem(std::string_view text, int index = -1) { list.add(text, index); }
    void RemoveItem(int index) { list.remove(index); }
    void Clear();
    int ListCount() const { return list.count(); }
    const std::string& List(int index) const { return list.text(index); }

    int listIndex() const { return listIndex_; }
    // Chooses an item (its text becomes the text) and raises onClick.
    void setListIndex(int index);
    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    Property<ComboStyle> style{this, ComboStyle::DropDownCombo};
    Property<Color> foreColor{this, kWindowText};
    Property<Color> backColor{this, kWindowBackground};
    Font font{this};
    // The drop-down list is open (set it to open or close the list).
    Property<bool> droppedDown{this, false};

    std::function<void()> onChange;
    std::function<void()> onDropDown;
    // The user closed the drop-down list (droppedDown is false by then). When an item was chosen,
    // the click follows.
    std::function<void()> onCloseUp;
    void closeUp() {
        droppedDown = false;
        if (onCloseUp) {
            onCloseUp();
        }
    }

  private:
    int listIndex_ = -1;
    std::string text_;
};

class ListBox : public Control {
  public:
    ListBox(Form* form, std::string name, int index = -1)
        : Control(form, ControlKind::ListBox, std::move(name), index) {}

    StringList list{this};
    void AddItem(std::string_view text, int index = -1) { list.add(text, index); }
    void RemoveItem(int index) { list.remove(index); }
    void Clear();
    int ListCount() const { return list.count(); }
    const std::string& List(int index) const { return list.text(index); }
    // The text of the chosen item.
    const std::string& text() const { return list.text(listIndex_); }

    int listIndex() const { return listIndex_; }
    void setListIndex(int index);
    Property<bool> multiSelect{this, false};
    // Selected items of a multi-select list (indexes).
    std::vector<int> selectedItems;
    Property<int> topIndex{this, 0};

    Property<Color> foreColor{this, kWindowText};
    Property<Color> backColor{this, kWindowBackground};
    Font font{this};

  protected:
    ListBox(Form* form, ControlKind kind, std::string name, int index) : Control(form, kind, std::move(name), index) {}

  private:
    int listIndex_ = -1;
};

// The files of one folder that match a pattern ("*.txt;*.htm"), sorted by name.
class FileListBox : public ListBox {
  public:
    FileListBox(Form* form, std::string name, int index = -1)
        : ListBox(form, ControlKind::FileListBox, std::move(name), index) {}

    const std::filesystem::path& path() const { return path_; }
    void setPath(std::filesystem::path folder);
    const std::string& pattern() const { return pattern_; }
    void setPattern(std::string pattern);
    // Reads the folder again; an unreadable folder gives an empty list.
    void Refresh();
    // The chosen file's name, empty when none.
    const std::string& fileName() const { return text(); }

  private:
    std::filesystem::path path_;
    std::string pattern_ = "*.*";
};

// Whether a file name matches one of the ";"-separated wildcard patterns (case ignored).
bool matchesFilePattern(std::string_view fileName, std::string_view patterns);

enum class Orientation { Vertical, Horizontal };

class ScrollBar : public Control {
  public:
    ScrollBar(Form* form, std::string name, Orientation orientation = Orientation::Vertical, int index = -1)
        : Control(form, ControlKind::ScrollBar, std::move(name), index), orientation(orientation) {}

    Orientation orientation;
    Property<int> min{this, 0};
    Property<int> max{this, 32767};
    Property<int> smallChange{this, 1};
    Property<int> largeChange{this, 1};
    int value() const { return value_; }
    // Sets the value (kept between min and max) and raises onChange when it differs.
    void setValue(int value);

    std::function<void()> onChange;
    std::function<void()> onScroll;

  private:
    int value_ = 0;
};

}  // namespace ui
