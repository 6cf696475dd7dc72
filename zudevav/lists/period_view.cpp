/*
 * Computes period keys and captions, and decides which appointment rows fall into a period.
 * PeriodSelector is built once per text1 and period and holds a PeriodMatcher, the chosen date,
 * its weekday text, its year and a from/to date range. pick() first moves a yearly row into the
 * chosen year through PeriodRows::setDate, then takes the row if its date cell holds the weekday
 * text or the matcher accepts it. selectPeriodRows runs pick() over all rows and can be cancelled.
 * ZeitraumFiltern copies the picked records and writes the years into the copies, while mayTake
 * gives streaming readers a cheap prefilter based on the range.
 */
#include "zudevav/lists/period_view.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/utf8.h"
#include "zudevav/lists/cell_reading.h"

namespace zudevav {

std::string periodKey(std::string_view dateText, Period period) {
    const auto date = common::parseDate(dateText);
    if (!date) {
        // A text that is no date is returned unchanged, so it can only match an identical text.
        return std::string(dateText);
    }
    const std::string ymd = common::formatYmd(*date);
    switch (period) {
        case Period::Tag:
            return ymd + "  " + common::formatDddd(*date);
        case Period::Woche:
            return ymd.substr(0, 4) + "  " + std::to_string(common::weekOfYear(*date));
        case Period::Monat:
            return ymd.substr(0, 7) + "  " + common::formatMmmm(*date);
        case Period::Jahr:
            return ymd.substr(0, 4);
    }
    // Reached only for a Period value outside the four cases.
    return ymd;
}

std::string periodHeader(std::string_view text1, Period period) {
    return periodKey(text1, period) + (period == Period::Woche ? " KW" : "");
}

std::string noteHeaderWithSun(std::string_view rise1, std::string_view rise2, std::string_view set1,
                              std::string_view set2, bool summerTime) {
    // "Notiz" followed by seven blanks, then "SA ".
    std::string h = "Notiz       SA ";
    h.append(rise1).append(" - ").append(rise2).append(" ... SU ").append(set1).append(" - ").append(set2);
    h.append(summerTime ? " Sommerzeit" : " MEZ");
    return h;
}

namespace {

// Whether a date cell falls into the period of text1. For a valid text1 the dates are compared as
// dates (the same answer as comparing the formatted keys, without formatting a key per row); a
// cell that is no date has itself as its key. For a text1 that is no date the keys are compared,
// each distinct cell formatted once.
class PeriodMatcher {
  public:
    PeriodMatcher(std::string_view text1, Period period)
        : period_(period), wanted_(periodKey(text1, period)), chosen_(common::parseDate(text1)) {
        if (chosen_) {
            // The week number is computed once here, not for every row.
            week_ = common::weekOfYear(*chosen_);
        }
    }

    // Without a valid text1, each distinct cell is formatted into a key once and kept in keys_;
    // the std::less<> comparator allows lookup by string_view without building a string. With a
    // valid text1, a cell that is no date is compared as its own key.
    bool matches(std::string_view cell) {
        if (!chosen_) {
            auto it = keys_.find(cell);
            if (it == keys_.end()) {
                it = keys_.emplace(std::string(cell), periodKey(cell, period_)).first;
            }
            return it->second == wanted_;
        }
        const auto date = readDateCell(cell);
        if (!date) {
            return cell == wanted_;
        }
        switch (period_) {
            case Period::Tag:
                return *date == *chosen_;
            case Period::Woche:
                // The year is compared as well, because week numbers start again each year.
                return date->year() == chosen_->year() && common::weekOfYear(*date) == week_;
            case Period::Monat:
                return date->year() == chosen_->year() && date->month() == chosen_->month();
            case Period::Jahr:
                return date->year() == chosen_->year();
        }
        return false;
    }

  private:
    Period period_;
    std::string wanted_;
    std::optional<common::Date> chosen_;
    int week_ = 0;
    std::map<std::string, std::string, std::less<>> keys_;
};

class RecordRows final : public PeriodRows {
  public:
    // Holds a reference to the caller's vector, so setDate changes the caller's records.
    explicit RecordRows(std::vector<common::AppointmentRecord>& rows) : rows_(rows) {}
    std::size_t size() const override { return rows_.size(); }
    std::string_view date(std::size_t row) const override { return rows_[row].date(); }
    std::string_view note(std::size_t row) const override { return rows_[row].note(); }
    std::string_view readDate(std::size_t row) const override {
        return rows_[row].cell(common::AppointmentRecord::kReadDate);
    }
    void setDate(std::size_t row, std::string_view text) override {
        rows_[row].setCell(common::AppointmentRecord::kDate, text);
    }

