#pragma once
// The appointment rows as the window's list controls keep them: one ui::ListItem a row whose ten
// cells are those of common::AppointmentRecord, joined by TAB in one string.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/appointment_file.h"
#include "common/appointment_record.h"
#include "ui/list_view.h"
#include "zudevav/lists/period_view.h"
#include "zudevav/lists/row_marking.h"

namespace zudevav {

// Date, time, weekday and note of a list row (or of its cells joined by TAB), read in one pass
// over its cells.
RowCells rowCells(std::string_view joined);
inline RowCells rowCells(const ui::ListItem& row) {
    return rowCells(row.joined());
}

// What the icon rules gave for a row when it was read, so that marking a list just loaded need not
// read its rows again.
struct KnownMark {
    std::uint8_t icon = 0;
    bool yellowText = false;
    bool upcoming = false;
    bool birthdayToday = false;  // the yearly icon on a row dated today
};

// The marks of a load's rows (by row from the first) and the minute and added entries
// ("Neueingabe") they were found for.
struct KnownMarks {
    common::DateTime now{};
    std::string neueingabe;
    std::vector<KnownMark> marks;
    // Whether the marks are those the icon rules give at now with neueingabe: the rules look at the
    // date and the time to the minute.
    bool holdFor(const common::DateTime& at, std::string_view added) const {
        return at.date == now.date && at.time.hour == now.time.hour && at.time.minute == now.time.minute &&
               added == neueingabe;
    }
};

// List rows made from records, their texts in shared blocks (ui::RowTextBlocks); each record's
// text is freed as soon as its row holds the copy.
std::vector<ui::ListItem> listItemsOf(std::vector<common::AppointmentRecord>&& records, ui::Color textColor);

// List rows filled from a load in file order (a common::JoinedRowSink), their texts in shared blocks
// (ui::RowTextBlocks): no allocation a row. Each row's marks at now with neueingabe are found while
// its text is at hand.
class ListRowFill final : public common::JoinedRowSink {
  public:
    ListRowFill(const common::DateTime& now, std::string_view neueingabe) : now_(now), neueingabe_(neueingabe) {}
    void add(std::string_view joined) override;
    std::vector<ui::ListItem> rows;
    std::vector<KnownMark> marks;  // by row

  private:
    ui::RowTextBlocks blocks_;
    common::DateTime now_;
    std::string_view neueingabe_;
};

// The rows of first, then those of second, then rows made from the records after, in a list of
// exactly their number, all with textColor.
std::vector<ui::ListItem> joinedRows(std::vector<ui::ListItem>&& first, std::vector<ui::ListItem>&& second,
                                     std::span<const common::AppointmentRecord> after, ui::Color textColor);

struct MarkingResult {
    std::size_t upcoming = 0;    // rows that count for "noch N von M Einträgen"
    bool birthdayToday = false;  // a row whose final icon is the yearly one is dated today
    bool complete = true;        // false: every100 asked to stop
};

// The icon rules over rows: each row's icon and text colour (yellow for Sundays, else
// textColor). every100 runs on this thread every 100 rows; false stops. With parallel, a long
// list's second half is marked on a second thread meanwhile: only for rows that no handler run by
// every100 can reach (a list still being built). The first known.size() rows take the marks
// known for them (found for the same now and neueingabe).
MarkingResult markRows(std::span<ui::ListItem> rows, const common::DateTime& now, std::string_view neueingabe,
                       ui::Color textColor, bool parallel, const std::function<bool()>& every100,
                       std::span<const KnownMark> known = {});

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
