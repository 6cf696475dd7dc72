#pragma once
// The calendar rows ("Kalenderjahre nebeneinander"): a frameset with a navy menu bar and three
// year calendars side by side, the year before the entry bar's date, its year and the year after.
#include <filesystem>
#include <functional>

#include "common/date_types.h"
#include "common/result.h"
#include "common/settings_store.h"
#include "zudevav/calendar/kalender.h"

namespace zudevav {

// Writes kalenderreihe.htm (the frameset) and kalendermenu.htm (the menu bar).
common::Status Kalenderreihe(const std::filesystem::path& dataFolder);

struct KalenderreiheErgebnis {
    bool abgebrochen = false;     // input was waiting or Esc was pressed
    int seiten = 0;               // year pages moved into place
    common::Date letztesDatum{};  // the date last written into the entry bar (kept there on a stop)
    common::Status status;        // the first failure of writing or moving a page
};

// Writes the frame pages, then for the years of (auswahl - 2 years) + 1, + 2, + 3 the year page
// with that date as the selected day, each moved from kalender.htm to kalenderreihe1.htm ..
// kalenderreihe3.htm. Before each year it stops when input is waiting in the window's queue, then
// lets events run and stops when the cancel flag is set. The page of one year is made by
// erstellen (default: KalenderAusDateiErstellen).
KalenderreiheErgebnis Kalenderreiheberechnen(
    const KalenderEingaben& eingaben, common::SettingsStore& settings, KalenderUmgebung& umgebung,
    const std::function<KalenderErgebnis(const KalenderEingaben&)>& erstellen = {});

}  // namespace zudevav
