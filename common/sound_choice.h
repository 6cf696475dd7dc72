#pragma once
// What PlayClip plays in each program: the sound switches, the calendar's clip numbers and the
// alarm melody setting decide, before anything reaches the sound output.
//
//   calendar, "Schaltertöne" ("Almarek"/"Optionen") not 1  -> nothing
//   calendar, 3 or "einblenden"                             -> clip "einblenden"
//   calendar, "blubb" or 12                                 -> clip "tief"
//   "wecken" with "Weckmusik" = "/home/anna/hahn.wav"       -> that file (built-in "wecken" if it fails)
//   alarm program, "Schaltertöne" ("Almarek"/"Zindor") 0    -> nothing
//   notepad                                                 -> its clip, no switch
#include <filesystem>
#include <string>
#include <string_view>

#include "common/settings_store.h"
#include "common/sound_clips.h"

namespace common {

struct SoundRequest {
    enum class Kind { None, Clip, File };
    Kind kind = Kind::None;
    SoundProgram program = SoundProgram::Zudevav;
    std::string clip;            // Clip: the built-in clip's name; File: the clip played when the file cannot be
    std::filesystem::path file;  // File: the wave file to play
    bool operator==(const SoundRequest&) const = default;
};

// The calendar's clip of a number (1 "suchen" .. 9 "wecken") or name ("geburtstage" is
// "geburtstag"); anything else is "tief".
std::string calendarClipName(std::string_view numberOrName);

// The hint of the music window for the calendar's clip number (1..9): "Musik-Ton Suchen" ..
// "Musik-Ton Wecken"; empty for other numbers.
std::string calendarClipHint(int number);

// What the program plays for the sound it is asked for, by the switches and "Weckmusik".
SoundRequest chooseSound(SoundProgram program, std::string_view sound, const SettingsStore& settings);

}  // namespace common
