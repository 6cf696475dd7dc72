#include "zudevav/calendar/qt/qt_bild_werkzeug.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <string_view>

#include "common/atomic_file.h"

namespace zudevav {

namespace {

QString Pfad(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// Bitmaps are written with 24 bits a pixel, as picture boxes save them, and replace the old file
// as a whole (temporary file and rename), so half a picture is never found under the name.
bool BitmapSpeichern(const QImage& bild, const std::filesystem::path& ziel) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.convertToFormat(QImage::Format_RGB888).save(&puffer, "BMP")) {
        return false;
    }
    return common::writeFileAtomic(ziel, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        .ok();
}

}  // namespace

bool QtBildWerkzeug::gestrecktSpeichern(const std::filesystem::path& quelle, int breite, int hoehe,
                                        const std::filesystem::path& ziel) {
    const QImage bild(Pfad(quelle));
    if (bild.isNull() || breite <= 0 || hoehe <= 0) {
        return false;
    }
    return BitmapSpeichern(bild.scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), ziel);
}

bool QtBildWerkzeug::alsBitmapSpeichern(const std::filesystem::path& quelle, const std::filesystem::path& ziel) {
    const QImage bild(Pfad(quelle));
    return !bild.isNull() && BitmapSpeichern(bild, ziel);
}

}  // namespace zudevav
