// Form1: the timer tick, the alarm, the caption and the sound switch.
#include "alarm/watcher/names.h"
#include "alarm/window/form1.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "platform/alarm_music.h"
#include "platform/melody_check.h"
#include "platform/sound_out.h"

namespace pendix {

// Called every 200 ms, but the work is done only on a new second. The lists, the sound switch and
// the alarm wait for the watcher's minute step, and the caption is updated last.
void Form1::Timer1_Timer() {
    if (endRequested_) {
        return;
    }
    const auto now = sys_.clock.now();
    const bool tomorrow = tomorrowShown();
    const Watcher::Tick tick = watcher_.tick(now, tomorrow);
    if (!tick.newSecond) {
        return;
    }
    Label1.caption = watcher_.clockText();
    // Whole days between the dates times 86400, plus the difference of the seconds of the day.
    // Example: a start at 23:59:50 and now at 00:00:10 on the next day give 86400 + 10 − 86390 =
    // 20.
    runSeconds = (common::serialOf(now.date) - common::serialOf(startTime_.date)) * 86400 + now.time.secondsOfDay() -
                 startTime_.time.secondsOfDay();
    if (tick.minuteStep) {
        // Columns are set up only if ListView1 has none yet. The early return skips updateCaption,
        // so nothing is published on this tick.
        if (tick.fileMissing) {
            showLists(ListView1.columns().empty());
            caption = std::string(kProduktName);
            return;
        }
        if (tick.rebuilt) {
            showLists(true);
            if (tomorrow) {
                Label3_Click();
            }
        } else if (watcher_.evaluations() != evaluationSeen_) {
            showLists(false);
        }
        if (tick.fileChanged) {
            Symbolsuchen();
        }
        if (tick.newDay) {
            Label2.caption = watcher_.dayText();
            Label1.toolTipText = watcher_.clockTooltip();
        }
        // The calendar may have chosen another melody meanwhile.
        MusikAnzeige();
        if (!tick.alarms.empty()) {
            alarm(tick.alarms);
        }
    }
    updateCaption(now);
}

// Rings, brings the window back normal and on top, and adds the due warnings to those of the open
// reminder.
void Form1::alarm(const std::vector<Warning>& due) {
    PlayClip("wecken");
    visible = true;
    windowState = ui::WindowState::Normal;
    Topmost(true);
    // The reminder shows the latest warning; the others it has given since it opened are listed.
    reminderWarnings_.insert(reminderWarnings_.end(), due.begin(), due.end());
    const Warning& shown = shownWarning(reminderWarnings_);
    std::string text = pendix::reminderText(shown.lead, watcher_.upcoming());
    if (const std::string others = otherWarningsText(reminderWarnings_, shown); !others.empty()) {
        text += "\n\nWeitere Erinnerungen:" + others;
    }
    reminderText_ = text;
    reminderOpen_ = true;
    // The desktop notification reaches the user on every desktop; the message box stays until closed.
    if (notifier != nullptr) {
        notifier->notify(reminderTitle(), text);
    }
    BringToFront();
    // Without a reminder window the text stays only in reminderText_ and reminderOpen_, and
    // nothing here calls reminderClosed.
    if (reminderWindow != nullptr) {
        platform::MessageBox box{text, reminderTitle(), platform::Buttons::OK, platform::Icon::Information, 1, true};
        reminderWindow->show(box, [this] { reminderClosed(); });
    }
}

void Form1::reminderClosed() {
    reminderOpen_ = false;
    reminderWarnings_.clear();
    Aktueller_Termin();
}

// When minimized, the caption carries the weekday and hh:nn, so it changes every minute; otherwise
// only the month part can change it.
void Form1::updateCaption(const common::DateTime& now) {
    if (windowState != ui::WindowState::Minimized) {
        const std::string wanted = std::string(kProduktName) + " - " + common::formatMmm(now.date);
        if (caption != wanted) {
            caption = wanted;
        }
    } else {
        caption = "Leer-" + common::formatDdd(now.date) + " " + common::formatHhNn(now.time);
    }
    publishCaption();
}

// The window is published only when the caption changed. Its callback restores and raises the
// window.
void Form1::publishCaption() {
    // After the end (also when the end came while the reminder message was open) the caption
    // stays withdrawn.
    if (endRequested_) {
        return;
    }
    if (caption != Fenstertitel) {
        Fenstertitel = caption;
        sys_.instances.publishWindow(Fenstertitel, [this] {
            visible = true;
            windowState = ui::WindowState::Normal;
            BringToFront();
        });
    }
    // The setting is written only when the stored title differs, so a steady caption causes no
    // writes; a failed save is ignored.
    if (sys_.settings.get(kAppProduktName, kSettingOrdner, "Fenstertitel") != Fenstertitel) {
        (void)sys_.settings.save(kAppProduktName, kSettingOrdner, "Fenstertitel", Fenstertitel);
    }
}

// Without a sound device both PlayClip and StopSound do nothing.
void Form1::PlayClip(const std::string& name) {
    if (sys_.sound != nullptr) {
        platform::PlayClip(*sys_.sound, sys_.settings, common::SoundProgram::Pendix, name);
    }
}

void Form1::StopSound() {
    if (sys_.sound != nullptr) {
        platform::StopSound(*sys_.sound);
    }
}

// The choice is compared with the setting from before, so the notice comes only for a newly chosen
// melody that cannot be played. An unchanged bad melody shows only on the switch.
void Form1::ChooseAlarmMusic() {
    const std::string before = sys_.settings.get(kAppProduktName, kOptionen, "Weckmusik");
    platform::ChooseAlarmMusic(common::SoundProgram::Pendix, sys_.dialogs, sys_.settings, sys_.sound);
    MusikAnzeige();
    // A file just chosen that cannot be played: said at once, not only on the switch.
    if (const auto bad = platform::unplayableMelody(sys_.settings);
        bad && sys_.settings.get(kAppProduktName, kOptionen, "Weckmusik") != before) {
        sys_.dialogs.msgBox(unplayableText(*bad), platform::Buttons::OK, platform::Icon::Exclamation, 1,
                            std::string(kProduktName) + " - Zindormusik", true);
    }
}

std::string Form1::unplayableText(const std::filesystem::path& melody) {
    return "Die Weckmusik kann nicht abgespielt werden (keine vollständige Wave-Datei):\n" + melody.string() +
           "\nEs klingt der eingebaute Weckton.";
}

void Form1::MusikAnzeige() {
    // An unset "Schaltertöne" counts as 1, sound on.
    const bool off = sys_.settings.getInt(kAppProduktName, kSettingOrdner, "Schaltertöne", 1) == 0;
    MMusikB.visible = !off;
    MMusikBB.visible = !off;
    MMusik.visible = true;
    MMusik.foreColor = off ? kStateRed : kStateGreen;
    std::string tip = off ? "Alarmton ausgeschaltet. " : "Alarmton eingeschaltet. ";
    // Playability is checked only while the sound is on, so orange never replaces the red "off"
    // state.
    if (const auto bad = off ? std::nullopt : platform::unplayableMelody(sys_.settings)) {
        MMusik.foreColor = kStateOrange;
        tip += unplayableText(*bad) + " ";
    }
    MMusik.toolTipText = tip + MMusik.tag;
}

// The right button chooses the melody. The left button toggles the sound, ringing "wecken" as a
// sample when it turns on and stopping any sound when it turns off. Other buttons are ignored.
void Form1::MMusik_MouseUp(int button) {
    if (button == ui::kRightButton) {
        ChooseAlarmMusic();
        return;
    }
    if (button != ui::kLeftButton) {
        return;
    }
    if (sys_.settings.getInt(kAppProduktName, kSettingOrdner, "Schaltertöne", 1) == 0) {
        (void)sys_.settings.save(kAppProduktName, kSettingOrdner, "Schaltertöne", "1");
        PlayClip("wecken");
    } else {
        (void)sys_.settings.save(kAppProduktName, kSettingOrdner, "Schaltertöne", "0");
        StopSound();
    }
    MusikAnzeige();
}

}  // namespace pendix
