#pragma once
// The sound output of the programs: plays a built-in clip or a wave file asynchronously (a new
// sound replaces the one playing) and stops. Without a sound device it stays silent; it never
// reports an error and never blocks.
#include <string_view>

#include "common/settings_store.h"
#include "common/sound_choice.h"
#include "platform/melody_check.h"

namespace platform {

class SoundOut {
  public:
    virtual ~SoundOut() = default;
    // Starts the sound and returns at once. Kind::None stops nothing and plays nothing.
    virtual void play(const common::SoundRequest& request) = 0;
    // Stops any sound being played.
    virtual void stop() = 0;
};

// PlayClip: the program's switches and the alarm melody setting choose what is played; a melody
// file that cannot be played as it is gives way to the built-in clip (platform/melody_check.h).
inline void PlayClip(SoundOut& out, const common::SettingsStore& settings, common::SoundProgram program,
                     std::string_view sound) {
    auto request = common::chooseSound(program, sound, settings);
    if (request.kind == common::SoundRequest::Kind::File && !playableWave(request.file)) {
        request.kind = common::SoundRequest::Kind::Clip;
        request.file.clear();
    }
    if (request.kind != common::SoundRequest::Kind::None) {
        out.play(request);
    }
}

// StopSound.
inline void StopSound(SoundOut& out) {
    out.stop();
}

}  // namespace platform
