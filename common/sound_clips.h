#pragma once
// The built-in sound clips of the three programs: short PCM wave sounds made in code (16-bit mono,
// 22050 Hz), addressed by name with case ignored. The calendar has "suchen", "speichern",
// "einblenden", "ausblenden", "beenden", "geburtstag", "hoch", "tief" and "wecken"; the alarm
// program "wecken" and "ausblenden"; the notepad "blubb", "standard", "speichern", "abgebrochen",
// "ausblenden" and "einblenden". "wecken" is the alarm melody: a chime tune of about eight seconds.
#include <string>
#include <string_view>
#include <vector>

namespace common {

enum class SoundProgram { Zudevav, Pendix, Skribora };

inline constexpr int kClipSampleRate = 22050;

// The clip names of a program, in the order listed above.
const std::vector<std::string>& clipNames(SoundProgram program);

// The WAV bytes of a program's built-in clip, or nullptr when the program has no clip of that name.
// The bytes are made once and stay valid for the life of the program.
const std::string* builtinClip(SoundProgram program, std::string_view name);

}  // namespace common
