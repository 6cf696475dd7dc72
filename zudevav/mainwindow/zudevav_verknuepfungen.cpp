// Shortcuts as desktop entries: the submenu's six shortcut dialogs, the programs-folder entry, the
// desktop symbol ("Symbol") and the uninstall help.
#include "common/version.h"
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

namespace fs = std::filesystem;

namespace {

// One row of the shortcut dialogs: the text used in the dialog title, the special folder the
// shortcut goes into, and the phrase for that folder used in the found or not-found message.
struct Eintrag {
    const char* beschriftung;
    platform::SpecialFolder ordner;
    const char* ort;
};

// Indexed by entry number minus one, so entries run 1 to 6; entries 4 and 6 both point at the
// Startup folder and differ only in the name and target that verknuepfungZiel gives them.
const Eintrag kEintraege[6] = {
    {"Symbol in Desktop (Bildschirm)...", platform::SpecialFolder::Desktop, "auf dem Bildschirm (Desktop)"},
    {"Symbol in Start > Programme...", platform::SpecialFolder::Programs, "unter Start > Programme"},
    {"Symbol in Start > Menü...", platform::SpecialFolder::StartMenu, "unter Start > Menü"},
    {"Symbol in Autostart (Programm Zindor startet mit Computer)...   empfohlen", platform::SpecialFolder::Startup,
     "unter Start > Programme > Autostart"},
    {"Symbol in Favoriten (Zudevav-Lesezeichen, meinehomepage.htm)...", platform::SpecialFolder::Favorites,
     "unter Favoriten (Lesezeichen)"},
    {"Symbol in Autostart (Programm Almarek startet mit Computer)...", platform::SpecialFolder::Startup,
     "unter Start > Programme > Autostart"},
};

// Copied once at static initialisation; it is the default shortcut name and the base of every
// dialog title here.
const std::string kProdukt = common::kProductName;

}  // namespace

// The shortcut of entry i: its name, target and file.
struct Zudevav::VerknuepfungZiel {
    // The shortcut's base name; shortcuts.pathOf turns it into the file name and it also becomes
    // the description.
    std::string name;
    platform::Shortcut inhalt;
    // Full path of the shortcut file inside the entry's special folder.
    fs::path datei;
};

// Precondition: eintrag is 1 to 6, because kEintraege is indexed without a check; the public
// callers check the range or pass 1 or 2. The defaults are the product name with the program file
// as target; entry 4 gets the name AlmarekWECKER with programmpfadFuer(true) as target, and entry
// 5 gets the home page in the data folder. anlegen is handed to folders.path: the existence checks
// pass false and the create paths pass true.
Zudevav::VerknuepfungZiel Zudevav::verknuepfungZiel(int eintrag, bool anlegen) {
    VerknuepfungZiel z;
    z.name = kProdukt;
    z.inhalt.target = sys_.programFile;
    z.inhalt.icon = "zudevav";
    if (eintrag == 4) {
        z.name = "AlmarekWECKER";
        z.inhalt.target = programmpfadFuer(true);
        z.inhalt.icon = "pendix";
    } else if (eintrag == 5) {
        z.name = kProdukt + "-meinehomepage.htm";
        z.inhalt.target = sys_.dataFolder / "meinehomepage.htm";
    }
    // The working folder always follows the target: for entry 5 it is the data folder, otherwise
    // the folder of the program.
    z.inhalt.workingDir = z.inhalt.target.parent_path();
    z.inhalt.description = z.name;
    // The folder comes from the entry's table row, not from the name chosen above; entry 4
    // therefore lands in Startup under the name AlmarekWECKER.
    z.datei = sys_.shortcuts.pathOf(sys_.folders.path(kEintraege[eintrag - 1].ordner, anlegen), z.name);
    return z;
}

bool Zudevav::VerknuepfungVorhanden(int eintrag) {
    // Guards the unchecked table index in verknuepfungZiel.
    if (eintrag < 1 || eintrag > 6) {
        return false;
    }
    return sys_.shortcuts.exists(verknuepfungZiel(eintrag, false).datei);
}

