// The program menu (left button on FBild) and its small tools: files and folders in the file
// manager, the desktop's own programs, the window's picture, the companion programs and the
// program information.
#include <sys/stat.h>
#include <algorithm>

#include "common/data_folder.h"
#include "common/date_format.h"
#include "common/hersteller.h"
#include "common/version.h"
#include "platform/alarm_music.h"
#include "zudevav/calendar/einstellungen.h"
#include "zudevav/mainwindow/programm_info.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/web/desktop_programme.h"

namespace zudevav {

namespace fs = std::filesystem;

namespace {

// The folder where the file system holding path is mounted (the "drive" of the data folder).
fs::path einhaengepunkt(const fs::path& path) {
    // Resolves the path, then climbs parent directories while stat reports the same st_dev. The
    // last directory on the same device is the mount point. A failed resolution returns the input
    // unchanged, and a failed stat returns the resolved path. Example: for /home/u/data on its own
    // /home file system, /home/u and /home share the device but / does not, so the result is
    // /home.
    std::error_code ec;
    fs::path p = fs::weakly_canonical(path, ec);
    if (ec) {
        return path;
    }
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) {
        return p;
    }
    // Stops at the root, where parent_path equals the path, or at the first parent whose stat
    // fails or whose device differs.
    while (p.has_parent_path() && p.parent_path() != p) {
        struct stat oben {};
        if (::stat(p.parent_path().c_str(), &oben) != 0 || oben.st_dev != st.st_dev) {
            break;
        }
        p = p.parent_path();
    }
    return p;
}

}  // namespace

void Zudevav::ProgrammMenuZeigen() {
    // The array index of each caption is the index passed to mnuMenuProgramm_Click. Slot 10 is
    // null and is built from kHerstellerSeite.
    static constexpr const char* kEintraege[25] = {
        "Info",
        "Text + Drucken extern...",
        "Programm-Ordner...",
        "Datei-Ordner...",
        "E-Mail vorbereiten...",
        "Info-Ordner...",
        "Info-Speicherplatten...",
        "System-Einstellungen...",
        "Laufende Programme (Task)",
        "Taschenrechner...",
        nullptr,  // the maker's site
        "Deinstallationshilfe...",
        "Zindor entpacken...       Version prüfen ",
        "Skribora entpacken...             Version prüfen ",
        "Programm-Version prüfen...",
        "Kalender ohne Termine (nach Jahr in Datumeingabe)",
        "Update: almarek_entpacken_.zip ...",
        "Ordnerpfad\\Eigene Dateien...    extern öffnen",
        "Internet-Optionen, löschen, Sicherheit, Startseite...",
        "Zudevav-Seite speichern unter...",
        "Favoriten, Lesezeichen öffnen...",
        "Fotografieren, Programmfenster    Strg+1",
        "Weckermusik für Zindor...",
        "Neue Version verfügbar? (Update)",
        "Timerplus     (extra Fenster)      Strg+2",
    };
    static constexpr const char* kVerknuepfungen[6] = {
        "Symbol in Desktop (Bildschirm)...",
        "Symbol in Start > Programme...",
        "Symbol in Start > Menü...",
        "Symbol in Autostart (Programm Zindor startet mit Computer)...   empfohlen",
        "Symbol in Favoriten (Zudevav-Lesezeichen, meinehomepage.htm)...",
        "Symbol in Autostart (Programm Almarek startet mit Computer)...",
    };
    // The menu is rebuilt on every call, so the shortcut check marks always reflect what
    // VerknuepfungVorhanden finds now.
    mnuMenuProgramm.items.clear();
    for (int i = 0; i < 25; ++i) {
        const std::string text = kEintraege[i] != nullptr
                                     ? kEintraege[i]
                                     : std::string(kHerstellerSeite) + "...                  Neue Versionen";
        ui::MenuItem& it = mnuMenuProgramm.addItem(text, [this, i] { mnuMenuProgramm_Click(i); });
        it.name = "mnuMenuProgramm";
        it.index = i;
        // The submenu goes in after item 11, which shifts the menu positions after it by one. The
        // index fields and the captured i keep the switch's 0..24 numbering. Its children are
        // numbered 1..6 and match kVerknuepfungen[e - 1].
        if (i == 11) {
            // The shortcut submenu after the uninstall help; a check mark where the shortcut exists.
            ui::MenuItem& sub = mnuMenuProgramm.addItem("Dateiverknüpfung erstellen");
            sub.name = "mnuDateiverknüpfungerstellen";
            for (int e = 1; e <= 6; ++e) {
                ui::MenuItem kind;
                kind.name = "mnuDateiverknüpfungerstellen";
                kind.index = e;
                kind.caption = kVerknuepfungen[e - 1];
                kind.checked = VerknuepfungVorhanden(e);
                kind.onClick = [this, e] { VerknuepfungDialog(e); };
                sub.children.push_back(std::move(kind));
            }
        }
    }
    PopupMenu(mnuMenuProgramm, static_cast<int>(mnuMenuProgramm.items.size()) - 1);
}

