/*
 * Tests of list items and the list view. A ListItem's cells grow on demand and tabs in a cell
 * become blanks. Sorting by a column ignores case, keeps equal rows in order and lets the selected
 * row follow. A sort pending while rows are added runs later. Content changes and layout changes
 * are counted on separate revisions.
 */
#include "ui/list_view.h"

#include <gtest/gtest.h>

#include "ui/form.h"

namespace {

TEST(ListItem, CellsGrowAndReplaceInPlace) {
    ui::ListItem item("2025-05-02");
    // Setting cell 5 on a one-cell item grows it to six cells; the cells in between read as "",
    // and the tab is stored as a blank.
    item.setCell(5, "Notiz\tmit Tab");
    EXPECT_EQ(item.cellCount(), 6u);
    EXPECT_EQ(item.cell(0), "2025-05-02");
    EXPECT_EQ(item.cell(3), "");
    EXPECT_EQ(item.cell(5), "Notiz mit Tab");
    // A cell past the end reads as "".
    EXPECT_EQ(item.cell(9), "");
    item.setCell(3, "2Q");
    item.setCell(0, "");
    EXPECT_EQ(item.cell(3), "2Q");
    EXPECT_EQ(item.cell(5), "Notiz mit Tab");
    EXPECT_EQ(item.cell(0), "");
}

// Collects cell c of every row in display order, so a test can compare a whole column at once.
std::vector<std::string> column(const ui::ListView& list, std::size_t c) {
    std::vector<std::string> out;
    for (const auto& r : list.rows()) {
        out.emplace_back(r.cell(c));
    }
    return out;
}

TEST(ListView, SortsByColumnIgnoringCaseAndKeepsEqualRowsInOrder) {
    ui::Form form("f");
    ui::ListView list(&form, "ListView1");
    for (auto [text, note] : {std::pair{"1", "beta"}, {"2", "Alpha"}, {"3", "beta"}, {"4", "Ärger"}, {"5", "alpha"}}) {
        list.addRow(text).setCell(1, note);
    }
    list.selectedItem = 3;  // "Ärger" keeps the focus through the sort
    list.sortKey = 1;
    list.sortOrder = ui::SortOrder::Descending;
    list.Sort();
    // Descending puts "Ärger" first, then the two "beta" rows in their old order 1, 3, then
    // "Alpha" and "alpha", which are equal ignoring case and also keep order 2, 5; the selection
    // moved with row 4 to index 0.
    EXPECT_EQ(column(list, 0), (std::vector<std::string>{"4", "1", "3", "2", "5"}));
    EXPECT_EQ(list.selectedItem, 0);
    list.sortOrder = ui::SortOrder::Ascending;
    list.Sort();
    // Ascending keeps equal rows in their original order as well: 2 before 5 and 1 before 3.
    EXPECT_EQ(column(list, 0), (std::vector<std::string>{"2", "5", "1", "3", "4"}));
}

TEST(ListView, RowsAddedWhileSortedTakeTheirPlaceWhenThePendingSortRuns) {
    ui::Form form("f");
    ui::ListView list(&form, "ListView1");
    list.sorted = true;
    // With sorted set, rows are appended as they come and only take their place when
    // applyPendingSort runs, which also raises the layout revision.
    list.addRow("b");
    list.addRow("a");
    EXPECT_EQ(list.row(0).text(), "b");
    const auto before = list.layoutRevision();
    list.applyPendingSort();
    EXPECT_EQ(list.row(0).text(), "a");
    EXPECT_GT(list.layoutRevision(), before);
}

TEST(ListView, ContentChangesAndLayoutChangesAreCountedApart) {
    ui::Form form("f");
    ui::ListView list(&form, "ListView1");
    list.addRow("x");
    const auto layout = list.layoutRevision();
    const auto data = list.dataRevision();
    // An icon change and a selection change count as content only: the data revision rises and the
    // layout revision stays.
    list.editRow(0).icon = 5;
    list.setSelected(0, true);
    EXPECT_EQ(list.layoutRevision(), layout);
    EXPECT_GT(list.dataRevision(), data);
    EXPECT_EQ(list.selectedRows(), std::vector<std::size_t>{0});
    // Removing the selected row raises the layout revision and leaves no selected item, -1.
    list.selectionFromView({{0, 0}}, 0);
    list.removeRow(0);
    EXPECT_GT(list.layoutRevision(), layout);
    EXPECT_EQ(list.selectedItem, -1);
}

}  // namespace
