// The browser menu (left click on the browser bar's background), the one-shot timer that opens
// the program menu from it, the viewer's options in place of the platform's internet options,
// favourites and the registration of the start page.
#include "common/case_fold.h"
#include "common/date_format.h"
#include "common/hersteller.h"
#include "zudevav/calendar/einstellungen.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/web/lesezeichen.h"

namespace zudevav {

// The menu is rebuilt on every call, so clearing it first keeps entries from an earlier call from
// piling up. The last entry, "[ Abbrechen ]", has no action, and its index (the item count minus
// one, 7 for these eight entries) is handed to PopupMenu.
void Zudevav::BrowserMenuZeigen() {
    mnuZudevav.items.clear();
    mnuZudevav.addItem(
        "Favoriten, Lesezeichen öffnen...", [this] { FavoritOeffnen(); }, "mInternetFavoriten");
    mnuZudevav.addItem(
        "Web-Seite drucken...", [this] { WebSeiteDrucken(); }, "mDruckeninWeb");
    mnuZudevav.addItem(
        "Web-Seite speichern unter...", [this] { brwWebZudevav.ExecWB(ui::kExecSaveAs, 0); }, "mWebseitespeichern");
    mnuZudevav.addItem(
        "Internet-Optionen, löschen, Sicherheit, Startseite...", [this] { InternetOptionen(); }, "mInternetOptionen");
    // This entry does not open the program menu itself: it starts TimerEinmal, whose handler shows
    // that menu on a later tick.
    mnuZudevav.addItem(
        "Haupt-Menü", [this] { TimerEinmal.enabled = true; }, "mHauptmenüzeigen");
    mnuZudevav.addItem(
        std::string("Internet ") + std::string(kHerstellerSeite), [this] { MenuLabel_Click(1); }, "MInternet_Click");
    mnuZudevav.addItem(
        "Timerplus  (extra Fenster)", [this] { TimerplusOeffnen(); }, "TIMERPLUS");
    mnuZudevav.addItem("[ Abbrechen ]");
    PopupMenu(mnuZudevav, static_cast<int>(mnuZudevav.items.size()) - 1);
}

void Zudevav::WebSeiteDrucken() {
    // A page from this computer prints with the print dialog, a web page opens the preview.
    const std::string adresse = common::toLower(cboAddress.text());
    const bool lokal = adresse.find(":\\") != std::string::npos || adresse.rfind("file:", 0) == 0 ||
                       adresse.rfind("/", 0) == 0 ||
                       (adresse.empty() && brwWebZudevav.LocationURL().rfind("file:", 0) == 0);
    if (lokal) {
        brwWebZudevav.ExecWB(ui::kExecPrint, 1);
    } else {
        brwWebZudevav.ExecWB(ui::kExecPrintPreview, 0);
    }
}

// Ticks within one second are ignored by comparing a stamp to the second with the one kept in the
// timer's tag. The counter rises once per new second, and the menu opens on the second new one, so
// at least one second boundary passes after the timer starts; the timer is stopped and the counter
// reset first, so each start shows the menu once.
void Zudevav::TimerEinmal_Timer() {
    const common::DateTime jetzt = sys_.clock.now();
    const std::string stempel = common::formatYmd(jetzt.date) + " " + common::formatHhNnSs(jetzt.time);
    if (stempel == TimerEinmal.tag.get()) {
        return;
    }
    TimerEinmal.tag = stempel;
    ++timerEinmalZaehler_;
    if (timerEinmalZaehler_ > 1) {
        TimerEinmal.enabled = false;
        timerEinmalZaehler_ = 0;
        ProgrammMenuZeigen();
    }
}

void Zudevav::InternetOptionen() {
    // The viewer's own options: its cache and cookies, and the start page it goes to.
    const std::string titel = std::string(kAnwendung) + " - Internet-Optionen";
    std::string startseite = Startseitenadresse();
    const platform::Answer a =
        sys_.dialogs.msgBox("Internet-Optionen (nur in diesem Programm)\r\n\r\nStartseite: " +
                                (startseite.empty() ? std::string("(keine)") : startseite) +
                                "\r\n\r\nJa = Verlauf, Cache und Cookies löschen\r\n\r\nNein = Startseite ändern\r\n",
                            platform::Buttons::YesNoCancel, platform::Icon::Question, 3, titel, true);
    if (a == platform::Answer::Yes) {
        brwWebZudevav.ClearBrowsingData();
        sys_.dialogs.msgBox("Verlauf, Cache und Cookies wurden gelöscht.", platform::Buttons::OK,
                            platform::Icon::Information, 1, titel);
    } else if (a == platform::Answer::No) {
        // The input box offers the stored start page, or the program's own page when none is
        // stored; a cancelled box or an empty answer leaves the setting as it was.
        const auto neu = sys_.dialogs.inputBox("Startseite (Adresse oder Datei):", titel,
                                               startseite.empty() ? Seitenadresse("meinehomepage.htm") : startseite);
        if (neu && !neu->empty()) {
            StartseiteEintragen(*neu);
        }
    }
}

bool Zudevav::StartseiteEintragen(const std::string& adresse) {
    const common::Status s = sys_.settings.save(kAnwendung, kOptionen, kStartseite, adresse);
    // The viewer's home page changes only when the setting was written, and the result tells the
    // caller whether it was.
    if (s) {
        brwWebZudevav.homePage = adresse;
        sys_.dialogs.msgBox("Startseite:\r\n" + adresse + "\r\n\r\nDer Eintrag wurde erfolgreich geändert.");
        return true;
    }
    sys_.dialogs.msgBox(
        "Fehler:\r\n" + adresse + "\r\n\r\nDie neue Startseite konnte nicht eingetragen werden.\r\n" + s.error(),
        platform::Buttons::OK, platform::Icon::Information);
    return false;
}

void Zudevav::Startseite_registrieren(const std::string& ziel) {
    std::string adresse = ziel.empty() ? "file://" + Folder_Zindor() + "meinehomepage.htm" : ziel;
    for (const std::string weg : {"#registrierealsstartseite", "#RegistriereAlsStartseite"}) {
        // The search restarts at the front after each erase, so every occurrence of both spellings
        // goes, also one formed when an erase joins the text around it.
        for (std::size_t p = adresse.find(weg); p != std::string::npos; p = adresse.find(weg)) {
            adresse.erase(p, weg.size());
        }
    }
    const platform::Answer a = sys_.dialogs.msgBox(
        adresse +
            "\r\nTipp: Eintrag ändern unter Internet-Optionen\r\n\r\nAls Startseite im Zudevav (IE) registrieren?\r\n",
        platform::Buttons::YesNoCancel, platform::Icon::Question, 3, {}, true);
    if (a != platform::Answer::Yes) {
        return;
    }
    if (adresse.find("file:") == std::string::npos && !adresse.empty() && adresse.front() == '/') {
        adresse = "file://" + adresse;
    }
    StartseiteEintragen(adresse);
    // The home page is read back from the settings rather than taken from adresse, so a failed
    // save leaves the viewer with the start page stored before.
    brwWebZudevav.homePage = Startseitenadresse();
    if (ziel.empty()) {
        brwWebZudevav.GoHome();
    } else {
        // Asked while the viewer is on its way to the address: it goes on to the start page once there.
        startseiteNachRegistrierung_ = true;
    }
}

void Zudevav::FavoritOeffnen() {
    if (!ZurWebseiteUmschalten()) {
        return;
    }
    platform::FileDialog d;
    d.title = std::string(kAnwendung) + " - Öffnen...  Internetadresse, Lesezeichen";
    d.filter = "Favoriten, Lesezeichen, Link, URL(*.url)|*.url|Nur-Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*|";
    d.filterIndex = 1;
    d.initialDir = sys_.folders.path(platform::SpecialFolder::Favorites, true).string();
    d.fileName = "Lesezeichen öffnen.url";
    const auto wahl = sys_.dialogs.openFile(d);
    // A cancelled dialog or an empty path opens nothing; a bookmark that yields no address is
    // ignored, and the loading timer starts only when there is something to load.
    if (!wahl || wahl->path.empty()) {
        return;
    }
    const web::LesezeichenErgebnis l = web::lesezeichenLesen(wahl->path, sys_.events);
    if (!l.adresse.empty()) {
        timTimer.enabled = true;
        brwWebZudevav.Navigate(l.adresse);
    }
}

}  // namespace zudevav
