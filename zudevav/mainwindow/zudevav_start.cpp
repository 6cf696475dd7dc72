// Start-up (the load of the main window) and closing.
#include <system_error>

#include "common/data_folder.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/private_folder.h"
#include "common/sound_choice.h"
#include "platform/sound_out.h"
#include "zudevav/calendar/einstellungen.h"
#include "zudevav/calendar/feiertage.h"
#include "zudevav/calendar/feiertage_seite.h"
#include "zudevav/calendar/hintergrund.h"
#include "zudevav/calendar/kalender.h"
#include "zudevav/mainwindow/start_regel.h"
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

namespace {
constexpr std::string_view kZindor = "Zindor";
constexpr std::string_view kFenstertitel = "Fenstertitel";
constexpr std::string_view kAutostartName = "AlmarekWECKER";
const std::string kBearbeiten = "Bearbeiten ...";
}  // namespace

void Zudevav::PlayClip(int number) {
    gespielteKlaenge.push_back(number);
    if (sys_.sound != nullptr) {
        platform::PlayClip(*sys_.sound, sys_.settings, common::SoundProgram::Zudevav, std::to_string(number));
    }
}

void Zudevav::EingabeleisteJetzt() {
    const common::DateTime now = sys_.clock.now();
    Text1.setText(common::formatYmd(now.date));
    Text2.setText(common::formatHhNn(now.time));
    Text3.setText("");
}

void Zudevav::Form_Load() {
    const common::DateTime now = sys_.clock.now();
    // 1. The program's path for the other programs.
    sys_.settings.save(kAnwendung, kOptionen, "PfadProgramm", sys_.programFile.string());
    // 2. Caption and clock while the window is laid out unseen.
    caption = kBearbeiten;
    DatumZudevav.caption = common::formatHhNnSs(now.time);
    visible = false;
    // 3. Colours (set with the controls) and layout.
    Anordnen();
    // 4. Hover images back to rest; viewer and browser bar shown.
    HervorhebungAufheben(false);
    brwWebZudevav.visible = true;
    BLeiste.visible = true;
    // 5. The entry bar holds now.
    EingabeleisteJetzt();
    // 6. The analog clock: centre and radius; all hands start at the centre.
    uhr_ = uhrGeometrie(U0.scaleWidth(), U0.scaleHeight());
    for (ui::Line* l : {&Line1, &Line2, &Line3}) {
        l->x1 = l->x2 = uhr_.cx;
        l->y1 = l->y2 = uhr_.cy;
    }
    // 7. The internet lock closes, the window shows and the splash window goes: the window is
    // painted first, so the splash stays on the screen until it is.
    InternetsperreOffen = false;
    visible = true;
    Refresh();
    if (ui::Form* splash = ui::Form::loadedForm("frmSplash")) {
        splash->Unload();
    }
    // 8. The data folder (the owner's only when it is made here).
    std::error_code ec;
    common::createPrivateFolders(sys_.dataFolder);
    // 9. Alarm music available, otherwise the sample pictures are installed.
    MusikAnAus = std::filesystem::exists(sys_.dataFolder / "zindor_musik.txt", ec);
    if (!MusikAnAus) {
        BeispielbilderInstallieren();
    }
    // 10. First run: button sounds on.
    if (!std::filesystem::exists(common::appointmentFile(sys_.dataFolder), ec)) {
        sys_.settings.save(kAnwendung, kOptionen, "Schaltertöne", "1");
    }
    // 11. The help page when missing.
    if (!std::filesystem::exists(sys_.dataFolder / "hilfe.htm", ec)) {
        HilfeSchreiben();
    }
    // 12. The calendar near today.
    const int tagImJahr = common::dayOfYear(now.date);
    brwWebZudevav.Navigate(Seitenadresse("kalender.htm", std::to_string(tagImJahr - 1)));
    // 13.
    caption = "Einlesen...";
    Neueingabe.clear();
    // 14. The holiday list and page of one run (a program ended between the two writes leaves a page
    // of an earlier run), then the calendar when the appointment file is newer or the last build
    // not today.
    if (const auto jahr = FeiertageNachzuholen(sys_.dataFolder, now.date)) {
        FeiertageSchreiben(sys_.dataFolder, *jahr, FeiertageBerechnen(*jahr));
    }
    if (kalenderNeuErstellen(common::appointmentFile(sys_.dataFolder), sys_.dataFolder / "kalender.htm",
                             sys_.settings.get(kAnwendung, kOptionen, kGeaendert, "0"), now.date)) {
        kalenderBeimStartErstellt = true;
        KalenderErstellen();
    }
    // 15.
    brwWebZudevav.Navigate(Seitenadresse("kalender.htm", std::to_string(tagImJahr - 2)));
    // 16.
    dialogStartordner = Folder_Zindor();
    // 17. The day period.
    PTag_Click();
    // 18.
    Laufzeitprogramm = sys_.clock.now();
    geladen_ = true;
}

void Zudevav::BeispielbilderInstallieren() {
    BeispielbilderKopieren(RessourcenOrdner(sys_.programFolder()), sys_.dataFolder);
}