void Zudevav::VerknuepfungDialog(int eintrag) {
    // Entry 2 is handled before the range check: the programs entry is searched for anywhere below
    // the programs folder instead of at one fixed path.
    if (eintrag == 2) {
        ProgrammeEintrag();
        return;
    }
    if (eintrag < 1 || eintrag > 6) {
        return;
    }
    const Eintrag& e = kEintraege[eintrag - 1];
    const VerknuepfungZiel z = verknuepfungZiel(eintrag, false);
    // The status is taken from the path built with anlegen false, so only opening the dialog does
    // not ask for the folder to be made.
    const bool vorhanden = sys_.shortcuts.exists(z.datei);
    std::string zustand =
        vorhanden
            ? "Vorhanden\r\nDie Verknüpfungdatei mit Symbol (Icon) wurde " + std::string(e.ort) + " gefunden."
            : "Fehlt noch\r\nDie Verknüpfungdatei mit Symbol (Icon) wurde NICHT " + std::string(e.ort) + " gefunden.";
    if (eintrag == 4) {
        zustand +=
            "\r\n\r\nHinweis: Ohne eine erstellte Verknüpfung startet Zindor nicht automatisch mit dem Computer. Die "
            "Termine können ohne das laufende Programm nicht angezeigt werden.";
        // For the autostart entry the planned target and the target of the existing shortcut are
        // listed one under the other; if the shortcut cannot be read, an empty line stands for its
        // target.
        if (vorhanden) {
            const auto jetzt = sys_.shortcuts.read(z.datei);
            zustand += "\r\n" + z.inhalt.target.string() + "\r\n" + (jetzt ? jetzt->target.string() : std::string()) +
                       " (Aktuelle Verknüpfung)";
        }
    }
    const std::string titel = kProdukt + " - " + e.beschriftung;
    // Yes creates, No removes, Cancel or closing changes nothing.
    const platform::Answer a = sys_.dialogs.msgBox(
        z.datei.string() + "\r\n\r\n" + zustand +
            "\r\n\r\nJa = Verknüpfung mit Symbol erstellen\r\n\r\nNein = Verknüpfung mit Symbol entfernen\r\n",
        platform::Buttons::YesNoCancel, platform::Icon::Question, 3, titel, true);
    if (a == platform::Answer::Yes) {
        // Built again with anlegen true so that the folder is requested before the file is
        // written.
        const VerknuepfungZiel neu = verknuepfungZiel(eintrag, true);
        sys_.shortcuts.create(neu.datei, neu.inhalt);
        // Whether create worked is judged only by looking for the file afterwards; when it is not
        // there, the hint is shown and the offer to open the folder is skipped.
        if (!sys_.shortcuts.exists(neu.datei)) {
            sys_.dialogs.msgBox(
                "Hinweis: Die Verknüpfungsdatei wurde nicht erstellt (verhindert?)\r\n\r\n" + neu.datei.string(),
                platform::Buttons::OK, platform::Icon::Information, 1, titel);
            return;
        }
        if (sys_.dialogs.msgBox("Verknüpfungsdatei im Ordner einsehen?", platform::Buttons::OKCancel,
                                platform::Icon::None, 2, titel) == platform::Answer::OK) {
            sys_.shell.showInFileManager(neu.datei, true);
        }
    } else if (a == platform::Answer::No) {
        // No removes the file at the shown path, whether or not it was found.
        sys_.shortcuts.remove(z.datei);
    }
}

// Works as a toggle. The first file below the programs folder whose name matches the product
// shortcut's file name is offered for deletion. If none is found, a new shortcut is offered at the
// top of the programs folder, as for entry 2.
void Zudevav::ProgrammeEintrag() {
    // The programs folder and the folders below it.
    const fs::path programme = sys_.folders.path(platform::SpecialFolder::Programs);
    // pathOf with an empty folder yields just the file name as create would shape it, so the
    // search compares against the same name that a created shortcut gets.
    const std::string gesucht = sys_.shortcuts.pathOf({}, kProdukt).filename().string();
    fs::path gefunden;
    std::error_code ec;
    // Only the error_code overloads are used, so nothing throws: an unreadable subfolder is
    // skipped, and any other error ends the search with nothing found.
    if (!programme.empty() && fs::is_directory(programme, ec)) {
        for (fs::recursive_directory_iterator it(programme, fs::directory_options::skip_permission_denied, ec), ende;
             it != ende && !ec; it.increment(ec)) {
            if (it->path().filename() == gesucht) {
                gefunden = it->path();
                break;
            }
        }
    }
    if (!gefunden.empty()) {
        if (sys_.dialogs.msgBox("Dieser Eintrag wurde gefunden: \r\n" + gefunden.string() +
                                    "\r\n\r\nDiesen Merk-Eintrag in der Start-Programme-Liste löschen?",
                                platform::Buttons::OKCancel, platform::Icon::None, 2,
                                kProdukt) == platform::Answer::OK) {
            sys_.shortcuts.remove(gefunden);
            PlayClip(4);
        }
        return;
    }
    if (sys_.dialogs.msgBox("Der Eintrag in der Software-Liste fehlt. Siehe in '' >Start > Programme''.\r\n\r\n"
                            "Programm merken?\r\n",
                            platform::Buttons::OKCancel, platform::Icon::Question, 2,
                            kProdukt) == platform::Answer::OK) {
        const VerknuepfungZiel z = verknuepfungZiel(2, true);
        sys_.shortcuts.create(z.datei, z.inhalt);
        PlayClip(3);
    }
}

