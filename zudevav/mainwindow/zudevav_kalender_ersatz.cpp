// The month page shown in place of a year page the viewer cannot show.
#include <system_error>

#include "zudevav/mainwindow/kalender_ersatz.h"
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

// Returns true and shows the month page instead when the address names kalender.htm in the data
// folder and that file is larger than kGroessteKalenderseite; otherwise returns false so the
// viewer loads the year page itself.
bool Zudevav::kalenderErsetzen(const std::string& url) {
    if (!istSeiteImOrdner(url, sys_.dataFolder, "kalender.htm")) {
        return false;
    }
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(sys_.dataFolder / "kalender.htm", ec);
    // A size that cannot be read counts like a small page: no replacement is made.
    if (ec || bytes <= kGroessteKalenderseite) {
        return false;
    }
    const KalenderEingaben eingaben = kalenderEingaben();
    KalenderErsatzZeigen(ankerDerAdresse(url), hinweisZuGross(bytes, eingaben.auswahl));
    return true;
}

void Zudevav::KalenderErsatzZeigen(const std::string& anker, const std::string& hinweis) {
    KalenderEingaben eingaben = kalenderEingaben();
    eingaben.ersatzseite = std::string(kKalenderErsatzseite);
    eingaben.hinweis = hinweis;
    KalenderUmgebung umgebung = kalenderUmgebung();
    umgebung.geburtstagsklang = nullptr;  // it rang when the year page was written
    const KalenderErgebnis ergebnis = pageBuilder_.calendar(eingaben, sys_.settings, umgebung);
    // On a write failure the status line names the error and the viewer is not sent anywhere.
    if (!ergebnis.status) {
        PfadZeigen("Monatsseite nicht geschrieben: " + ergebnis.status.error());
        return;
    }
    // The anchor of the year page's address is kept, so the month page opens at the same place.
    brwWebZudevav.Navigate(Seitenadresse(std::string(kKalenderErsatzseite), anker));
}

void Zudevav::brwWebZudevav_RendererGone() {
    const std::string url = brwWebZudevav.LocationURL();
    // Only the year page is replaced after the viewer's renderer is lost; any other page just gets
    // the reload hint.
    if (istSeiteImOrdner(url, sys_.dataFolder, "kalender.htm")) {
        KalenderErsatzZeigen(ankerDerAdresse(url), hinweisAnzeigeAbgebrochen(kalenderEingaben().auswahl));
        return;
    }
    PfadZeigen("Die Anzeige der Seite ist abgebrochen (zu wenig Speicher?). Neu laden mit F4.");
}

}  // namespace zudevav
