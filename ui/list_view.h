#pragma once
// A report-style list: columns with captions and widths, rows with a text and sub-items (cells
// 1..n), a small icon from an image list, a text colour, bold, selection and a check mark, sorting
// by one column in either order, and ensure-visible. A million rows stay cheap: a row keeps its
// cells in one string, and the binder shows them through a table model that reads only the rows
// on screen.
//
// Rows and columns are 0-based here (cell 0 is the row's text). Every change of rows goes through
// the methods below so the binder can tell a changed layout (rows added, removed, reordered) from
// changed contents.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"
#include "ui/label.h"
#include "ui/row_text.h"

namespace ui {

class ImageList;

struct ColumnHeader {
    std::string text;
    int width = 1440;  // twips
    Alignment alignment = Alignment::Left;
};

class ListItem {
  public:
    ListItem() = default;
    explicit ListItem(std::string_view text) { setCell(0, text); }

    // The cell's text; empty past the last cell. A new row has one empty cell.
    std::string_view cell(std::size_t index) const;
    // Sets a cell (TAB characters become blanks); cells in between are created empty.
    void setCell(std::size_t index, std::string_view text);
    std::string_view text() const { return cell(0); }
    std::size_t cellCount() const;
    // All cells at once, joined by TAB, as the row keeps them: a list of a million rows is filled
    // by handing over one string a row, and read by one pass over it.
    std::string_view joined() const { return text_.view(); }
    void setJoined(std::string_view cells) { text_ = RowText(cells); }
    // The same kept in the shared block being filled (a list filled at once needs no allocation a
    // row).
    void setJoined(std::string_view cells, RowTextBlocks& blocks) { text_ = RowText(cells, blocks); }
    // The bytes the row's text takes in memory.
    std::size_t textMemoryBytes() const { return text_.memoryBytes(); }

  private:
    // First, so the fields below fill the rest of its last eight bytes: a row takes 24 bytes.
    [[no_unique_address]] RowText text_;

  public:
    int icon = 0;  // 1-based index into the list's small icons, 0 = none
    Color foreColor = kWindowText;
    bool bold = false;
    bool selected = false;
    bool checked = false;
    // A row that only says the list is empty ("keine Einträge"); windows skip it where rows count.
    bool placeholder = false;
};

enum class SortOrder { Ascending = 0, Descending = 1 };

class ListView : public Control {
  public:
    ListView(Form* form, std::string name, int index = -1)
        : Control(form, ControlKind::ListView, std::move(name), index) {}

    // Appearance.
    Property<Color> foreColor{this, kWindowText};
    Property<Color> backColor{this, kWindowBackground};
    Font font{this};
    Property<bool> fullRowSelect{this, true};
    Property<bool> gridLines{this, false};
    Property<bool> multiSelect{this, true};
    Property<bool> checkboxes{this, false};
    Property<bool> hideSelection{this, false};
    Property<bool> hideColumnHeaders{this, false};
    ImageList* smallIcons = nullptr;

    // Columns.
    const std::vector<ColumnHeader>& columns() const { return columns_; }
    void addColumn(std::string_view text, int width, Alignment alignment = Alignment::Left);
    void clearColumns();
    void setColumnText(std::size_t column, std::string_view text);
    void setColumnWidth(std::size_t column, int width);

    // Rows.
    std::size_t rowCount() const { return rows_.size(); }
    const ListItem& row(std::size_t index) const { return rows_[index]; }
    const std::vector<ListItem>& rows() const { return rows_; }
    // A row to change (its contents; the binder repaints it).
    ListItem& editRow(std::size_t index);
    // Adds a row at the end; its colour is the list's text colour.
    ListItem& addRow(std::string_view text = {});
    ListItem& insertRow(std::size_t index, std::string_view text = {});
    void removeRow(std::size_t index);
    void clear();
    void reserve(std::size_t n) { rows_.reserve(n); }
    // Replaces all rows at once.
    void setRows(std::vector<ListItem> rows);

    // Selection.
    void setSelected(std::size_t index, bool selected);
    void selectNone();
    std::vector<std::size_t> selectedRows() const;
    // The row with the focus (the system's SelectedItem), -1 = none.
    Property<long> selectedItem{this, -1};

    // Sorting: column sortKey in sortOrder; while sorted is on, rows added later take their place
    // when applyPendingSort runs (the binder runs it before showing; fill routines after filling).
    Property<bool> sorted{this, false};
    Property<std::size_t> sortKey{this, 0};
    Property<SortOrder> sortOrder{this, SortOrder::Ascending};
    // Sorts the rows now by sortKey and sortOrder (stable, case ignored, as the cell texts compare).
    void Sort();
    void applyPendingSort();

    // Scrolls the row into view.
    void EnsureVisible(std::size_t index);
    long ensureVisibleRow() const { return ensureVisibleRow_; }
    unsigned long ensureVisibleStamp() const { return ensureVisibleStamp_; }

    // Events: a header click (0-based column), a row click (row index).
    std::function<void(std::size_t column)> onColumnClick;
    std::function<void(std::size_t row)> onItemClick;
    std::function<void(std::size_t row)> onItemCheck;
    void columnClick(std::size_t column) {
        if (onColumnClick) {
            onColumnClick(column);
        }
    }

    // Change counters for the binder: rows added/removed/reordered; row contents; columns.
    unsigned long layoutRevision() const { return layoutRevision_; }
    unsigned long dataRevision() const { return dataRevision_; }
    unsigned long columnsRevision() const { return columnsRevision_; }

    // The binder: the user changed the selection (no revision change).
    void selectionFromView(const std::vector<std::pair<std::size_t, std::size_t>>& ranges, long current);

  private:
    std::vector<ColumnHeader> columns_;
    std::vector<ListItem> rows_;
    bool sortPending_ = false;
    long ensureVisibleRow_ = -1;
    unsigned long ensureVisibleStamp_ = 0;
    unsigned long layoutRevision_ = 0;
    unsigned long dataRevision_ = 0;
    unsigned long columnsRevision_ = 0;
};

}  // namespace ui
