#pragma once
// The example list ComboListView1 of the Timerplus window: markers, the week rhythm, the patterns
// with their explanations, the weekly "Timer-" sets and 367 dates of the current year.
#include <string>
#include <vector>

#include "common/date_types.h"
#include "ui/color.h"

namespace zudevav::recurrence {

// The row icons of the window's image list (1-based).
enum TimerplusIcon : int {
    kIconLeer = 1,  // "ICONLEER": a line before today
    kIconPlus = 2,  // "ICONPLUS": a line from today on
    kIconPfeilLinks = 3,
    kIconWochen = 4,
    kIconPfeilachse = 5,
    kIconWoche = 6,
    kIconHaus = 7,
};

// The pictures of the icons above, in their order.
std::vector<std::string> timerplusIconBilder();

struct BeispielZeile {
    std::string text;
    std::string erklaerung;
    bool fett = true;
    ui::Color farbe = ui::kWindowText;
    int icon = 0;
};

// The rows in their order; the date rows run from 1 January of today's year for 367 days
// ("2010-03-15 Mo", "=Datum Heute" for today).
std::vector<BeispielZeile> timerplusBeispiele(const common::Date& heute, ui::Color markerFarbe, ui::Color blau);

}  // namespace zudevav::recurrence
