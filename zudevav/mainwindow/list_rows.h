#pragma once
// The appointment rows as the window's list controls keep them: one ui::ListItem a row whose ten
// cells are those of common::AppointmentRecord, joined by TAB in one string.
#include <cstddef>
#include <string_view>
#include <vector>

#include "common/appointment_record.h"
#include "ui/list_view.h"
#include "zudevav/lists/period_view.h"
#include "zudevav/lists/row_marking.h"

namespace zudevav {

// Date, time, weekday and note of a list row, read in one pass over its cells.
RowCells rowCells(const ui::ListItem& row);

// List rows made from records; each record's cells are handed over, not copied.
std::vector<ui::ListItem> listItemsOf(std::vector<common::AppointmentRecord>&& records, ui::Color textColor);

// A list control's rows for the period filter; moving a yearly row changes the row in the list.
class ListViewPeriodRows final : public PeriodRows {
  public:
    explicit ListViewPeriodRows(ui::ListView& list) : list_(list) {}
    std::size_t size() const override { return list_.rowCount(); }
    std::string_view date(std::size_t row) const override {
        return list_.row(row).cell(common::AppointmentRecord::kDate);
    }
    std::string_view note(std::size_t row) const override {
        return list_.row(row).cell(common::AppointmentRecord::kNote);
    }
    std::string_view readDate(std::size_t row) const override {
        return list_.row(row).cell(common::AppointmentRecord::kReadDate);
    }
    void setDate(std::size_t row, std::string_view text) override {
        list_.editRow(row).setCell(common::AppointmentRecord::kDate, text);
    }

  private:
    ui::ListView& list_;
};

}  // namespace zudevav
