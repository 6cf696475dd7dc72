// Form1: the tray icon and its menu, hiding, the countdowns, transparency and ending the program.
#include <cstdlib>

#include "alarm/watcher/names.h"
#include "alarm/window/form1.h"
#include "common/date_parse.h"
#include "common/utf8.h"

namespace pendix {

namespace {

// Picture file handed to the tray each time renewTray adds the icon.
constexpr const char* kTrayPicture = "pendix.svg";
// Maximum length, counted by common::utf8::left, of the upcoming-appointments text in the end
// question; the fixed hint and question are appended after the cut.
constexpr std::size_t kEndQuestionCut = 300;

// Counts whole hours as date serial times 24 plus the hour, dropping minutes, so a difference of
// two results spans midnight: 23:50 on day d and 01:10 on day d+1 give d*24+23 and d*24+25, a
// difference of 2.
long long hourNumber(const common::DateTime& t) {
    return common::serialOf(t.date) * 24 + t.time.hour;
}

}  // namespace

bool Form1::trayAvailable() const {
    return sys_.tray.available();
}

// The icon is removed before it is added, so after the call it is present only when the tray is
// available.
void Form1::renewTray() {
    sys_.tray.remove();
    if (trayAvailable()) {
        sys_.tray.add(kTrayPicture, std::string(kProduktName));
    }
}

void Form1::Topmost(bool on) {
    topMost = on;
}

// Each call flips the flag, so two calls restore the window: opacity 128 when transparent, 255
// when opaque.
void Form1::Transparenz() {
    Fenstertransparent = !Fenstertransparent;
    opacity = Fenstertransparent ? 128 : 255;
}

// A left press or double click shows and restores a hidden or minimised window and hides a shown
// one, setting topmost first in both cases. A right-button release refreshes the menu checks
// before the menu opens. Any other code is ignored.
void Form1::TrayEvent(int code) {
    if (code == platform::kTrayLeftDown || code == platform::kTrayLeftDoubleClick) {
        Topmost(true);
        // A window that is visible but minimised counts as hidden here, so the click restores it
        // rather than hiding it.
        if (!visible || windowState == ui::WindowState::Minimized) {
            visible = true;
            windowState = ui::WindowState::Normal;
            BringToFront();
        } else {
            visible = false;
        }
    } else if (code == platform::kTrayRightUp) {
        Taskicon_Haken();
        PopupMenu(mnuTaskicon);
    }
}

// The item indices must match those handled in mnuTaskklick_Click. Item 3 reads the holiday
// setting with default 1, so it shows as checked while the setting is unset.
void Form1::Taskicon_Haken() {
    mnuTaskicon.items[0].checked = visible;
    mnuTaskicon.items[1].checked = !visible;
    mnuTaskicon.items[2].checked = Fenstertransparent;
    mnuTaskicon.items[3].checked = sys_.settings.getInt(kAppProduktName, kSettingOrdner, "Feiertagemelden", 1) > 0;
}

void Form1::mnuTaskklick_Click(int index) {
    switch (index) {
        case 0:
            visible = true;
            windowState = ui::WindowState::Normal;
            break;
        case 1:
            visible = false;
            break;
        case 2:
            Transparenz();
            break;
        // Reads the stored value (default 1) and writes its opposite as "0" or "1".
        case 3: {
            const bool on = sys_.settings.getInt(kAppProduktName, kSettingOrdner, "Feiertagemelden", 1) > 0;
            (void)sys_.settings.save(kAppProduktName, kSettingOrdner, "Feiertagemelden", on ? "0" : "1");
            break;
        }
        case 5:
            // Hiding first keeps Form_QueryUnload out of its hide-to-tray branch, which needs a
            // visible window, so the unload goes on to the end question.
            visible = false;
            (void)sys_.settings.save(kAppProduktName, kSettingOrdner, "Taskicon", "1");
            Unload(ui::kUnloadFromCode);
            break;
        default:
            break;
    }
}

void Form1::Form_QueryUnload(int& cancel, int unloadMode) {
    // The tag becomes "1" only for the app-windows unload mode, and that mode ends the program
    // after the countdown without asking.
    mnuBeenden.tag = unloadMode == ui::kUnloadAppWindows ? "1" : "0";
    if (std::atoi(mnuBeenden.tag->c_str()) > 0) {
        InfoBeenden();
        endProgram();
        return;
    }
    if (visible && sys_.settings.getInt(kAppProduktName, kSettingOrdner, "Taskicon", 1) == 1) {
        renewTray();
        InfoAusblenden();
        cancel = 1;
        return;
    }
    // Only an explicit Cancel keeps the program running. A nullopt, meaning no question was asked,
    // or any other answer ends it.
    const auto answer = Programm_Beenden();
    if (answer == platform::Answer::Cancel) {
        (void)sys_.settings.save(kAppProduktName, kSettingOrdner, "Taskicon", "1");
        InfoAusblenden();
        cancel = 1;
        return;
    }
    endProgram();
}

// Returns Cancel when the autostart shortcut is missing and Autostartpruefen is cancelled. Returns
// nullopt when the next appointment's note starts with '#', its stamp does not parse, or it is not
// 1 to 11 hours away. Otherwise it returns the message box answer.
std::optional<platform::Answer> Form1::Programm_Beenden() {
    visible = true;
    if (!sys_.shortcuts.exists(autostartLink())) {
        if (Autostartpruefen() == platform::Answer::Cancel) {
            return platform::Answer::Cancel;
        }
    }
    const auto& next = watcher_.next();
    const auto stamp = common::parseDateTime(next.stamp);
    if (next.note.starts_with('#') || !stamp) {
        return std::nullopt;
    }
    // Example: at 09:40, an appointment at 20:00 gives 11 hours and the question is asked. One at
    // 21:00 gives 12 and is skipped. One in the same hour gives 0 and is skipped.
    const long long hours = hourNumber(*stamp) - hourNumber(sys_.clock.now());
    if (hours < 1 || hours > 11) {
        return std::nullopt;
    }
    PlayClip("ausblenden");
    const std::string text = std::string(common::utf8::left(watcher_.upcoming(), kEndQuestionCut)) +
                             "\n\nHinweis: Ohne " + std::string(kProduktName) +
                             " werden keine Termine angezeigt.\nTipp: Abbrechen und nur minimieren _\n\n"
                             "Das Programm beenden?";
    BringToFront();
    return sys_.dialogs.msgBox(text, platform::Buttons::OKCancel, platform::Icon::Question, 2,
                               std::string(kProduktName) + " -  Beenden", true);
}

// Shows the heading with line(2), then with line(1), for one second each. Events are processed
// before each sleep so the text gets painted; the call blocks for about two seconds.
void Form1::countdown(const std::string& heading, const std::function<std::string(int)>& line) {
    for (int i = 2; i >= 1; --i) {
        Text3.setText(heading + line(i));
        Refresh();
        sys_.events.processEvents();
        sys_.events.sleep(1000);
    }
}

void Form1::InfoAusblenden() {
    PlayClip("ausblenden");
    Text3.backColor = ui::kGreen;
    Text3.foreColor = ui::kYellow;
    Text3.font.size = 14;
    Text3.visible = true;
    Text3.ZOrder(0);
    std::string heading = "X = Achtung!\n\n";
    // A rolled-up window is fully covered by Text3 and gets no heading line.
    if (rolledUp()) {
        Text3.Move(0, 0, width, height);
        heading.clear();
    }
    visible = true;
    windowState = ui::WindowState::Normal;
    countdown(heading, [](int i) {
        return std::string(kProduktName) + " wird nur ausgeblendet... in " + std::to_string(i) + " Sek.";
    });
    // Without a tray the window is minimised: a hidden window without an icon could not be reached.
    if (sys_.settings.getInt("AlmarekWECKER", kOptionen, "Taskicon", 1) != 0 && trayAvailable()) {
        renewTray();
        visible = false;
    } else {
        windowState = ui::WindowState::Minimized;
    }
    Text3.visible = false;
    Text3.backColor = kText3Back;
    Text3.foreColor = ui::kBlack;
    Text3.font.size = 12;
    mnuBeenden.tag.clear();
    layoutControls();
}

// Red on white means no autostart shortcut. Yellow with red means a tag above 1. Otherwise the
// colours are green and yellow.
void Form1::InfoBeenden() {
    const bool autostart = sys_.shortcuts.exists(autostartLink());
    if (!autostart) {
        Text3.backColor = ui::kRed;
        Text3.foreColor = ui::kWhite;
    } else if (std::atoi(mnuBeenden.tag->c_str()) > 1) {
        Text3.backColor = ui::kYellow;
        Text3.foreColor = ui::kRed;
    } else {
        Text3.backColor = ui::kGreen;
        Text3.foreColor = ui::kYellow;
    }
    Text3.visible = true;
    Text3.ZOrder(0);
    std::string heading = "Beenden in \n\n";
    if (rolledUp()) {
        Text3.Move(0, 0, width, height);
        heading.clear();
    }
    visible = true;
    windowState = ui::WindowState::Normal;
    countdown(heading, [](int i) { return std::to_string(i) + " Sek."; });
}

// The method stops the timer, clears the stored window title and start mark, removes the icon and
// publishes an empty window. It leaves only endRequested_ set and does not unload the form itself.
void Form1::endProgram() {
    Timer1.enabled = false;
    (void)sys_.settings.save(kAppProduktName, kSettingOrdner, "Fenstertitel", "");
    (void)sys_.settings.save(kAppProduktName, kSettingOrdner, "Programm_gestartet", "");
    sys_.tray.remove();
    sys_.instances.publishWindow("", {});
    endRequested_ = true;
}

}  // namespace pendix
