#pragma once
// The sound output through Qt Multimedia, on a thread of its own: play and stop hand the request
// over and return at once, so no sound can hold up the window's event loop (the clock, the
// reminders, the end of the session), whatever the sound system does. Built-in clips are written
// once as WAV files into a private temporary folder and played from there; a wave file chosen by
// the user is played from its place only when it is complete and playable (platform/melody_check.h),
// else the request's built-in clip plays instead. Without an audio output device nothing is
// played (a sound effect without a device would never finish).
#include <QObject>
#include <atomic>
#include <memory>

#include "platform/sound_out.h"

class QThread;

namespace platform::qt {

class SoundPlayer;

class QtSoundOut final : public QObject, public SoundOut {
  public:
    explicit QtSoundOut(QObject* parent = nullptr);
    ~QtSoundOut() override;

    void play(const common::SoundRequest& request) override;
    void stop() override;

    // Whether the desktop has an audio output device right now.
    static bool haveDevice();
    // Whether a sound is being played (for tests and the smoke test).
    bool playing() const;

  private:
    std::unique_ptr<QThread> thread_;
    SoundPlayer* player_ = nullptr;  // lives on thread_
    std::shared_ptr<std::atomic<bool>> playing_;
};

}  // namespace platform::qt