// Changes something only when the answer changes the state: Yes while the symbol is missing, or No
// while it exists. Any other answer turns the menu label white and returns before the help page is
// shown.
void Zudevav::SymbolFrage() {
    const VerknuepfungZiel z = verknuepfungZiel(1, false);
    const bool vorhanden = sys_.shortcuts.exists(z.datei);
    const platform::Answer a = sys_.dialogs.msgBox(
        z.datei.string() + "\r\n\r\n" +
            (vorhanden ? "Das Programm-Symbol (Icon) ist auf dem Bildschirm (Desktop) schon vorhanden."
                       : "Das Programm-Symbol (Icon) wurde auf dem Bildschirm (Desktop) NICHT gefunden.") +
            "\r\n\r\nJa = Symbol erstellen\r\n\r\nNein = Symbol entfernen\r\n",
        platform::Buttons::YesNoCancel, platform::Icon::Question, 3, {}, true);
    if (a == platform::Answer::Yes && !vorhanden) {
        AnsichtZuruecksetzen();
        MSymbol.foreColor = kMenuGelb;
        const VerknuepfungZiel neu = verknuepfungZiel(1, true);
        sys_.shortcuts.create(neu.datei, neu.inhalt);
        // A second one in the data folder, as the notepad makes it.
        sys_.shortcuts.create(sys_.shortcuts.pathOf(sys_.dataFolder, kProdukt), neu.inhalt);
        PfadZeigen("Symbol siehe Bildschirm (Desktop)");
    } else if (a == platform::Answer::No && vorhanden) {
        sys_.shortcuts.remove(z.datei);
        AnsichtZuruecksetzen();
    } else {
        MSymbol.foreColor = kMenuWeiss;  // nothing changed: the label does not look open
        return;
    }
    // Reached only after a create or a remove; the help page opens at its "Symbol" anchor, and
    // Anordnen then fits the layout to the now visible browser.
    brwWebZudevav.visible = true;
    brwWebZudevav.Navigate(Seitenadresse("hilfe.htm", "Symbol"));
    Anordnen();
}

// After OK it deletes the product's settings and then runs ProgrammeEintrag, which asks its own
// question. It then removes the product-named shortcuts from Desktop, Programs and Startup; the
// Favorites, Start menu and AlmarekWECKER shortcuts are left as they are. A final OK opens the
// program's folder and closes the window.
void Zudevav::Deinstallationshilfe() {
    const std::string titel = kProdukt + " - Löschen";
    const platform::Answer a = sys_.dialogs.msgBox(
        "Hinweis:\r\nIst das Deinstallieren mit Hilfe des Betriebssystems möglich?\r\n"
        "Siehe > Start > Einstellungen > Systemsteuerung > Software\r\nSoftware-Name: " +
            kProdukt + "\r\n_______________________________________ \r\n \r\nAlternative Deinstallationshilfe:\r\n" +
            kProdukt + "-Einstellungen (Registry) löschen.\r\n \r\nLöschen?\r\n",
        platform::Buttons::OKCancel, platform::Icon::Exclamation, 2, titel, true);
    if (a != platform::Answer::OK) {
        return;
    }
    sys_.settings.deleteApplication(kProdukt);
    ProgrammeEintrag();
    for (const platform::SpecialFolder f :
         {platform::SpecialFolder::Desktop, platform::SpecialFolder::Programs, platform::SpecialFolder::Startup}) {
        const fs::path datei = sys_.shortcuts.pathOf(sys_.folders.path(f), kProdukt);
        if (sys_.shortcuts.exists(datei)) {
            sys_.shortcuts.remove(datei);
        }
    }
    if (sys_.dialogs.msgBox("Einträge wurden gelöscht. \r\nDieses Programm beenden und Dateien (im geöffnenten "
                            "Programm-Ordner) \r\noder den ganzen Ordner löschen (in den Papierkorb)\r\n",
                            platform::Buttons::OKCancel, platform::Icon::Question, 2, titel) == platform::Answer::OK) {
        sys_.shell.showInFileManager(sys_.programFile, true);
        Unload();
    }
}

}  // namespace zudevav