  private:
    std::vector<common::AppointmentRecord>& rows_;
};

}  // namespace

struct PeriodSelector::Impl {
    Impl(std::string_view text1, Period period) : matcher(text1, period), chosen(common::parseDate(text1)) {}
    PeriodMatcher matcher;
    std::optional<common::Date> chosen;
    // Stays empty when text1 is no date, which turns the weekday-timer test in pick() off.
    std::string weekday;
    int year = 0;
    // The dates of the period as "yyyy-mm-dd" (from, to), for a valid text1.
    std::string from;
    std::string to;
};

// from and to are used only by mayTake. Text in the form "yyyy-mm-dd" sorts like the dates it
// names, so plain string comparison works on them.
PeriodSelector::PeriodSelector(std::string_view text1, Period period) : impl_(std::make_unique<Impl>(text1, period)) {
    if (!impl_->chosen) {
        return;
    }
    const common::Date chosen = *impl_->chosen;
    impl_->weekday = common::formatDdd(chosen);
    impl_->year = common::yearOf(chosen);
    const std::string ymd = common::formatYmd(chosen);
    const std::string yyyy = ymd.substr(0, 4);
    switch (period) {
        case Period::Tag:
            impl_->from = impl_->to = ymd;
            break;
        case Period::Woche: {
            // The week runs from Sunday to Saturday and starts anew on 1 January.
            const int weekday = common::weekdayIndex(chosen);  // Sunday 0
            // For a Wednesday (index 3) the range runs from the Sunday three days before to the
            // Saturday three days after. If that Sunday falls in the previous year, the string max
            // raises from to yyyy-01-01.
            impl_->from = std::max(common::formatYmd(common::addDays(chosen, -weekday)), yyyy + "-01-01");
            impl_->to = std::min(common::formatYmd(common::addDays(chosen, 6 - weekday)), yyyy + "-12-31");
            break;
        }
        case Period::Monat:
            impl_->from = ymd.substr(0, 8) + "01";
            // Day "31" closes every month in string order, whatever the month's length.
            impl_->to = ymd.substr(0, 8) + "31";
            break;
        case Period::Jahr:
            impl_->from = yyyy + "-01-01";
            impl_->to = yyyy + "-12-31";
            break;
    }
}

PeriodSelector::~PeriodSelector() = default;

std::optional<PeriodPick> PeriodSelector::pick(PeriodRows& rows, std::size_t i) {
    const auto& chosen = impl_->chosen;
    const std::string_view note = rows.note(i);
    // A nonzero position means a '*' among the note's first two characters, which marks the row as
    // yearly.
    const bool yearly = common::utf8::find(common::utf8::left(note, 2), "*") != 0;
    if (yearly && chosen) {
        if (const auto date = readDateCell(rows.date(i)); date && common::yearOf(*date) != impl_->year) {
            const int year = impl_->year;
            // The day is clamped to the target month: 29 February moved into 2025 gives min(29,
            // 28) = 28. A row already in the chosen year is left untouched.
            const int day = std::min(common::dayOf(*date), common::daysInMonth(year, common::monthOf(*date)));
            rows.setDate(i, common::formatYmd(common::makeDate(year, common::monthOf(*date), day)));
        }
    }
    const std::string_view dateCell = rows.date(i);
    // A date cell containing the chosen day's formatDdd text is taken whatever the period, which
    // is how weekly timers are caught.
    const bool timer = !impl_->weekday.empty() && dateCell.find(impl_->weekday) != std::string_view::npos;
    if (!timer && !impl_->matcher.matches(dateCell)) {
        return std::nullopt;
    }
    PeriodPick pick;
    pick.row = i;
    if (yearly) {
        // The years are counted from the read date to the date after moving, so a row read in 2000
        // and shown in 2025 gives "25". If either date does not parse, no years are set.
        const auto read = common::parseDate(rows.readDate(i));
        const auto shown = common::parseDate(dateCell);
        if (read && shown) {
            pick.setsYears = true;
            pick.years = std::to_string(common::diffYears(*read, *shown));
        }
    }
    return pick;
}

bool PeriodSelector::mayTake(std::string_view line) const {
    if (!impl_->chosen) {
        return true;
    }
    // A yearly note moves the date, a holiday note is counted: such lines are always read.
    if (line.find('*') != std::string_view::npos || line.find('#') != std::string_view::npos) {
        return true;
    }
    // A date field "yyyy-mm-dd" is the row's date cell as it stands when it is a valid date, and
    // no row when it is none (such a cell is neither the period's key nor a weekday); so a field of
    // that form outside the period's dates makes no row of the period.
    const std::string_view field = line.substr(0, line.find('\t'));
    // A first field not in the "yyyy-mm-dd" form cannot be ruled out here.
    if (!common::isYmdText(field)) {
        return true;
    }
    return field >= impl_->from && field <= impl_->to;
}

PeriodSelection selectPeriodRows(PeriodRows& rows, std::string_view text1, Period period,
                                 const std::function<bool()>& every100) {
    PeriodSelection result;
    PeriodSelector selector(text1, period);
    // The size is read anew each row: what runs every 100 rows may shorten the rows.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The check runs at i = 100, 200 and so on, before that row is picked, and never before
        // the first row.
        if (every100 && i > 0 && i % 100 == 0 && !every100()) {
            result.cancelled = true;
            break;
        }
        if (auto pick = selector.pick(rows, i)) {
            result.picks.push_back(std::move(*pick));
        }
    }
    return result;
}

