#pragma once
// The sound output through Qt Multimedia. Built-in clips are written once as WAV files into a
// private temporary folder and played from there; a wave file chosen by the user is played from
// its place, and when it cannot be played the request's built-in clip plays instead. Without an
// audio output device nothing is played (a sound effect without a device would never finish).
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <map>
#include <memory>

#include "platform/sound_out.h"

class QSoundEffect;

namespace platform::qt {

class QtSoundOut final : public QObject, public SoundOut {
    Q_OBJECT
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
    QUrl clipUrl(common::SoundProgram program, const std::string& clip);
    void start(const QUrl& url);
    void onStatusChanged();

    std::unique_ptr<QTemporaryDir> clipsDir_;
    std::map<std::string, QUrl> clipUrls_;
    QSoundEffect* effect_ = nullptr;
    common::SoundRequest current_;
};

}  // namespace platform::qt
