/*
 * Tests how PlayClip turns a program and a requested sound into what is actually played, reading
 * its switches and melody file from a settings store in a temporary folder. The fixture's play()
 * gives each call its own FakeSoundOut and returns the names it recorded, so an empty list means
 * nothing was played. The tests cover the calendar's mapping of numbers and names to clips, the
 * separate sound switch of each program, and a melody file that stands in for "wecken".
 */
#include "common/sound_choice.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_sound_out.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wave.h"

namespace {

using common::SoundProgram;
using common::SoundRequest;
using testing_support::TempDir;

class SoundChoice : public ::testing::Test {
  protected:
    // A new fake for each call keeps the names from earlier calls out of the result.
    std::vector<std::string> play(SoundProgram program, std::string_view sound) {
        platform::FakeSoundOut out;
        platform::PlayClip(out, settings_, program, sound);
        return out.names();
    }

    TempDir dir_;
    common::SettingsStore settings_{dir_ / "settings"};
};

using Names = std::vector<std::string>;

TEST_F(SoundChoice, CalendarMapsNumbersAndNamesAndPlaysTiefForTheRest) {
    // In these cases digits such as 1, 3 and 9 pick a clip, names match regardless of case
    // ("Speichern"), and unknown names or numbers such as 12 and 0 fall back to "tief".
    const struct {
        const char* asked;
        const char* clip;
    } cases[] = {{"1", "suchen"},
                 {"9", "wecken"},
                 {"3", "einblenden"},
                 {"Speichern", "speichern"},
                 {"geburtstage", "geburtstag"},
                 {"blubb", "tief"},
                 {"12", "tief"},
                 {"0", "tief"}};
    for (const auto& c : cases) {
        EXPECT_EQ(play(SoundProgram::Zudevav, c.asked), Names{c.clip}) << c.asked;
    }
    // The hint text for clip number 6.
    EXPECT_EQ(common::calendarClipHint(6), "Musik-Ton Geburtstag");
}

TEST_F(SoundChoice, EachProgramHasItsOwnSwitch) {
    // "2" in section Optionen silences Zudevav but not Pendix. Pendix reads its own switch in
    // section Zindor, where "0" silences it.
    ASSERT_TRUE(settings_.save("Almarek", "Optionen", "Schaltertöne", "2"));
    EXPECT_EQ(play(SoundProgram::Zudevav, "suchen"), Names{});
    EXPECT_EQ(play(SoundProgram::Pendix, "wecken"), Names{"wecken"});
    ASSERT_TRUE(settings_.save("Almarek", "Zindor", "Schaltertöne", "0"));
    EXPECT_EQ(play(SoundProgram::Pendix, "wecken"), Names{});
    EXPECT_EQ(play(SoundProgram::Skribora, "blubb"), Names{"blubb"});  // the notepad has no switch
}

TEST_F(SoundChoice, AlarmMelodyFileReplacesWeckenInBothPrograms) {
    testing_support::writeBytes(dir_ / "hahn.wav", testing_support::shortWave());
    // The melody file exists, and its full path is stored.
    ASSERT_TRUE(settings_.save("Almarek", "Optionen", "Weckmusik", (dir_ / "hahn.wav").string()));
    const Names file{(dir_ / "hahn.wav").string()};
    EXPECT_EQ(play(SoundProgram::Zudevav, "9"), file);
    EXPECT_EQ(play(SoundProgram::Pendix, "wecken"), file);
    // Only "wecken" is replaced, including Zudevav's "9", which maps to it. Other clips of the
    // same program play as before.
    EXPECT_EQ(play(SoundProgram::Pendix, "ausblenden"), Names{"ausblenden"});
    EXPECT_EQ(play(SoundProgram::Skribora, "wecken"), Names{"wecken"});  // the notepad ignores the setting
}

TEST_F(SoundChoice, MissingOrWildcardMelodyFallsBackToTheBuiltInAlarm) {
    // Three settings that name no usable file: a path that does not exist, a wildcard pattern, and
    // a bare name without a folder. chooseSound returns the request instead of playing it, so its
    // kind and clip show the fallback.
    const std::string melodies[] = {(dir_ / "weg.wav").string(), (dir_ / "*.wav").string(), "hahn.wav"};
    for (const std::string& melody : melodies) {
        ASSERT_TRUE(settings_.save("Almarek", "Optionen", "Weckmusik", melody));
        const auto request = common::chooseSound(SoundProgram::Pendix, "wecken", settings_);
        EXPECT_EQ(request.kind, SoundRequest::Kind::Clip) << melody;
        EXPECT_EQ(request.clip, "wecken");
    }
}

}  // namespace
