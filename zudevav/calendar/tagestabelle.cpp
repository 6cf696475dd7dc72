/*
 * Builds the per-day table of one year's appointments. Every day gets a row with its weekday and
 * week labels and a list of piece ids, and each distinct rendered piece is stored once in teile.
 * TagestabelleFuellen fills the rows from dated entries and weekly timers, blanks duplicate pieces
 * within a day and then derives each day's period depth from the braces in its pieces. TageKuerzen
 * can afterwards cap the pieces per day. Id 0 is the blank rest piece pushed when the pool is
 * created, and later steps skip it.
 */
#include "zudevav/calendar/tagestabelle.h"

#include <array>
#include <cstdio>
#include <unordered_map>

#include "common/case_fold.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "zudevav/calendar/html_text.h"

namespace zudevav {

std::string Tagesteil::text() const {
    // A rest piece renders as a single space, so a blanked duplicate still leaves a separator in
    // the day text.
    if (rest) {
        return " ";
    }
    // For example, time "10:00" and note "Arzt" give " 10:00 Arzt&&", and as a timer "
    // &&Timer10:00 Arzt&&".
    return (timer ? " &&Timer" : " ") + zeit + " " + notiz + "&&";
}

std::string Tagestabelle::tagestext(std::size_t index) const {
    std::string out;
    for (const auto id : zeilen[index].teile) {
        out += teile[id].text();
    }
    return out;
}

namespace {

// Interns pieces so each distinct piece is stored and later rendered once.
class Teilpool {
  public:
    explicit Teilpool(std::vector<Tagesteil>& teile) : teile_(teile) {
        Tagesteil rest;
        rest.rest = true;
        teile_.push_back(rest);
    }

    // Time and note are escaped first and the rendered text is the key, so a timer and a dated
    // entry with equal time and note get different ids; a repeated piece returns the id from its
    // first use.
    std::uint32_t id(std::string_view zeit, std::string_view notiz, bool timer) {
        Tagesteil teil{HtmlMaskieren(zeit), HtmlMaskieren(notiz), timer, false};
        std::string key = teil.text();
        const auto [it, neu] = index_.try_emplace(std::move(key), static_cast<std::uint32_t>(teile_.size()));
        if (neu) {
            teile_.push_back(std::move(teil));
        }
        return it->second;
    }

