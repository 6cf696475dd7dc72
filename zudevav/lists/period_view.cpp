#include "zudevav/lists/period_view.h"

#include <map>

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/utf8.h"

namespace zudevav {

std::string periodKey(std::string_view dateText, Period period) {
    const auto date = common::parseDate(dateText);
    if (!date) {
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
    return ymd;
}

std::string periodHeader(std::string_view text1, Period period) {
    return periodKey(text1, period) + (period == Period::Woche ? " KW" : "");
}

std::string noteHeaderWithSun(std::string_view rise1, std::string_view rise2, std::string_view set1,
                              std::string_view set2, bool summerTime) {
    std::string h = "Notiz       SA ";
    h.append(rise1).append(" - ").append(rise2).append(" ... SU ").append(set1).append(" - ").append(set2);
    h.append(summerTime ? " Sommerzeit" : " MEZ");
    return h;
}

PeriodFilterResult ZeitraumFiltern(std::vector<common::AppointmentRecord>& all, std::string_view text1,
                                   Period period, const std::function<bool()>& every100) {
    PeriodFilterResult result;
    const std::string wanted = periodKey(text1, period);
    const auto chosen = common::parseDate(text1);
    const std::string weekday = chosen ? common::formatDdd(*chosen) : std::string();
    const std::string_view year = common::utf8::left(text1, 4);
    // Keys of the dates met so far: a year holds few distinct dates, a file many rows.
    std::map<std::string, std::string, std::less<>> keys;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (every100 && i > 0 && i % 100 == 0 && !every100()) {
            result.cancelled = true;
            break;
        }
        common::AppointmentRecord& row = all[i];
        const std::string_view note = row.note();
        const bool yearly = common::utf8::find(common::utf8::left(note, 2), "*") != 0;
        if (yearly && common::utf8::length(row.date()) >= 4) {
            std::string moved(year);
            moved.append(common::utf8::mid(row.date(), 5));
            row.setCell(common::AppointmentRecord::kDate, moved);
        }
        const std::string_view dateCell = row.date();
        auto it = keys.find(dateCell);
        if (it == keys.end()) {
            it = keys.emplace(std::string(dateCell), periodKey(dateCell, period)).first;
        }
        const bool inPeriod = it->second == wanted;
        const bool timer = !weekday.empty() && dateCell.find(weekday) != std::string_view::npos;
        if (!inPeriod && !timer) {
            continue;
        }
        common::AppointmentRecord copy = row;
        if (yearly) {
            const auto read = common::parseDate(row.cell(common::AppointmentRecord::kReadDate));
            const auto shown = common::parseDate(dateCell);
            if (read && shown) {
                copy.setCell(common::AppointmentRecord::kYears, std::to_string(common::diffYears(*read, *shown)));
            }
        }
        result.rows.push_back(std::move(copy));
    }
    return result;
}

PeriodCaptions periodCaptions(const common::Date& today, const common::Date& chosen, Period period) {
    PeriodCaptions c;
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
    if (const auto it = kNames.find(c.datum); it != kNames.end()) {
        c.heute = it->second;
    }
    return c;
}

std::string weekdayInDays(const common::Date& today, const common::Date& date) {
    return common::formatDddd(date) + "   in " + std::to_string(common::diffDays(today, date)) + " Tagen";
}

}  // namespace zudevav
