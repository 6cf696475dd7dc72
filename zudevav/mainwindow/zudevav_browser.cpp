// The browser pane around the viewer: start page (F5), online search (F6), the address bar with
// the visited pages, the loading animation, the check of the internet lock while loading, the
// switch-to-web gate and the stop of the loading picture.
#include "common/case_fold.h"
#include "zudevav/calendar/einstellungen.h"
#include "zudevav/mainwindow/eigene_seite.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/web/linkseite.h"

namespace zudevav {

namespace {
const std::string kBearbeiten = "Bearbeiten ...";
// The search address used when the link list names none: a search engine's host and "?" with the
// words searched for.
constexpr const char* kStandardSuche = "duckduckgo.com?   Suchmaschine";

std::string blankStattProzent20(std::string text) {
    for (std::size_t p = text.find("%20"); p != std::string::npos; p = text.find("%20", p + 1)) {
        text.replace(p, 3, " ");
    }
    return text;
}
}  // namespace

void Zudevav::Startseite() {
    caption = kBearbeiten;
    AnsichtZuruecksetzen();
    timTimer.enabled = true;
    std::error_code ec;
    if (!std::filesystem::exists(sys_.dataFolder / "meinehomepage.htm", ec)) {
        durchlass_.beginnen();
        const auto r = web::linkseiteErstellen(sys_.dataFolder, sys_.clock, durchlass_, Abgebrochen);
        if (r.ausgang == web::LinkseiteErgebnis::Ausgang::Schreibfehler) {
            SeiteNichtGeschrieben("meinehomepage.htm", r.fehler);
        }
    }
    BLeiste.visible = true;
    brwWebZudevav.visible = true;
    Frame3.visible = false;
    if (FrameMenu.visible) {
        FrameMenu.visible = false;
        VScroll1.visible = false;
        U4b.visible = true;
        U4.visible = false;
    }
    Anordnen();
    brwWebZudevav.Navigate(Seitenadresse("meinehomepage.htm"));
    brwWebZudevav.offline = false;
}

std::string Zudevav::Suchadresse() {
    std::string adresse = Image6.toolTipText;
    if (adresse.empty()) {
        adresse = web::suchmaschine(web::linklisteLaden(sys_.dataFolder));
    }
    if (common::toLower(adresse).find("suchmaschine") == std::string::npos) {
        adresse = kStandardSuche;
    }
    Image6.toolTipText = adresse;
    return adresse;
}

void Zudevav::OnlineSuchen() {
    caption = kBearbeiten;
    timTimer.enabled = true;
    brwWebZudevav.offline = false;
    Startseite();
    brwWebZudevav.Navigate("http://www." + Suchadresse());
}

void Zudevav::AdresseAufrufen() {
    if (adresslisteGesperrt) {
        return;
    }
    timTimer.enabled = true;
    brwWebZudevav.Navigate(cboAddress.text());
}

void Zudevav::brwWebZudevav_NavigateComplete2(const std::string& url) {
    caption = brwWebZudevav.LocationName();
    // A page shown brings the search frame along (as the loading display does).
    if (Frame3.visible) {
        FrameSuchen.visible = true;
    }
    if (startseiteNachRegistrierung_) {
        // The start page just registered is shown.
        startseiteNachRegistrierung_ = false;
        brwWebZudevav.homePage = Startseitenadresse();
        brwWebZudevav.GoHome();
        return;
    }
    // The visited pages, newest first; the list's own click must not navigate meanwhile.
    adresslisteGesperrt = true;
    const std::string adresse = blankStattProzent20(url);
    for (int i = 0; i < cboAddress.ListCount(); ++i) {
        if (cboAddress.List(i) == url || cboAddress.List(i) == adresse) {
            cboAddress.RemoveItem(i);
            break;
        }
    }
    cboAddress.AddItem(adresse, 0);
    cboAddress.setListIndex(0);
    adresslisteGesperrt = false;
}

void Zudevav::brwWebZudevav_ProgressChange() {
    // The lock is checked again on the address the viewer is at (a page may have moved on). An
    // allowed page leaves the bar's colour to the guard: a refusal just made stays light red.
    const std::string url = brwWebZudevav.LocationURL();
    if (url.empty() || istEigeneSeite(url, Folder_Zindor()) || InternetsperreOffen ||
        common::toLower(url).rfind("about:", 0) == 0) {
        return;
    }
    brwWebZudevav.Stop();
    cboAddress.backColor = kAdresseGesperrt;
}

void Zudevav::timTimer_Timer() {
    if (brwWebZudevav.Busy()) {
        caption = caption.get() + ".";
        Image9.visible = false;
        Image9b.visible = false;
        Image9c.visible = true;
    } else {
        timTimer.enabled = false;
        caption = brwWebZudevav.LocationName() + "    ...geladen";
    }
    FrameSuchen.visible = true;
}

void Zudevav::LadenAnhalten() {
    timTimer.enabled = false;
    brwWebZudevav.Stop();
    caption = brwWebZudevav.LocationName();
}

bool Zudevav::ZurWebseiteUmschalten(const std::string& frage, const std::string& titel) {
    if (!brwWebZudevav.visible) {
        const platform::Answer a =
            sys_.dialogs.msgBox(frage, platform::Buttons::OKCancel, platform::Icon::Question, 2, titel, true);
        if (a != platform::Answer::OK) {
            return false;
        }
        Aktualisieren();
        if (!brwWebZudevav.visible) {
            AnsichtZuruecksetzen();
            brwWebZudevav.visible = true;
            Anordnen();
        }
    }
    if (!InternetsperreOffen) {
        SchlossUmschalten();
    }
    return true;
}

void Zudevav::BrowserVerbinden() {
    Image5b.onClick = [this] { Startseite(); };
    Image6b.onClick = [this] { OnlineSuchen(); };
    Image9.onClick = [this] { LadenAnhalten(); };
    cboAddress.onClick = [this] { AdresseAufrufen(); };
    cboAddress.onKeyPress = [this](int& taste) {
        if (taste == 13) {
            AdresseAufrufen();
        }
    };
    timTimer.onTimer = [this] { timTimer_Timer(); };
    TimerEinmal.onTimer = [this] { TimerEinmal_Timer(); };
    brwWebZudevav.onNavigateComplete2 = [this](const std::string& url) { brwWebZudevav_NavigateComplete2(url); };
    brwWebZudevav.onProgressChange = [this](long, long) { brwWebZudevav_ProgressChange(); };
    // The browser bar's background: the left button the browser menu, any other the program menu.
    Frame1Hintergrund.onMouseUp = [this](const ui::MouseArgs& m) {
        if (m.button == ui::kLeftButton) {
            BrowserMenuZeigen();
        } else {
            ProgrammMenuZeigen();
        }
    };
}

std::string Zudevav::Startseitenadresse() const {
    return sys_.settings.get(kAnwendung, kOptionen, kStartseite);
}

}  // namespace zudevav