KalenderEingaben Zudevav::kalenderEingaben(const std::filesystem::path& termindatei) const {
    KalenderEingaben eingaben;
    eingaben.datenordner = sys_.dataFolder;
    eingaben.termindatei = termindatei;
    eingaben.heute = sys_.clock.today();
    const auto auswahl = datumAusText1();
    eingaben.auswahl = auswahl ? *auswahl : eingaben.heute;
    return eingaben;
}

KalenderUmgebung Zudevav::kalenderUmgebung() {
    KalenderUmgebung umgebung;
    umgebung.titelSetzen = [this](std::string_view t) { caption = std::string(t); };
    umgebung.titelAnhaengen = [this](std::string_view t) { caption += std::string(t); };
    umgebung.ereignisse = &durchlass_;
    umgebung.abgebrochen = &Abgebrochen;
    umgebung.geburtstagsklang = [this] { PlayClip(6); };
    if (bildWerkzeug_ != nullptr) {
        umgebung.hintergrundVorbereiten = [this] {
            const Betrachtergroesse groesse{brwWebZudevav.width / ui::kTwipsPerPixel,
                                            brwWebZudevav.height / ui::kTwipsPerPixel};
            return HintergrundVorbereiten(sys_.settings, sys_.dataFolder, groesse, *bildWerkzeug_);
        };
    }
    return umgebung;
}

void Zudevav::KalenderErstellen(const std::filesystem::path& termindatei) {
    KalenderUmgebung umgebung = kalenderUmgebung();
    pageBuilder_.calendar(kalenderEingaben(termindatei), sys_.settings, umgebung);
}

void Zudevav::HilfeSchreiben() {
    pageBuilder_.help(sys_.dataFolder, sys_.programFolder(), sys_.clock);
}

bool Zudevav::alarmprogrammLaeuft() {
    // The alarm program keeps its caption in the settings while it runs. A caption left by a
    // crash names no window any more, so the instance registry decides.
    if (sys_.instances.isRunning("pendix")) {
        return true;
    }
    const std::string titel = sys_.settings.get(kAnwendung, kZindor, kFenstertitel);
    return !titel.empty() && sys_.instances.findWindow(titel);
}

void Zudevav::AlarmprogrammStarten() {
    sys_.shell.start(sys_.programFolder() / "pendix", {}, platform::ShowMode::Normal, sys_.programFolder());
}

void Zudevav::Form_QueryUnload(int& cancel, int) {
    // Work not saved yet is not lost without a question.
    if (!closeWithUnsavedWork()) {
        cancel = 1;
        return;
    }
    // 1. The closing sound, then a second's pause.
    PlayClip(5);
    sys_.events.sleep(1000);
    // 2. The start-menu shortcut when missing.
    const auto programme = sys_.folders.path(platform::SpecialFolder::Programs);
    if (!sys_.shortcuts.exists(sys_.shortcuts.pathOf(programme, std::string(kAnwendung)))) {
        platform::Shortcut s;
        s.target = sys_.programFile;
        s.workingDir = sys_.programFolder();
        s.description = std::string(kAnwendung);
        s.icon = "zudevav";
        sys_.shortcuts.create(
            sys_.shortcuts.pathOf(sys_.folders.path(platform::SpecialFolder::Programs, true), std::string(kAnwendung)),
            s);
    }
    // 3. The alarm program's autostart shortcut.
    bool gestartet = false;
    const auto autostart = sys_.folders.path(platform::SpecialFolder::Startup);
    if (!sys_.shortcuts.exists(sys_.shortcuts.pathOf(autostart, std::string(kAutostartName)))) {
        const platform::Answer a = sys_.dialogs.msgBox(
            "Die Zindor-Verknüpfungsdatei wurde nicht in Autostart gefunden. Beim nächsten Computerstart können die "
            "Termine ohne laufendes Programm nicht gelesen und angezeigt werden. Der Zindor ist ein eigenes kleines "
            "Programm.\r\nTipp: Im Zindor AS (=Autostart) aktivieren.\r\n\r\nZindor starten?\r\n",
            platform::Buttons::YesNoCancel, platform::Icon::Question, 3, {}, true);
        if (a == platform::Answer::Cancel) {
            cancel = 1;
            return;
        }
        if (a == platform::Answer::Yes) {
            AlarmprogrammStarten();
            gestartet = true;
        }
    }
    // 4. The alarm program is not running (a start just made is not asked about again).
    if (!gestartet && !alarmprogrammLaeuft()) {
        const platform::Answer a = sys_.dialogs.msgBox(
            "Zindor starten?\r\n\r\nOhne das laufende Programm Zindor können Termine nicht angezeigt werden.",
            platform::Buttons::YesNoCancel, platform::Icon::Question, 3, {}, true);
        if (a == platform::Answer::Cancel) {
            cancel = 1;
            return;
        }
        if (a == platform::Answer::Yes) {
            AlarmprogrammStarten();
        }
    }
    // 5. The other windows go with the main window.
    for (ui::Form* fenster : ui::Form::loadedForms()) {
        if (fenster != this) {
            fenster->Unload();
        }
    }
}

}  // namespace zudevav
