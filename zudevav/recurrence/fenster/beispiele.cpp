/*
 * Supplies the Timerplus window's icon pictures and example rows as plain data, built fresh on
 * each call. The picture list fills ImageList1, so its order must match the 1-based TimerplusIcon
 * numbers. The example rows depend only on today's date and the two colours passed in.
 */
#include "zudevav/recurrence/fenster/beispiele.h"

#include "common/date_format.h"
#include "common/date_math.h"

namespace zudevav::recurrence {

// Position k in this list is icon number k + 1 in the enum, for example timerplus_wochen.svg is
// kIconWochen = 4.
std::vector<std::string> timerplusIconBilder() {
    return {"timerplus_leer.svg",       "timerplus_plus.svg",  "timerplus_pfeil_links.svg", "timerplus_wochen.svg",
            "timerplus_pfeilachse.svg", "timerplus_woche.svg", "timerplus_haus.svg"};
}

std::vector<BeispielZeile> timerplusBeispiele(const common::Date& heute, ui::Color markerFarbe, ui::Color blau) {
    std::vector<BeispielZeile> z;
    // A cancel row opens and closes the list; icon 0 means no icon.
    z.push_back({"[Abbrechen]", "", true, ui::kWindowText, 0});
    z.push_back({"*", "=*Jedes Jahr (Geburtstag...)", true, markerFarbe, 0});
    z.push_back({"{", "=Zeitraum Klammer-Anfang {Schule, Urlaub...}", true, markerFarbe, 0});
    z.push_back({"}", "=Zeitraum Klammer-Ende {Schule, Urlaub...}", true, markerFarbe, 0});
    z.push_back({"Wochen_Rhythmus", "=Wochenzyklen, Reihenfolgen, 1,2,3,4, 1,2,3,4, 1...", true, blau, kIconWochen});
    // Each pattern row is bold, in window text colour, with the arrow-axis icon.
    static const std::pair<const char*, const char*> kMuster[] = {
        {"+40T", "=Timer+ Nach 40 Tagen"},
        {"+40T+1Fr", "=Nach 40 Tagen 1.Freitag"},
        {"+2W", "=Alle 2Wochen  (ab Anfangstag/Heute)"},
        {"+2W+2Di", "=Jede 2.Woche am 2.Dienstag"},
        {"+4Wochen+1Sonntag", "=Jede 4.Woche am 1.Sonntag"},
        {"+1M+3So", "=Jeden Monat 3.Sonntag"},
        {"+6M+So", "=Im 6 Monat 1.Sonntag"},
        {"+3M+3Mo", "=Im 3 Monat 3.Montag"},
        {"+12M+1So", "=Im 12 Monat 1.Sonntag (Zeitraum-Ende evtl. vergrößern)"},
        {"+Q+Fr", "=In jedem Quartal 1.Freitag"},
        {"+2Q+3Fr", "=Im 2 Quartal 3.Freitag"},
    };
    for (const auto& [muster, erklaerung] : kMuster) {
        z.push_back({muster, erklaerung, true, ui::kWindowText, kIconPfeilachse});
    }
    z.push_back({"MoDiMiDoFr", "=Timer-  Werktage", true, blau, kIconWoche});
    for (const char* tag : {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}) {
        z.push_back({tag, "=Timer-", true, blau, kIconWoche});
    }
    z.push_back({"SaSo", "=Timer- Wochenende", true, blau, kIconWoche});
    // i runs from 0 to 366, so there are 367 rows starting from 1 January. In a leap year the last
    // row is 1 January of the next year, in other years 2 January.
    const common::Date erster = common::makeDate(common::yearOf(heute), 1, 1);
    for (int i = 0; i <= 366; ++i) {
        const common::Date d = common::addDays(erster, i);
        // Only the date rows are not bold; today's row alone is marked "=Datum Heute".
        z.push_back({common::formatYmd(d) + " " + common::formatDdd(d), d == heute ? "=Datum Heute" : "=Datum", false,
                     ui::kWindowText, kIconHaus});
    }
    z.push_back({"[Abbrechen]", "", true, ui::kWindowText, 0});
    return z;
}

}  // namespace zudevav::recurrence
