#pragma once
// Whether the alarm melody the user chose ("Weckmusik") can be played as it is. The sound output
// is handed only a complete wave file with PCM samples: a file in another format, or a wave file
// that is damaged or cut off, could leave it waiting for sound data that never comes. Such a
// melody is replaced by the built-in "wecken", and the alarm window says so.
//   hahn.wav (RIFF/WAVE, PCM 16 bit, 44100 Hz, all data present) -> playable
//   hahn.mp3, a text file, a wave file cut off in its header or data -> not playable
#include <filesystem>
#include <optional>

#include "common/settings_store.h"

namespace platform {

// A RIFF/WAVE file with PCM samples of 8, 16 or 32 bits, 1 to 8 channels, 8000 to 192000 samples
// a second and all the sound data its header promises.
bool playableWave(const std::filesystem::path& file);

// The chosen melody when "Weckmusik" names an existing file that is not playable; nothing when
// the built-in melody is chosen, the file has gone (the built-in one plays anyway) or it plays.
std::optional<std::filesystem::path> unplayableMelody(const common::SettingsStore& settings);

}  // namespace platform
