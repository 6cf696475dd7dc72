/*
 * Tests the alarm-melody chooser. Each test gets a fresh temporary folder, a settings store inside
 * it, a scripted dialog fake and a fake sound output, and calls ChooseAlarmMusic through choose().
 * Answers for the dialogs are queued with answer() and answerFile() before the call. The fakes
 * record every dialog shown and every sound played, so the tests check the prompts, the stored
 * Weckmusik setting and the sample that was played.
 */
#include "platform/alarm_music.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_sound_out.h"
#include "platform/fake/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wave.h"

namespace {

using common::SoundProgram;
using platform::Answer;

class ChooseAlarmMusic : public ::testing::Test {
  protected:
    // Every call passes the same dialogs, settings and sound fakes, so later calls in one test see
    // the setting stored and the dialogs recorded by earlier ones.
    void choose(SoundProgram program) { platform::ChooseAlarmMusic(program, dialogs_, settings_, &sound_); }

    testing_support::TempDir dir_;
    // Declared after dir_, so it is constructed once the temporary folder exists, because members
    // initialize in declaration order.
    common::SettingsStore settings_{dir_ / "settings"};
    platform::fake::ScriptedDialogs dialogs_;
    platform::FakeSoundOut sound_;
};

// No answer is scripted, so each question ends on its preselected button. The two programs differ
// only in the title and in the ellipsis at the end of the text.
TEST_F(ChooseAlarmMusic, AsksAsEachProgramDoes) {
    choose(SoundProgram::Zudevav);
    choose(SoundProgram::Pendix);
    ASSERT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_EQ(dialogs_.shown[0].title, "Almarek - Zindormusik");
    EXPECT_EQ(dialogs_.shown[0].text, "Ja = Standard-Datei wählen?\n\nNein = Datei auswählen...\n");
    EXPECT_EQ(dialogs_.shown[1].title, "AlmarekWECKER - Zindormusik");
    EXPECT_EQ(dialogs_.shown[1].text, "Ja = Standard-Datei wählen?\n\nNein = Datei auswählen\n");
    EXPECT_EQ(dialogs_.shown[1].buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(dialogs_.shown[1].defaultButton, 3);
    EXPECT_TRUE(sound_.played.empty());  // Cancel, the preselected answer, changes nothing
}

TEST_F(ChooseAlarmMusic, ChosenFileBecomesTheMelodyAndPlaysAsSample) {
    const auto melody = dir_ / "hahn.wav";
    testing_support::writeBytes(melody, testing_support::shortWave());
    // No moves on from the question to the file dialog, which returns the scripted melody path.
    dialogs_.answer(Answer::No);
    dialogs_.answerFile(melody.string());
    choose(SoundProgram::Pendix);
    EXPECT_EQ(settings_.get("Almarek", "Optionen", "Weckmusik"), melody.string());
    EXPECT_EQ(sound_.names(), std::vector<std::string>{melody.string()});
    const auto& fileDialog = dialogs_.shown.back();
    EXPECT_EQ(fileDialog.kind, "OpenFile");
    EXPECT_EQ(fileDialog.title, "Eine Musikdatei auswählen");
    EXPECT_EQ(fileDialog.text, "Musik (*.wav)|*.wav|Alle Dateien (*.*)|*.*|");

    // The next choice starts at the stored file; Yes returns to the built-in melody.
    dialogs_.answer(Answer::No);
    // The file dialog returns no file this time, so the stored melody stays as it was.
    dialogs_.answerFile(std::nullopt);
    choose(SoundProgram::Zudevav);
    // The file dialog is preset with only the file name of the stored path.
    EXPECT_EQ(dialogs_.shown.back().preset, "hahn.wav");
    EXPECT_EQ(settings_.get("Almarek", "Optionen", "Weckmusik"), melody.string());
    dialogs_.answer(Answer::Yes);
    choose(SoundProgram::Zudevav);
    // Yes clears the setting to an empty string, and the sample then played is the built-in clip
    // "wecken".
    EXPECT_EQ(settings_.get("Almarek", "Optionen", "Weckmusik"), "");
    EXPECT_EQ(sound_.names().back(), "wecken");
}

}  // namespace
