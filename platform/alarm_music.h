#pragma once
// ChooseAlarmMusic: the question and file dialog that set the alarm melody ("Weckmusik"), shared
// by the calendar and the alarm program.
//   Yes    -> the built-in melody: "Weckmusik" empty, "wecken" played as a sample
//   No     -> a wave file chosen in the file dialog becomes "Weckmusik" and is played as a sample
//   Cancel -> nothing changes
#include <filesystem>
#include <string>

#include "common/settings_store.h"
#include "common/sound_clips.h"
#include "platform/dialogs.h"
#include "platform/sound_out.h"

namespace platform {

// The folder the file dialog starts in when no melody was chosen yet.
inline constexpr const char* kSystemSoundsFolder = "/usr/share/sounds";

inline void ChooseAlarmMusic(common::SoundProgram program, Dialogs& dialogs, common::SettingsStore& settings,
                             SoundOut* sound) {
    const bool calendar = program == common::SoundProgram::Zudevav;
    MessageBox box;
    box.title = std::string(calendar ? "Almarek" : "AlmarekWECKER") + " - Zindormusik";
    box.text = std::string("Ja = Standard-Datei wählen?\n\nNein = Datei auswählen") + (calendar ? "..." : "") + "\n";
    box.buttons = Buttons::YesNoCancel;
    box.icon = Icon::Question;
    box.defaultButton = 3;
    box.foreground = true;
    const Answer answer = dialogs.messageBox(box);
    auto sample = [&] {
        if (sound != nullptr) {
            PlayClip(*sound, settings, program, "wecken");
        }
    };
    if (answer == Answer::Yes) {
        (void)settings.save("Almarek", "Optionen", "Weckmusik", "");
        sample();
        return;
    }
    if (answer != Answer::No) {
        return;
    }
    std::string start = settings.get("Almarek", "Optionen", "Weckmusik");
    if (start.empty()) {
        start = std::string(kSystemSoundsFolder) + "/datei_wählen";
    }
    const std::filesystem::path startPath(start);
    FileDialog dialog;
    dialog.title = "Eine Musikdatei auswählen";
    dialog.filter = "Musik (*.wav)|*.wav|Alle Dateien (*.*)|*.*|";
    dialog.filterIndex = 1;
    dialog.initialDir = startPath.parent_path().string();
    dialog.fileName = startPath.filename().string();
    const auto chosen = dialogs.openFile(dialog);
    if (!chosen || chosen->path.empty()) {
        return;
    }
    (void)settings.save("Almarek", "Optionen", "Weckmusik", chosen->path);
    sample();
}

}  // namespace platform