  private:
    std::vector<Tagesteil>& teile_;
    std::unordered_map<std::string, std::uint32_t> index_;
};

std::string ZweistelligeWoche(const common::Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02dKW", common::weekOfYear(d));
    return buf;
}

}  // namespace

Tagestabelle TagestabelleFuellen(const std::vector<common::AppointmentRecord>& rows, int year,
                                 const common::Date& today) {
    Tagestabelle t;
    t.jahr = year;
    const common::Date erster = common::makeDate(year, 1, 1);
    const int tage = common::dayOfYear(common::makeDate(year, 12, 31));
    t.zeilen.resize(static_cast<std::size_t>(tage));
    std::vector<int> wochentag(static_cast<std::size_t>(tage));  // weekday index of each day, for the timers
    for (int i = 0; i < tage; ++i) {
        auto& z = t.zeilen[static_cast<std::size_t>(i)];
        z.datum = common::addDays(erster, i);
        z.wochentag = common::formatDdd(z.datum);
        z.woche = ZweistelligeWoche(z.datum);
        wochentag[static_cast<std::size_t>(i)] = common::weekdayIndex(z.datum);
    }

    Teilpool pool(t.teile);
    int offen = 0;                            // P: periods opened before the year
    // Timers are placed only from this day number to the end of the table.
    const int ab = common::dayOfYear(today);  // timers from today's day-of-year number on
    for (const auto& row : rows) {
        const std::string_view datum = row.date();
        if (!common::beginsWithNumber(datum)) {
            // A weekly timer: which weekdays its date field names.
            const std::string klein = common::toLower(datum);
            std::array<bool, 7> tag{};
            bool irgendeiner = false;
            for (int w = 0; w < 7; ++w) {
                tag[w] = klein.find(common::toLower(common::weekdayShortName(w))) != std::string::npos;
                irgendeiner = irgendeiner || tag[w];
            }
            // ab > tage happens, for example, when today is day 366 of a leap year and the table
            // has 365 days; then nothing is left to fill.
            if (!irgendeiner || ab > tage) {
                continue;
            }
            // One id is shared by every day the timer lands on.
            const std::uint32_t id = pool.id(row.time(), row.note(), true);
            for (int r = ab; r <= tage; ++r) {
                if (tag[static_cast<std::size_t>(wochentag[static_cast<std::size_t>(r - 1)])]) {
                    t.zeilen[static_cast<std::size_t>(r - 1)].teile.push_back(id);
                }
            }
            continue;
        }
        const auto d = common::parseDate(datum);
        if (!d) {
            continue;
        }
        const int y = common::yearOf(*d);
        // Entries from earlier years add nothing to the rows but count periods still open: one for
        // a note holding any '{' and minus one for any '}'. Entries after the year are dropped.
        if (y < year) {
            const std::string_view notiz = row.note();
            if (notiz.find('{') != std::string_view::npos) {
                ++offen;
            }
            if (notiz.find('}') != std::string_view::npos) {
                --offen;
            }
        } else if (y == year) {
            t.zeilen[static_cast<std::size_t>(common::dayOfYear(*d) - 1)].teile.push_back(
                pool.id(row.time(), row.note(), false));
        }
    }

    // A piece repeated on a day keeps only its last place; the earlier places become blanks.
    std::vector<int> gesehen(t.teile.size(), 0);
    for (int r = 1; r <= tage; ++r) {
        auto& teile = t.zeilen[static_cast<std::size_t>(r - 1)].teile;
        // Walking each day from its end, the stamp r marks ids already seen on that day, so the
        // array needs no clearing between days; for example, pieces [5, 7, 5] become [0, 7, 5].
        for (auto it = teile.rbegin(); it != teile.rend(); ++it) {
            if (*it == 0) {
                continue;
            }
            if (gesehen[*it] == r) {
                *it = 0;
            } else {
                gesehen[*it] = r;
            }
        }
    }

    // Period depth: braces counted in the day text.
    std::vector<std::pair<int, int>> klammern(t.teile.size());
    // Starts at 1 because the rest piece holds no braces; its entry stays {0, 0}.
    for (std::size_t i = 1; i < t.teile.size(); ++i) {
        const std::string text = t.teile[i].text();
        klammern[i] = {static_cast<int>(Anzahl(text, '{')), static_cast<int>(Anzahl(text, '}'))};
    }
    for (auto& z : t.zeilen) {
        int auf = 0;
        int zu = 0;
        for (const auto id : z.teile) {
            auf += klammern[id].first;
            zu += klammern[id].second;
        }
        // Opens count on their own day and closes only from the next, so a day that opens and
        // closes a period shows depth 1. For example, from 0, a day with '{' gets 1, a later day
        // with '}' gets 1 and the day after gets 0. A negative balance is raised to 0 before it is
        // stored.
        offen += auf;
        if (offen < 0) {
            offen = 0;
        }
        z.tiefe = offen;
        offen -= zu;
    }
    // True when more periods were opened than closed by the end of the year.
    t.zeitraumOffen = offen > 0;
    return t;
}

void TageKuerzen(Tagestabelle& tabelle, std::size_t hoechstens) {
    for (Tageszeile& zeile : tabelle.zeilen) {
        if (zeile.teile.size() <= hoechstens) {
            continue;
        }
        // For example, 12 pieces with hoechstens 10 keep the first 10 and add "… und 2 weitere
        // Einträge", leaving 11 pieces.
        const std::size_t weitere = zeile.teile.size() - hoechstens;
        zeile.teile.resize(hoechstens);
        Tagesteil mehr;
        mehr.notiz = "… und " + std::to_string(weitere) + " weitere Einträge";
        // The note is added as a new piece for each shortened day rather than pooled, so its id is
        // the old size of teile, which grows by one per such day.
        zeile.teile.push_back(static_cast<std::uint32_t>(tabelle.teile.size()));
        tabelle.teile.push_back(std::move(mehr));
    }
}

}  // namespace zudevav
