#include "zudevav/mainwindow/page_builder.h"

#include "common/date_format.h"
#include "zudevav/calendar/feiertage_seite.h"
#include "zudevav/calendar/kalenderreihe.h"
#include "zudevav/help/hilfe_seite.h"

namespace zudevav {

KalenderErgebnis FilePageBuilder::calendar(const KalenderEingaben& eingaben, common::SettingsStore& settings,
                                           KalenderUmgebung& umgebung) {
    KalenderErgebnis ergebnis = KalenderAusDateiErstellen(eingaben, settings, umgebung, &vorrat_);
    if (ergebnis.geschrieben && eingaben.ersatzseite.empty()) {
        KalenderFussseitenSchreiben(eingaben);
    }
    return ergebnis;
}

void FilePageBuilder::help(const std::filesystem::path& dataFolder, const std::filesystem::path& programFolder,
                           const common::Clock& clock) {
    hilfe::HilfeErstellen(dataFolder, programFolder, clock);
}

void KalenderFussseitenSchreiben(const KalenderEingaben& eingaben) {
    // "Feiertage und Ferien": the holidays of the calendar's year, also when the appointment file
    // holds them already (then the load wrote no page).
    FeiertageBerechnen(common::formatYmd(eingaben.auswahl), eingaben.heute, eingaben.datenordner);
    // "Kalenderjahre nebeneinander": the frame pages, until F4 on them computes the years.
    std::error_code ec;
    if (!std::filesystem::exists(eingaben.datenordner / "kalenderreihe.htm", ec)) {
        Kalenderreihe(eingaben.datenordner);
    }
}

}  // namespace zudevav