void Zudevav::mnuMenuProgramm_Click(int index) {
    // Computed once for cases 1 and 3, the only cases that use it.
    const fs::path datei = common::appointmentFile(sys_.dataFolder);
    switch (index) {
        case 0:
            ProgrammInfo();
            break;
        case 1:
            // The desktop's program for the file (its viewer or editor prints it); else the text editor.
            if (!sys_.shell.open(datei.string())) {
                sys_.shell.openInTextEditor(datei);
            }
            break;
        case 2:
            sys_.shell.showInFileManager(sys_.programFile, true);
            break;
        case 3:
            sys_.shell.showInFileManager(datei, true);
            break;
        case 4:
            sys_.shell.open("mailto:");
            break;
        case 5:
            sys_.shell.showProperties(sys_.dataFolder);
            break;
        case 6:
            // Opens the file manager at the mount point of the data folder, found by
            // einhaengepunkt.
            sys_.shell.showInFileManager(einhaengepunkt(sys_.dataFolder), true);
            break;
        case 7:
            // The argument is cast to web::DesktopProgramm. Items 7, 8 and 9 pass 1, 2 and 0.
            DesktopProgrammStarten(1);
            break;
        case 8:
            DesktopProgrammStarten(2);
            break;
        case 9:
            DesktopProgrammStarten(0);
            break;
        case 10:
            HerstellerseiteOderVersionen();
            break;
        case 11:
            Deinstallationshilfe();
            break;
        case 12:
            BegleitprogrammPruefen(true);
            break;
        case 13:
            BegleitprogrammPruefen(false);
            break;
        case 14:
            ProgrammVersionpruefen();
            break;
        case 15: {
            // The year of the entry bar's date without any appointment.
            brwWebZudevav.Navigate("about:blank");
            const fs::path leer = sys_.folders.path(platform::SpecialFolder::Temp, true) / "zindor_ohne_termine.txt";
            std::error_code ec;
            // Removes any earlier temp file first, ignoring failure through ec, so
            // KalenderErstellen gets a path with no content from a previous run.
            fs::remove(leer, ec);
            KalenderErstellen(leer);
            brwWebZudevav.Navigate(Seitenadresse("kalender.htm"));
            // Then the calendar view (F8): the page near today with the browser bar.
            AnsichtKalender();
            break;
        }
        case 16:
            UpdateHerunterladen();
            break;
        case 17:
            sys_.shell.open(sys_.folders.path(platform::SpecialFolder::MyDocuments).string());
            break;
        case 18:
            InternetOptionen();
            break;
        case 19:
            brwWebZudevav.ExecWB(ui::kExecSaveAs, 0);
            break;
        case 20:
            FavoritOeffnen();
            break;
        case 21:
            Bildschirmfoto();
            break;
        case 22:
            platform::ChooseAlarmMusic(common::SoundProgram::Zudevav, sys_.dialogs, sys_.settings, sys_.sound);
            break;
        case 23:
            UpdateFrage();
            break;
        case 24:
            TimerplusOeffnen();
            break;
        default:
            break;
    }
}

// Collects product, version, current time, the program and appointment files and the seconds in
// ZeitVergangene into one input record. programmInfoText turns that record into the message text.
void Zudevav::ProgrammInfo() {
    ProgrammInfoEingaben e;
    e.produkt = common::kProductName;
    e.version = common::kVersion;
    e.jetzt = sys_.clock.now();
    e.programmdatei = sys_.programFile;
    e.termindatei = common::appointmentFile(sys_.dataFolder);
    e.laufzeitSekunden = ZeitVergangene;
    sys_.dialogs.msgBox(programmInfoText(e), platform::Buttons::OK, platform::Icon::Information, 1, "Info");
}

