#include "zudevav/lists/period_stream.h"

#include "common/row_stream.h"

namespace zudevav {

namespace {

// One record as the rows the period selector reads.
class OneRow final : public PeriodRows {
  public:
    explicit OneRow(common::AppointmentRecord& row) : row_(row) {}
    std::size_t size() const override { return 1; }
    std::string_view date(std::size_t) const override { return row_.date(); }
    std::string_view note(std::size_t) const override { return row_.note(); }
    std::string_view readDate(std::size_t) const override { return row_.cell(common::AppointmentRecord::kReadDate); }
    void setDate(std::size_t, std::string_view text) override { row_.setCell(common::AppointmentRecord::kDate, text); }

  private:
    common::AppointmentRecord& row_;
};

// Keeps the row when the period takes it, with the years of a yearly row in cell 6.
void keepWhenPicked(PeriodSelector& selector, common::AppointmentRecord row,
                    std::vector<common::AppointmentRecord>& kept) {
    OneRow one(row);
    auto pick = selector.pick(one, 0);
    if (!pick) {
        return;
    }
    if (pick->setsYears) {
        row.setCell(common::AppointmentRecord::kYears, pick->years);
    }
    kept.push_back(std::move(row));
}

}  // namespace

common::Result<std::vector<common::AppointmentRecord>> periodRowsFromFile(const std::filesystem::path& path,
                                                                          const PeriodStreamOptions& options) {
    PeriodSelector selector(options.text1, options.period);
    std::vector<common::AppointmentRecord> kept;
    common::RowStreamCalls calls;
    calls.wanted = [&selector](std::string_view line) { return selector.mayTake(line); };
    calls.row = [&](const common::LineCells& cells) {
        common::AppointmentRecord row;
        row.assign(cells);
        keepWhenPicked(selector, std::move(row), kept);
    };
    const auto read = common::streamAppointmentFile(path, options.entryYear, calls);
    if (!read) {
        return read.status();
    }
    if (options.afterFile) {
        for (auto& row : options.afterFile(read->holidayCount)) {
            keepWhenPicked(selector, std::move(row), kept);
        }
    }
    return kept;
}

}  // namespace zudevav
