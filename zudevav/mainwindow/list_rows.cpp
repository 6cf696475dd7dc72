#include "zudevav/mainwindow/list_rows.h"

namespace zudevav {

RowCells rowCells(const ui::ListItem& row) {
    // Cells 0 to 5 of "date TAB time TAB weekday TAB quarter TAB week TAB note TAB ...".
    const std::string_view joined = row.joined();
    std::string_view cells[6];
    std::size_t start = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        if (start > joined.size()) {
            break;
        }
        const std::size_t tab = joined.find('\t', start);
        const std::size_t end = tab == std::string_view::npos ? joined.size() : tab;
        cells[i] = joined.substr(start, end - start);
        start = end + 1;
    }
    return RowCells{cells[common::AppointmentRecord::kDate], cells[common::AppointmentRecord::kTime],
                    cells[common::AppointmentRecord::kWeekday], cells[common::AppointmentRecord::kNote]};
}

std::vector<ui::ListItem> listItemsOf(std::vector<common::AppointmentRecord>&& records, ui::Color textColor) {
    std::vector<ui::ListItem> items(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        items[i].setJoined(records[i].takeJoined());
        items[i].foreColor = textColor;
    }
    records.clear();
    records.shrink_to_fit();
    return items;
}

}  // namespace zudevav
