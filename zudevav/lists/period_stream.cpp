/*
 * Streams the appointment file through common::streamAppointmentFile. PeriodSelector::mayTake
 * serves as a line filter, so lines outside the period never become records, and pick() runs on a
 * single reused record per row. Picked rows go straight to the caller's callback, followed by the
 * rows afterFile returns, which are picked the same way. OneRow lets the same pick logic that
 * ZeitraumFiltern uses work on one record.
 */
#include "zudevav/lists/period_stream.h"

#include "common/row_stream.h"

namespace zudevav {

namespace {

// One record as the rows the period selector reads.
class OneRow final : public PeriodRows {
  public:
    // The row index is ignored, since there is only row 0.
    explicit OneRow(common::AppointmentRecord& row) : row_(row) {}
    std::size_t size() const override { return 1; }
    std::string_view date(std::size_t) const override { return row_.date(); }
    std::string_view note(std::size_t) const override { return row_.note(); }
    std::string_view readDate(std::size_t) const override { return row_.cell(common::AppointmentRecord::kReadDate); }
    void setDate(std::size_t, std::string_view text) override { row_.setCell(common::AppointmentRecord::kDate, text); }

  private:
    common::AppointmentRecord& row_;
};

// Hands the row on when the period takes it, with the years of a yearly row in cell 6.
void handOnWhenPicked(PeriodSelector& selector, common::AppointmentRecord& row,
                      const std::function<void(const common::AppointmentRecord&)>& handOn) {
    // pick may rewrite the row's date cell (moving a yearly row into the chosen year) before
    // deciding, so handOn sees the moved date.
    OneRow one(row);
    auto pick = selector.pick(one, 0);
    if (!pick) {
        return;
    }
    if (pick->setsYears) {
        // Unlike ZeitraumFiltern, the years go into the record itself, because it is handed on
        // directly and not copied.
        row.setCell(common::AppointmentRecord::kYears, pick->years);
    }
    handOn(row);
}

}  // namespace

common::Status forEachPeriodRow(const std::filesystem::path& path, const PeriodStreamOptions& options,
                                const std::function<void(const common::AppointmentRecord&)>& row) {
    PeriodSelector selector(options.text1, options.period);
    // The callback's reference is valid only during the call, since assign overwrites the record
    // for the next row; a caller that keeps rows must copy them.
    common::AppointmentRecord record;  // reused from row to row
    common::RowStreamCalls calls;
    calls.wanted = [&selector](std::string_view line) { return selector.mayTake(line); };
    calls.row = [&](const common::LineCells& cells) {
        record.assign(cells);
        handOnWhenPicked(selector, record, row);
    };
    // holidayCount from the finished read is what afterFile receives.
    const auto read = common::streamAppointmentFile(path, options.entryYear, calls);
    if (!read) {
        return read.status();
    }
    if (options.afterFile) {
        for (auto& added : options.afterFile(read->holidayCount)) {
            handOnWhenPicked(selector, added, row);
        }
    }
    return {};
}

}  // namespace zudevav
