#pragma once
// The period list: which rows of the list of all appointments fall into the day, week, month or
// year around the entry bar's date, and the captions over it.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/appointment_record.h"
#include "common/date_types.h"

namespace zudevav {

// The chosen period (the yellow selector label).
enum class Period { Tag, Woche, Monat, Jahr };

// The key a date is compared by: "yyyy-mm-dd  dddd" (day), "yyyy  ww" (week: year, two blanks,
// Sunday week number without leading zero), "yyyy-mm  mmmm" (month), "yyyy" (year).
// A text that is no date is its own key.
std::string periodKey(std::string_view dateText, Period period);

// The first column's header: the entry bar's date formatted with the key, plus " KW" for weeks,
// e.g. "2025-05-02  Freitag" or "2025  18 KW".
std::string periodHeader(std::string_view text1, Period period);

// The note column's header with the sun times of the day: "Notiz", seven blanks, "SA " rise1 " - "
// rise2 " ... SU " set1 " - " set2, then " Sommerzeit" or " MEZ".
std::string noteHeaderWithSun(std::string_view rise1, std::string_view rise2, std::string_view set1,
                              std::string_view set2, bool summerTime);

// The rows the period filter reads, and moves yearly rows in, whatever holds them (records or the
// window's list rows).
class PeriodRows {
  public:
    virtual std::size_t size() const = 0;
    virtual std::string_view date(std::size_t row) const = 0;
    virtual std::string_view note(std::size_t row) const = 0;
    virtual std::string_view readDate(std::size_t row) const = 0;
    virtual void setDate(std::size_t row, std::string_view text) = 0;

  protected:
    ~PeriodRows() = default;
};

struct PeriodPick {
    std::size_t row = 0;
    bool setsYears = false;  // a yearly row with a valid read date: cell 6 of its copy becomes years
    std::string years;
};

struct PeriodSelection {
    std::vector<PeriodPick> picks;
    bool cancelled = false;
};

// Decides row by row which rows the period list around text1 takes (see selectPeriodRows).
class PeriodSelector {
  public:
    PeriodSelector(std::string_view text1, Period period);
    ~PeriodSelector();
    PeriodSelector(const PeriodSelector&) = delete;
    PeriodSelector& operator=(const PeriodSelector&) = delete;

    // Moves row i into text1's year when it is yearly, then tells whether the period takes it.
    std::optional<PeriodPick> pick(PeriodRows& rows, std::size_t i);
    // Whether the raw line of an appointment file may give a row the period takes; false only for
    // a line that certainly does not (a "yyyy-mm-dd" date outside the period, no "*" or "#"), so a
    // reader can skip making its row.
    bool mayTake(std::string_view line) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The rows of the period around text1, in order, as ZeitraumFiltern picks them. A yearly row (note
// with "*" at its first or second character) is first moved into text1's year in rows itself, with
// the loader's rule: 29 February becomes 28 February in a year without it. Only a valid date is
// moved, and only into the year of a valid text1, so a timer text ("Mo") in the date field or a
// row without a date never turns a row's date into something that is no date.
// every100 is called every 100 rows; returning false stops (the rows found so far stay).
PeriodSelection selectPeriodRows(PeriodRows& rows, std::string_view text1, Period period,
                                 const std::function<bool()>& every100 = {});

struct PeriodFilterResult {
    std::vector<common::AppointmentRecord> rows;
    bool cancelled = false;
};

// Fills the period list from all rows. A yearly row (note with "*" at its first or second
// character) first gets the year of text1 in the list of all rows itself (see selectPeriodRows);
// a row is copied when its date has text1's key, or when its date cell holds text1's weekday
// abbreviation (weekly timers).
// A copied yearly row whose read date is valid gets the years since then in cell 6.
// every100 is called every 100 rows; returning false stops (the rows found so far stay).
PeriodFilterResult ZeitraumFiltern(std::vector<common::AppointmentRecord>& all, std::string_view text1, Period period,
                                   const std::function<bool()>& every100 = {});

struct PeriodCaptions {
    std::string datum;  // "+1 Tage", "-2 Kalenderwoche", "+0 Monate" ...
    std::string heute;  // "Morgen", "Freitag   in 3 Tagen", "Mai 2025   in 29 Tagen" ...
};

// The captions of the labels Datum and Heute for the entry bar's date seen from today.
PeriodCaptions periodCaptions(const common::Date& today, const common::Date& chosen, Period period);

// "Freitag   in 3 Tagen": the caption a double click on a dated row shows.
std::string weekdayInDays(const common::Date& today, const common::Date& date);

}  // namespace zudevav
