// Form1: the autostart entry and the desktop icon, their questions and states, and starting the
// calendar.
#include <algorithm>

#include "alarm/watcher/names.h"
#include "alarm/window/form1.h"
#include "common/case_fold.h"
#include "common/file_exists.h"
#include "platform/link_reader.h"

namespace pendix {

namespace fs = std::filesystem;

namespace {

// Tooltips for the Autostart label, chosen by Symbolsuchen.
constexpr const char* kAutostartFound =
    "Das Weckersymbol in Autostart wurde gefunden und startet das Programm beim Einschalten des Computers.";
constexpr const char* kAutostartMissing =
    "Das Weckersymbol in Autostart wurde NICHT gefunden und startet das Programm nicht beim Einschalten des "
    "Computers.";

// A found entry shows green and plain, a missing one red and struck through.
void showState(ui::Label& label, bool found, const std::string& tip) {
    label.foreColor = found ? kStateGreen : kStateRed;
    label.font.strikethrough = !found;
    label.toolTipText = tip;
}

// Compares whole paths without regard to case, so "/Opt/Pendix" equals "/opt/pendix". An empty
// first path never matches, so a link whose target cannot be read counts as pointing elsewhere.
bool samePath(const fs::path& a, const fs::path& b) {
    return !a.empty() && common::toLower(a.string()) == common::toLower(b.string());
}

}  // namespace

// The shortcut service builds the full file name from the special folder and the entry name.
fs::path Form1::autostartLink() const {
    return sys_.shortcuts.pathOf(sys_.folders.path(platform::SpecialFolder::Startup),
                                 std::string(kSymbolAutostartText));
}

fs::path Form1::desktopLink() const {
    return sys_.shortcuts.pathOf(sys_.folders.path(platform::SpecialFolder::Desktop), std::string(kSymbolDesktopText));
}

fs::path Form1::oldAutostartLink() const {
    return sys_.shortcuts.pathOf(sys_.folders.path(platform::SpecialFolder::Startup), "zindor");
}

// The old "zindor" entry is deleted only when it points to this program; entries of other programs
// stay.
void Form1::Symbolsuchen() {
    const fs::path old = oldAutostartLink();
    if (samePath(platform::linkTarget(sys_.shortcuts, old), sys_.programFile)) {
        sys_.shortcuts.remove(old);
    }
    if (sys_.shortcuts.exists(desktopLink())) {
        showState(MSymbolUhr, true, "Das Weckersymbol wurde auf dem Bildschirm (Desktop) gefunden.");
    } else {
        showState(MSymbolUhr, false, "Das Weckersymbol wurde NICHT auf dem Bildschirm (Desktop) gefunden.");
    }
    // The desktop icon counts once its link exists. The autostart entry counts only when its
    // target exists as a file and is this program.
    const fs::path target = platform::linkTarget(sys_.shortcuts, autostartLink());
    const bool ok = common::File_Exists(target.string()) && samePath(target, sys_.programFile);
    showState(Autostart, ok, ok ? kAutostartFound : kAutostartMissing);
}

namespace {

// Both creators use this one description, so the autostart and desktop entries differ only in
// where they are written.
platform::Shortcut programShortcut(const platform::Services& sys) {
    platform::Shortcut s;
    s.target = sys.programFile;
    s.workingDir = sys.programFolder();
    s.description = std::string(kProduktName);
    s.icon = "pendix";
    s.showCommand = 4;
    return s;
}

}  // namespace

bool Form1::SymbolAutostart() {
    sys_.folders.path(platform::SpecialFolder::Startup, true);
    return sys_.shortcuts.create(autostartLink(), programShortcut(sys_));
}

bool Form1::SymbolDesktop() {
    sys_.folders.path(platform::SpecialFolder::Desktop, true);
    return sys_.shortcuts.create(desktopLink(), programShortcut(sys_));
}

// Describes the current state and asks Yes, No or Cancel. Cancel returns before any change and
// before the labels are refreshed.
platform::Answer Form1::Autostartpruefen() {
    const fs::path link = autostartLink();
    const bool exists = sys_.shortcuts.exists(link);
    const std::string target = platform::linkTarget(sys_.shortcuts, link).string();
    std::string state;
    if (exists) {
        state =
            "AutoStart EINGESCHALTET [x]\n\nDas Programm wird bei jedem Computerstart automatisch gestartet. Die "
            "Termine werden angezeigt.";
        // Runs the entry as the session start would; the new start ends at the start guard and
        // brings this window to the front.
        Programm_Datei("", link.string());
    } else {
        state =
            "AutoStart AUSGESCHALTET\n\nDas Programm wird NICHT mit jedem Computerstart automatisch gestartet. Die "
            "Termine können ohne laufendes Programm nicht gezeigt werden.";
    }
    // The "[x]" marks the answer that matches the present state: after "Ja" when the entry exists,
    // after "Nein" when it does not.
    const std::string text =
        state + "\n\nVerknüpfungsdatei:\n" + link.string() + "\n\nPfad in der Verknüpfungsdatei: \n" + target +
        "\n\nPfad " + std::string(kProduktName) + ": \n" + sys_.programFile.string() +
        "\n\nHinweis: Die sehr kleine Verknüpfungsdatei (1KB, Link, *.desktop) enthält nur eine Pfadinformation zum "
        "Programmort und kann mit neuer Verknüpfung überschrieben und entfernt werden. Die Programmdateien bleiben "
        "unberührt.\n\n\n\nJa = Autostart-Verknüpfung erstellen  (empfohlen)  " +
        (exists ? " [x]" : "") + "\n\nNein = Autostart-Verknüpfung entfernen " + (exists ? "" : " [x]") + "\n";
    BringToFront();
    const platform::Answer answer = sys_.dialogs.msgBox(text, platform::Buttons::YesNoCancel, platform::Icon::Question,
                                                        3, std::string(kProduktName), true);
    if (answer == platform::Answer::Cancel) {
        return answer;
    }
    // Yes creates the entry even when one exists, and the result of SymbolAutostart is ignored. No
    // deletes only an existing entry and plays the clip.
    if (answer == platform::Answer::Yes) {
        SymbolAutostart();
    } else if (answer == platform::Answer::No && exists) {
        sys_.shortcuts.remove(link);
        PlayClip("ausblenden");
    }
    // Re-reads both links so the labels match what the answer did.
    Symbolsuchen();
    return answer;
}

// The same question flow as Autostartpruefen, for the desktop icon; Cancel leaves the labels
// untouched.
void Form1::MSymbolUhr_Click() {
    const fs::path link = desktopLink();
    const bool exists = sys_.shortcuts.exists(link);
    const std::string state =
        exists ? "Vorhanden\nProgramm-Symbol auf dem Bildschirm gefunden (Desktop-Icon)."
               : "Nicht vorhanden\nProgramm-Symbol auf dem Bildschirm NICHT gefunden (Desktop-Icon).";
    const std::string text = link.string() + "\n\n" + state + "\n\n\nJa = erstellen " + (exists ? "[x]" : "") +
                             "\n\nNein = entfernen " + (exists ? "" : "[x]") + "\n";
    BringToFront();
    const platform::Answer answer = sys_.dialogs.msgBox(text, platform::Buttons::YesNoCancel, platform::Icon::Question,
                                                        3, std::string(kProduktName), true);
    if (answer == platform::Answer::Cancel) {
        return;
    }
    if (answer == platform::Answer::Yes) {
        SymbolDesktop();
    } else if (answer == platform::Answer::No && exists) {
        sys_.shortcuts.remove(link);
        PlayClip("ausblenden");
    }
    Symbolsuchen();
}

// Quotes are stripped from the file name first. Without a program, a readable shortcut starts its
// target in its working folder, and any other file is opened by the desktop. With a program, the
// file becomes its only argument, and a failed start falls back to opening the file. An empty file
// name with nothing started gives false.
bool Form1::Programm_Datei(const std::string& program, const std::string& file) {
    std::string plain = file;
    plain.erase(std::remove(plain.begin(), plain.end(), '"'), plain.end());
    if (program.empty()) {
        // A shortcut runs the program it names, with its arguments and folder; any other file
        // opens with the desktop's program for it.
        if (const auto shortcut = sys_.shortcuts.read(plain); shortcut && !shortcut->target.empty()) {
            std::vector<std::string> arguments;
            if (!shortcut->arguments.empty()) {
                // The shortcut's arguments are passed on as one string, not split into words.
                arguments.push_back(shortcut->arguments);
            }
            return sys_.shell.start(shortcut->target, arguments, platform::ShowMode::Normal, shortcut->workingDir);
        }
        return !plain.empty() && sys_.shell.open(plain);
    }
    std::vector<std::string> arguments;
    if (!plain.empty()) {
        arguments.push_back(plain);
    }
    if (sys_.shell.start(program, arguments)) {
        return true;
    }
    return !plain.empty() && sys_.shell.open(plain);
}

// The first candidate joins Image3's tooltip text and "zudevav" as plain strings, so it is only a
// usable path when that text ends with a separator.
std::vector<fs::path> Form1::calendarCandidates() const {
    return {fs::path(Image3.toolTipText + "zudevav"), "/opt/almarek/zudevav", "/usr/local/bin/zudevav",
            "/usr/bin/zudevav"};
}

// The timer is stopped and "Bitte warten ..." shown during the search. The first existing
// candidate is started in its own folder, and the result of the start is not checked.
void Form1::Image5_Click() {
    mousePointer = ui::kHourglassPointer;
    Timer1.enabled = false;
    caption = "Bitte warten ...";
    Refresh();
    bool started = false;
    for (const auto& candidate : calendarCandidates()) {
        if (common::File_Exists(candidate.string())) {
            sys_.shell.start(candidate, {}, platform::ShowMode::Normal, candidate.parent_path());
            started = true;
            break;
        }
    }
    // When no candidate exists, the notice is kept in Image5's tooltip as well as shown.
    if (!started) {
        Image5.toolTipText = "Kalenderprogramm fehlt im selben Ordner.\nUmbenannt oder verschoben?\n" +
                             Image3.toolTipText + "zudevav\n\nTipp: Siehe Start>Suchen ''zudevav'' ";
        sys_.dialogs.msgBox(Image5.toolTipText, platform::Buttons::OK, platform::Icon::Information, 1,
                            std::string(kProduktName));
    }
    // Restores the timer, the plain product caption and the pointer, whether or not a calendar was
    // found.
    Timer1.enabled = true;
    caption = std::string(kProduktName);
    mousePointer = ui::kDefaultPointer;
}

}  // namespace pendix
