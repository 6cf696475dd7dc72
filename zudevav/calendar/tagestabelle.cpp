#include "zudevav/calendar/tagestabelle.h"

#include <array>
#include <cstdio>
#include <functional>

#include "common/case_fold.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/html_page.h"
#include "zudevav/calendar/html_text.h"

namespace zudevav {

std::string Tagesteil::text() const {
    if (rest) {
        return " ";
    }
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

// Whether the piece's text (as Tagesteil::text makes it) is text.
bool TextGleich(const Tagesteil& teil, std::string_view text) {
    const std::string_view vorne = teil.timer ? " &&Timer" : " ";
    if (text.size() != vorne.size() + teil.zeit.size() + 1 + teil.notiz.size() + 2 || !text.starts_with(vorne)) {
        return false;
    }
    text.remove_prefix(vorne.size());
    if (!text.starts_with(teil.zeit)) {
        return false;
    }
    text.remove_prefix(teil.zeit.size());
    return text.front() == ' ' && text.substr(1, teil.notiz.size()) == teil.notiz && text.ends_with("&&");
}

// Interns pieces so each distinct piece is stored and later rendered once. Two pieces are the same
// when their texts are; the text is made in a buffer used again, and the table of places holds
// only piece numbers, so a piece costs one allocation (its note) however many rows there are.
class Teilpool {
  public:
    Teilpool(std::vector<Tagesteil>& teile, std::size_t erwartet) : teile_(teile) {
        Tagesteil rest;
        rest.rest = true;
        teile_.push_back(rest);
        streuwerte_.push_back(0);
        std::size_t n = 1024;
        while (n < erwartet * 2) {
            n *= 2;
        }
        plaetze_.assign(n, 0);  // 0: free (piece 0, the rest, is never looked up)
    }

    std::uint32_t id(std::string_view zeit, std::string_view notiz, bool timer) {
        text_.assign(timer ? " &&Timer" : " ");
        const std::size_t zeitAb = text_.size();
        common::htmlEscapeAppend(zeit, text_, false);
        const std::size_t zeitLaenge = text_.size() - zeitAb;
        text_ += ' ';
        const std::size_t notizAb = text_.size();
        common::htmlEscapeAppend(notiz, text_, false);
        const std::size_t notizLaenge = text_.size() - notizAb;
        text_ += "&&";
        const std::size_t streuwert = std::hash<std::string_view>{}(text_);
        const std::size_t maske = plaetze_.size() - 1;
        std::size_t platz = streuwert & maske;
        while (plaetze_[platz] != 0) {
            const std::uint32_t vorhanden = plaetze_[platz];
            if (streuwerte_[vorhanden] == streuwert && TextGleich(teile_[vorhanden], text_)) {
                return vorhanden;
            }
            platz = (platz + 1) & maske;
        }
        const auto neu = static_cast<std::uint32_t>(teile_.size());
        teile_.push_back(Tagesteil{text_.substr(zeitAb, zeitLaenge), text_.substr(notizAb, notizLaenge), timer, false});
        streuwerte_.push_back(streuwert);
        plaetze_[platz] = neu;
        if (teile_.size() * 2 > plaetze_.size()) {
            wachsen();
        }
        return neu;
    }

  private:
    void wachsen() {
        plaetze_.assign(plaetze_.size() * 2, 0);
        const std::size_t maske = plaetze_.size() - 1;
        for (std::uint32_t i = 1; i < teile_.size(); ++i) {
            std::size_t platz = streuwerte_[i] & maske;
            while (plaetze_[platz] != 0) {
                platz = (platz + 1) & maske;
            }
            plaetze_[platz] = i;
        }
    }

    std::vector<Tagesteil>& teile_;
    std::vector<std::size_t> streuwerte_;  // of each piece's text
    std::vector<std::uint32_t> plaetze_;   // open addressing, a power of two in size
    std::string text_;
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

    Teilpool pool(t.teile, rows.size());
    std::array<std::string, 7> wochentagKlein;  // "so" to "sa"
    for (int w = 0; w < 7; ++w) {
        wochentagKlein[static_cast<std::size_t>(w)] = common::toLower(common::weekdayShortName(w));
    }
    int offen = 0;                            // P: periods opened before the year
    const int ab = common::dayOfYear(today);  // timers from today's day-of-year number on
    for (const auto& row : rows) {
        const std::string_view datum = row.date();
        if (!common::beginsWithNumber(datum)) {
            // A weekly timer: which weekdays its date field names.
            const std::string klein = common::toLower(datum);
            std::array<bool, 7> tag{};
            bool irgendeiner = false;
            for (int w = 0; w < 7; ++w) {
                tag[w] = klein.find(wochentagKlein[static_cast<std::size_t>(w)]) != std::string::npos;
                irgendeiner = irgendeiner || tag[w];
            }
            if (!irgendeiner || ab > tage) {
                continue;
            }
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
    for (std::size_t i = 1; i < t.teile.size(); ++i) {
        const Tagesteil& teil = t.teile[i];  // the braces of its text are those of time and note
        klammern[i] = {static_cast<int>(Anzahl(teil.zeit, '{') + Anzahl(teil.notiz, '{')),
                       static_cast<int>(Anzahl(teil.zeit, '}') + Anzahl(teil.notiz, '}'))};
    }
    for (auto& z : t.zeilen) {
        int auf = 0;
        int zu = 0;
        for (const auto id : z.teile) {
            auf += klammern[id].first;
            zu += klammern[id].second;
        }
        offen += auf;
        if (offen < 0) {
            offen = 0;
        }
        z.tiefe = offen;
        offen -= zu;
    }
    t.zeitraumOffen = offen > 0;
    return t;
}

void TageKuerzen(Tagestabelle& tabelle, std::size_t hoechstens) {
    for (Tageszeile& zeile : tabelle.zeilen) {
        if (zeile.teile.size() <= hoechstens) {
            continue;
        }
        const std::size_t weitere = zeile.teile.size() - hoechstens;
        zeile.teile.resize(hoechstens);
        Tagesteil mehr;
        mehr.notiz = "… und " + std::to_string(weitere) + " weitere Einträge";
        zeile.teile.push_back(static_cast<std::uint32_t>(tabelle.teile.size()));
        tabelle.teile.push_back(std::move(mehr));
    }
}

}  // namespace zudevav
