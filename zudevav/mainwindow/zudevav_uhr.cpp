// The clock tick of the main window (every 60 ms): digital and analog clock, running time, the
// title line, the status lines and the online indicator; and the viewer's navigation guard.
#include "common/case_fold.h"
#include "common/date_format.h"
#include "zudevav/mainwindow/eigene_seite.h"
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

void Zudevav::Timer1_Timer() {
    const common::DateTime now = sys_.clock.now();
    // 1. Nothing to do until the second changes.
    const std::string uhrzeit = common::formatHhNnSs(now.time);
    if (uhrzeit == DatumZudevav.caption) {
        return;
    }
    // 2.
    DatumZudevav.caption = uhrzeit;
    ZeitVergangene = geladen_ ? sekundenZwischen(Laufzeitprogramm, now) : 0;
    // 3.
    if (now.time.second != letzteUhrSekunde_) {
        AnalogeUhr(now.time);
    }
    if (!brwWebZudevav.visible) {
        // 4. The caption reads like an appointment line of today.
        const std::string titel = titelzeile(now);
        if (titel != caption) {
            caption = titel;
        }
    } else {
        // 5.
        if (!iconGefunden.visible) {
            Pfad.caption = common::formatLongDate(now.date);
        }
        // 6.
        VerbindungsanzeigeAktualisieren();
    }
    PfadB.caption = Pfad.caption;
    DatumB.caption = Datum.caption;
    HeuteB.caption = Heute.caption;
}

void Zudevav::AnalogeUhr(const common::Time& t) {
    letzteUhrSekunde_ = t.second;
    const Zeiger z = zeigerStellung(uhr_, t);
    struct Hand {
        ui::Line* line;
        Punkt ende;
    };
    for (const Hand& h : {Hand{&Line1, z.sekunde}, Hand{&Line2, z.minute}, Hand{&Line3, z.stunde}}) {
        h.line->x1 = uhr_.cx;
        h.line->y1 = uhr_.cy;
        h.line->x2 = h.ende.x;
        h.line->y2 = h.ende.y;
    }
}

void Zudevav::VerbindungsanzeigeAktualisieren() {
    std::string text;
    if (brwWebZudevav.offline || (sys_.network != nullptr && !sys_.network->online())) {
        text = "Internet-Verbindung ungenutzt (Offline)";
    } else if (brwWebZudevav.Busy()) {
        text = "Internet-Verbindung angefragt.";
        Image9.visible = true;
        Image9b.visible = false;
        LogoDatum.picture = Image9.picture;
    } else {
        text = "Internet-Verbindung ungenutzt.";
        Image9.visible = false;
        Image9b.visible = true;
        LogoDatum.picture = Image9b.picture;
    }
    if (!InternetsperreOffen) {
        text += " Gesperrt!";
    }
    Datum.caption = text;
    DatumB.caption = text;
}

void Zudevav::brwWebZudevav_BeforeNavigate2(const std::string& url, bool& cancel) {
    const std::string lower = common::toLower(url);
    // 1. Registering the start page; the navigation then goes on through the internet lock (an
    //    address is never let past the lock because it names the registration).
    if (lower.find("registrierealsstartseite") != std::string::npos) {
        Startseite_registrieren(url);
    }
    // 2. The update: the viewer stops.
    if (lower.find("update_starten") != std::string::npos) {
        cancel = true;
        brwWebZudevav.Stop();
        UpdateHerunterladen();
        return;
    }
    // 3. A page of the program: a file inside the data folder ending in ".htm" or ".html".
    if (istEigeneSeite(url, Folder_Zindor())) {
        cboAddress.backColor = ui::kWhite;
        // A year page too large to show gives way to the month page.
        cancel = kalenderErsetzen(url);
        return;
    }
    // 4. Any other address: only with the internet lock open.
    if (InternetsperreOffen) {
        cboAddress.backColor = ui::kWhite;
        return;
    }
    cancel = true;
    brwWebZudevav.Stop();
    Image8_Click();
    cboAddress.backColor = kAdresseGesperrt;
}

}  // namespace zudevav