PeriodFilterResult ZeitraumFiltern(std::vector<common::AppointmentRecord>& all, std::string_view text1, Period period,
                                   const std::function<bool()>& every100) {
    RecordRows rows(all);
    // The selection may already have moved yearly dates inside all, so the copies carry the moved
    // dates, while cell 6 of all stays unchanged.
    PeriodSelection selection = selectPeriodRows(rows, text1, period, every100);
    PeriodFilterResult result;
    result.cancelled = selection.cancelled;
    result.rows.reserve(selection.picks.size());
    for (PeriodPick& pick : selection.picks) {
        common::AppointmentRecord copy = all[pick.row];
        if (pick.setsYears) {
            copy.setCell(common::AppointmentRecord::kYears, pick.years);
        }
        result.rows.push_back(std::move(copy));
    }
    return result;
}

PeriodCaptions periodCaptions(const common::Date& today, const common::Date& chosen, Period period) {
    PeriodCaptions c;
    // n counts from today to chosen, so a date in the past gives a negative n.
    const long long n = common::diffDays(today, chosen);
    const std::string inDays = "   in " + std::to_string(n) + " Tagen";
    switch (period) {
        case Period::Jahr:
            c.datum = std::to_string(common::diffYears(today, chosen)) + " Jahre";
            c.heute = std::to_string(common::yearOf(chosen)) + inDays;
            break;
        case Period::Monat:
            c.datum = std::to_string(common::diffMonths(today, chosen)) + " Monate";
            c.heute = common::formatMmmm(chosen) + " " + std::to_string(common::yearOf(chosen)) + inDays;
            break;
        case Period::Tag:
            c.datum = std::to_string(n) + " Tage";
            c.heute = common::formatDddd(chosen) + inDays;
            break;
        case Period::Woche:
            c.datum = std::to_string(common::diffSundayWeeks(today, chosen)) + " Kalenderwoche";
            c.heute = std::to_string(common::weekOfYear(chosen)) + " KW" + inDays;
            break;
    }
    // std::to_string gives "-" only for negative values, so "+" is added to the others: one day
    // ahead gives "+1 Tage", which the table below turns into "Morgen".
    if (c.datum.front() != '+' && c.datum.front() != '-') {
        c.datum.insert(0, "+");
    }
    static const std::map<std::string, std::string> kNames = {
        {"+0 Tage", "Heute"},
        {"+1 Tage", "Morgen"},
        {"+2 Tage", "Übermorgen"},
        {"-1 Tage", "Gestern"},
        {"-2 Tage", "Vorgestern"},
        {"+0 Kalenderwoche", "diese Woche"},
        {"+1 Kalenderwoche", "nächste Woche"},
        {"+2 Kalenderwoche", "übernächste Woche"},
        {"-1 Kalenderwoche", "vorherige Woche"},
        {"-2 Kalenderwoche", "vor 2 Wochen"},
    };
    // Only day and week captions have names; months and years keep their "... in N Tagen" text.
    if (const auto it = kNames.find(c.datum); it != kNames.end()) {
        c.heute = it->second;
    }
    return c;
}

std::string weekdayInDays(const common::Date& today, const common::Date& date) {
    // The number of days is signed: a past date shows as, for example, "in -3 Tagen".
    return common::formatDddd(date) + "   in " + std::to_string(common::diffDays(today, date)) + " Tagen";
}

}  // namespace zudevav
