/*
 * Maps each kind of desktop program to a fixed list of executable names to look for, in order. It
 * also builds the not-found message from that same list, so the message names exactly the programs
 * searched.
 */
#include "zudevav/web/desktop_programme.h"

namespace zudevav::web {

// The lists are function-local statics built on the first call and returned by reference, so they
// stay valid for the program's lifetime.
const std::vector<std::string>& kandidaten(DesktopProgramm p) {
    static const std::vector<std::string> rechner{"gnome-calculator", "kcalc",        "mate-calc",   "galculator",
                                                  "qalculate-gtk",    "qalculate-qt", "speedcrunch", "xcalc"};
    static const std::vector<std::string> einstellungen{"gnome-control-center",   "systemsettings",
                                                        "xfce4-settings-manager", "mate-control-center",
                                                        "cinnamon-settings",      "lxqt-config"};
    static const std::vector<std::string> taskmanager{"gnome-system-monitor",
                                                      "plasma-systemmonitor",
                                                      "ksysguard",
                                                      "xfce4-taskmanager",
                                                      "mate-system-monitor",
                                                      "lxtask",
                                                      "qps"};
    switch (p) {
        case DesktopProgramm::Taschenrechner:
            return rechner;
        case DesktopProgramm::Einstellungen:
            return einstellungen;
        case DesktopProgramm::Taskmanager:
            // Taskmanager leaves the switch, and any value outside the three cases also gets the
            // task manager list.
            break;
    }
    return taskmanager;
}

std::string keinProgrammText(DesktopProgramm p) {
    std::string was;
    switch (p) {
        case DesktopProgramm::Taschenrechner:
            was = "Kein Taschenrechner";
            break;
        case DesktopProgramm::Einstellungen:
            was = "Kein Programm für die System-Einstellungen";
            break;
        case DesktopProgramm::Taskmanager:
            was = "Kein Programm für die laufenden Programme (Task-Manager)";
            break;
    }
    std::string namen;
    for (const std::string& n : kandidaten(p)) {
        // The separator goes only between names: "gnome-calculator, kcalc, ...".
        namen += (namen.empty() ? "" : ", ") + n;
    }
    // Example: Taschenrechner gives "Kein Taschenrechner gefunden.", a blank line, then "Gesucht
    // wurde nach: " and the eight names.
    return was + " gefunden.\r\n\r\nGesucht wurde nach: " + namen;
}

}  // namespace zudevav::web