void Zudevav::Bildschirmfoto() {
    // The hourglass is reset before either message box appears.
    mousePointer = ui::kHourglassPointer;
    const fs::path ordner = sys_.folders.path(platform::SpecialFolder::Temp, true) / common::kProductName;
    std::error_code ec;
    fs::create_directories(ordner, ec);
    const common::DateTime jetzt = sys_.clock.now();
    // The name joins "~TK", the date and the time. Colons are replaced by "-" so the name holds
    // none.
    std::string stamm = "~TK" + common::formatYmd(jetzt.date) + "_" + common::formatHhNnSs(jetzt.time);
    std::replace(stamm.begin(), stamm.end(), ':', '-');
    fs::path bild = ordner / (stamm + ".png");
    // A name that already exists gets a counter starting at 2. For example, a second picture
    // within the same second becomes "…_2.png", a third "…_3.png".
    for (int n = 2; fs::exists(bild, ec); ++n) {
        bild = ordner / (stamm + "_" + std::to_string(n) + ".png");
    }
    const bool gespeichert = SavePicture(bild.string());
    mousePointer = ui::kDefaultPointer;
    if (!gespeichert) {
        sys_.dialogs.msgBox("Das Bild des Programmfensters konnte nicht gespeichert werden:\r\n" + bild.string(),
                            platform::Buttons::OK, platform::Icon::Exclamation);
        return;
    }
    // Failing to open the saved picture is reported with its path and does not count as a save
    // failure.
    if (!sys_.shell.open(bild.string())) {
        sys_.dialogs.msgBox("Das Bild des Programmfensters wurde gespeichert:\r\n" + bild.string() +
                                "\r\n\r\nEin Programm zum Anzeigen des Bildes wurde nicht gefunden.",
                            platform::Buttons::OK, platform::Icon::Information);
    }
}

void Zudevav::ProgrammMitDatei(const fs::path& programm, const std::string& datei) {
    std::error_code ec;
    // Refuses a local file that does not exist. Text containing "://" is taken as an address and
    // is not checked.
    if (!datei.empty() && !fs::exists(datei, ec) && datei.find("://") == std::string::npos) {
        sys_.dialogs.msgBox("Datei nicht gefunden.", platform::Buttons::OK, platform::Icon::Information);
        return;
    }
    // The file goes in as the only argument, or no argument when it is empty. If the program is
    // empty or fails to start, the file is opened with the desktop's handler. An empty file with a
    // failed start does nothing.
    if (!programm.empty() &&
        sys_.shell.start(programm, datei.empty() ? std::vector<std::string>{} : std::vector<std::string>{datei})) {
        return;
    }
    if (!datei.empty()) {
        sys_.shell.open(datei);
    }
}

void Zudevav::DesktopProgrammStarten(int welches) {
    const auto art = static_cast<web::DesktopProgramm>(welches);
    // Tries the candidate names in order. The first one that is found and starts wins. If none
    // starts, a message says so.
    for (const std::string& name : web::kandidaten(art)) {
        const fs::path pfad = sys_.shell.findProgram(name);
        if (!pfad.empty() && sys_.shell.start(pfad)) {
            return;
        }
    }
    sys_.dialogs.msgBox(web::keinProgrammText(art), platform::Buttons::OK, platform::Icon::Information, 1,
                        std::string(common::kProductName));
}

fs::path Zudevav::programmpfadFuer(bool alarmprogramm) const {
    // The alarm companion is "pendix" and the other is "skribora", both in the program folder.
    return sys_.programFolder() / (alarmprogramm ? "pendix" : "skribora");
}

void Zudevav::BegleitprogrammStarten(bool alarmprogramm) {
    mousePointer = ui::kHourglassPointer;
    // Only the alarm companion plays a clip, and only it writes the caption when missing.
    if (alarmprogramm) {
        PlayClip(3);
    }
    const fs::path datei = programmpfadFuer(alarmprogramm);
    std::error_code ec;
    if (!fs::exists(datei, ec)) {
        const std::string fehlt =
            alarmprogramm ? "Wecker fehlt, verschoben? (pendix)" : "Skribora fehlt, verschoben? (skribora)";
        PfadZeigen(fehlt);
        if (alarmprogramm) {
            caption = fehlt;
        }
        const std::string nichtGefunden =
            alarmprogramm ? "Zindor (noch) nicht gefunden." : "Skribora (noch) nicht gefunden.";
        // The pointer is reset before the dialog. OK runs BegleitprogrammPruefen for the same
        // program, and Cancel just returns.
        mousePointer = ui::kDefaultPointer;
        const platform::Answer a =
            sys_.dialogs.msgBox(datei.string() + "\r\n\r\n" + nichtGefunden +
                                    "\r\nVerschoben, umbenannt, gelöscht?\r\n\r\nNeu entpacken?\r\n",
                                platform::Buttons::OKCancel, platform::Icon::Question, 2);
        if (a == platform::Answer::OK) {
            BegleitprogrammPruefen(alarmprogramm);
        }
        return;
    }
    // Starts with the program folder as working directory. On failure ProgrammMitDatei retries
    // with an empty file, which only tries a plain start again.
    if (!sys_.shell.start(datei, {}, platform::ShowMode::Normal, sys_.programFolder())) {
        ProgrammMitDatei(datei, {});
    }
    mousePointer = ui::kDefaultPointer;
}

}  // namespace zudevav
