/*
 * DateiSeitenbau forwards each request unchanged: kalender to KalenderAusDateiErstellen for the
 * calendar page from the appointment file, and hilfe to hilfe::HilfeErstellen for the help page.
 */
#include "zudevav/mainwindow/seitenbau.h"

#include "zudevav/help/hilfe_seite.h"

namespace zudevav {

KalenderErgebnis DateiSeitenbau::kalender(const KalenderEingaben& eingaben, common::SettingsStore& settings,
                                          KalenderUmgebung& umgebung) {
    return KalenderAusDateiErstellen(eingaben, settings, umgebung);
}

void DateiSeitenbau::hilfe(const std::filesystem::path& datenordner, const std::filesystem::path& programmordner,
                           const common::Clock& uhr) {
    hilfe::HilfeErstellen(datenordner, programmordner, uhr);
}

}  // namespace zudevav
