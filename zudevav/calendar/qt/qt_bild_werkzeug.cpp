#include "zudevav/calendar/qt/qt_bild_werkzeug.h"

#include <QImage>
#include <QString>

namespace zudevav {

namespace {

QString Pfad(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// Bitmaps are written with 24 bits a pixel, as picture boxes save them.
bool BitmapSpeichern(const QImage& bild, const std::filesystem::path& ziel) {
    return bild.convertToFormat(QImage::Format_RGB888).save(Pfad(ziel), "BMP");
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
