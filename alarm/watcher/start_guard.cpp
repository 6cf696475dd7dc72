/*
 * Builds the text of the restart question and runs the program's two start checks in order against
 * the settings store, the instance registry and the dialogs. Only the first check writes to the
 * settings, and it clears the stored caption it has just matched, so the second check falls back
 * to the caption read before it. Every path ends in one of the three StartDecision values.
 */
#include "alarm/watcher/start_guard.h"

#include "alarm/watcher/names.h"

namespace pendix {

std::string restartQuestion(const std::string& lastStart) {
    std::string text = "Hinweis:\n\nDas Programm läuft schon oder war vor dem Beenden abgestürzt? \n";
    // The line with the last start time appears only when a time is stored; an empty value leaves
    // just the question and the tip.
    if (!lastStart.empty()) {
        text += lastStart + "  letzte Laufzeit\n\n";
    }
    text += "\nTipp: ABBRECHEN. Das Programm nur einmal starten.\n\nWeiter?";
    return text;
}

StartDecision passStartGuards(common::SettingsStore& settings, platform::InstanceRegistry& instances,
                              platform::Dialogs& dialogs) {
    // The caption is kept in a local because the first check clears the stored value before the
    // second check may need it.
    const std::string title = settings.get(kAppProduktName, kSettingOrdner, "Fenstertitel");
    if (!title.empty() && instances.findWindow(title)) {
        instances.activateWindow(title);
        (void)settings.save(kAppProduktName, kSettingOrdner, "Fenstertitel", "");
        const long long attempts = settings.getInt(kAppProduktName, kSettingOrdner, "Startversuche", 0);
        // Consecutive silent ends are counted up to three. Stored counts 0, 1 and 2 end the start
        // and become 1, 2 and 3. A stored 3 is reset to "0", and that start goes on to the second
        // check.
        if (attempts < 3) {
            (void)settings.save(kAppProduktName, kSettingOrdner, "Startversuche", std::to_string(attempts + 1));
            return StartDecision::End;
        }
        (void)settings.save(kAppProduktName, kSettingOrdner, "Startversuche", "0");
    }

    // claim fails when another instance already holds the program's slot; only then is the user
    // asked.
    if (!instances.claim(kInstanceName)) {
        // The caption was just emptied above; the running window is still known by the one read.
        std::string stored = settings.get(kAppProduktName, kSettingOrdner, "Fenstertitel");
        if (stored.empty()) {
            stored = title;
        }
        // With no caption, or a window that cannot be brought forward, this falls through to the
        // usual start with a tray icon.
        if (!stored.empty() && instances.activateWindow(stored)) {
            platform::MessageBox box;
            box.title = std::string(kProduktName) + " - neu starten";
            box.text = restartQuestion(settings.get(kAppProduktName, kSettingOrdner, "Programm_gestartet"));
            box.buttons = platform::Buttons::OKCancel;
            box.icon = platform::Icon::Exclamation;
            // The second button, Cancel in an OK/Cancel box, is the default, so pressing Enter
            // ends this start.
            box.defaultButton = 2;
            if (dialogs.messageBox(box) == platform::Answer::Cancel) {
                return StartDecision::End;
            }
            return StartDecision::ShowWithoutTray;
        }
    }
    return StartDecision::ShowWithTray;
}

}  // namespace pendix
