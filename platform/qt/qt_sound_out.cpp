#include "platform/qt/qt_sound_out.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <map>

#include "common/sound_clips.h"
#include "platform/melody_check.h"

namespace platform::qt {

namespace {
// How long the end of the program waits for the sound thread before leaving it behind.
constexpr unsigned long kStopWaitMs = 2000;
}  // namespace

// Lives on the sound thread: owns the sound effect and the built-in clips' files.
class SoundPlayer final : public QObject {
  public:
    explicit SoundPlayer(std::shared_ptr<std::atomic<bool>> playing) : playing_(std::move(playing)) {}

    void play(common::SoundRequest request) {
        if (request.kind == common::SoundRequest::Kind::None || !QtSoundOut::haveDevice()) {
            return;
        }
        if (request.kind == common::SoundRequest::Kind::File && !playableWave(request.file)) {
            request.kind = common::SoundRequest::Kind::Clip;
        }
        current_ = request;
        if (request.kind == common::SoundRequest::Kind::File) {
            start(QUrl::fromLocalFile(QString::fromStdString(request.file.string())));
        } else {
            start(clipUrl(request.program, request.clip));
        }
    }

    void stop() {
        if (effect_ != nullptr) {
            effect_->stop();
        }
    }

  private:
    QUrl clipUrl(common::SoundProgram program, const std::string& clip) {
        const std::string* wav = common::builtinClip(program, clip);
        if (wav == nullptr) {
            return {};
        }
        if (const auto it = clipUrls_.find(clip); it != clipUrls_.end()) {
            return it->second;
        }
        if (!clipsDir_) {
            clipsDir_ = std::make_unique<QTemporaryDir>();
        }
        if (!clipsDir_->isValid()) {
            return {};
        }
        const QString path = clipsDir_->filePath(QString::fromStdString(clip) + ".wav");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(wav->data(), static_cast<qint64>(wav->size())) != static_cast<qint64>(wav->size())) {
            return {};
        }
        file.close();
        const QUrl url = QUrl::fromLocalFile(path);
        clipUrls_.emplace(clip, url);
        return url;
    }

    // Every sound gets a sound effect of its own (the decoded clip stays in Qt's sample cache): an
    // effect used again after a long silence may stay silent or play late, and one that once
    // failed stays silent for good.
    void start(const QUrl& url) {
        if (url.isEmpty()) {
            return;
        }
        dropEffect();
        effect_ = new QSoundEffect(this);
        connect(effect_, &QSoundEffect::statusChanged, this, &SoundPlayer::onStatusChanged);
        connect(effect_, &QSoundEffect::playingChanged, this,
                [this] { *playing_ = effect_ != nullptr && effect_->isPlaying(); });
        effect_->setSource(url);
        effect_->play();
    }

    void dropEffect() {
        if (effect_ == nullptr) {
            return;
        }
        effect_->disconnect(this);
        effect_->stop();
        effect_->deleteLater();
        effect_ = nullptr;
        *playing_ = false;
    }

    // A wave file the sound system still refuses: its built-in clip instead.
    void onStatusChanged() {
        if (effect_->status() == QSoundEffect::Error && current_.kind == common::SoundRequest::Kind::File) {
            current_.kind = common::SoundRequest::Kind::Clip;
            start(clipUrl(current_.program, current_.clip));
        }
    }

    std::shared_ptr<std::atomic<bool>> playing_;
    std::unique_ptr<QTemporaryDir> clipsDir_;
    std::map<std::string, QUrl> clipUrls_;
    QSoundEffect* effect_ = nullptr;
    common::SoundRequest current_;
};

QtSoundOut::QtSoundOut(QObject* parent)
    : QObject(parent), thread_(std::make_unique<QThread>()), playing_(std::make_shared<std::atomic<bool>>(false)) {
    thread_->setObjectName(QStringLiteral("Klang"));
    player_ = new SoundPlayer(playing_);
    player_->moveToThread(thread_.get());
    connect(thread_.get(), &QThread::finished, player_, &QObject::deleteLater);
    thread_->start();
}

QtSoundOut::~QtSoundOut() {
    thread_->quit();
    if (!thread_->wait(kStopWaitMs)) {
        // The sound system does not return: the thread is left to the end of the process rather
        // than holding up the end of the program.
        (void)thread_.release();
    }
}

bool QtSoundOut::haveDevice() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool QtSoundOut::playing() const {
    return *playing_;
}

void QtSoundOut::play(const common::SoundRequest& request) {
    SoundPlayer* player = player_;
    QMetaObject::invokeMethod(
        player, [player, request] { player->play(request); }, Qt::QueuedConnection);
}

void QtSoundOut::stop() {
    SoundPlayer* player = player_;
    QMetaObject::invokeMethod(
        player, [player] { player->stop(); }, Qt::QueuedConnection);
}

}  // namespace platform::qt
