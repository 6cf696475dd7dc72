#include "platform/qt/qt_sound_out.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>

#include "common/sound_clips.h"

namespace platform::qt {

QtSoundOut::QtSoundOut(QObject* parent) : QObject(parent) {}

QtSoundOut::~QtSoundOut() = default;

bool QtSoundOut::haveDevice() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool QtSoundOut::playing() const {
    return effect_ != nullptr && effect_->isPlaying();
}

QUrl QtSoundOut::clipUrl(common::SoundProgram program, const std::string& clip) {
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

void QtSoundOut::start(const QUrl& url) {
    if (url.isEmpty()) {
        return;
    }
    if (effect_ == nullptr) {
        effect_ = new QSoundEffect(this);
        connect(effect_, &QSoundEffect::statusChanged, this, &QtSoundOut::onStatusChanged);
    }
    effect_->stop();
    effect_->setSource(url);
    effect_->play();
}

void QtSoundOut::play(const common::SoundRequest& request) {
    if (request.kind == common::SoundRequest::Kind::None || !haveDevice()) {
        return;
    }
    current_ = request;
    if (request.kind == common::SoundRequest::Kind::File) {
        start(QUrl::fromLocalFile(QString::fromStdString(request.file.string())));
    } else {
        start(clipUrl(request.program, request.clip));
    }
}

void QtSoundOut::onStatusChanged() {
    // A wave file that cannot be played (no WAV, damaged): its built-in clip instead.
    if (effect_->status() == QSoundEffect::Error && current_.kind == common::SoundRequest::Kind::File) {
        current_.kind = common::SoundRequest::Kind::Clip;
        start(clipUrl(current_.program, current_.clip));
    }
}

void QtSoundOut::stop() {
    if (effect_ != nullptr) {
        effect_->stop();
    }
}

}  // namespace platform::qt
