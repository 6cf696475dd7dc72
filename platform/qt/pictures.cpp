/*
 * Resolves picture names to a Qt resource or an absolute file and turns them into pixmaps, sizes
 * or icons. picturePath is the shared lookup for all three. picturePixmap keeps a cache keyed by
 * path, requested size and screen pixel ratio. It draws SVG files onto a transparent image at
 * device resolution, and loads other formats and scales them to the requested size.
 */
#include "platform/qt/pictures.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace platform::qt {

QString picturePath(const std::string& name) {
    if (name.empty()) {
        return {};
    }
    const QString n = QString::fromStdString(name);
    // Absolute paths and explicit resource paths are taken as they are; any other name is looked
    // for only under :/pictures/, never relative to the working folder.
    if (n.startsWith('/') || n.startsWith(QStringLiteral(":/"))) {
        return QFileInfo::exists(n) ? n : QString();
    }
    const QString resource = QStringLiteral(":/pictures/") + n;
    return QFileInfo::exists(resource) ? resource : QString();
}

QPixmap picturePixmap(const std::string& name, QSize size) {
    // The cache is never emptied, and a pixmap whose load failed is stored like any other.
    static QHash<QString, QPixmap> cache;
    const QString path = picturePath(name);
    if (path.isEmpty()) {
        return {};
    }
    const qreal ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    // The same picture at another size or on a screen with another pixel ratio gets its own key
    // and is drawn anew.
    const QString key = path + QStringLiteral("@%1x%2x%3").arg(size.width()).arg(size.height()).arg(ratio);
    if (auto it = cache.constFind(key); it != cache.constEnd()) {
        return *it;
    }
    QPixmap pixmap;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        // An invalid size falls back to the SVG's default size. The image is drawn at size times
        // ratio pixels and tagged with the ratio, so it covers size device-independent pixels at
        // full screen sharpness.
        if (!size.isValid()) {
            size = renderer.defaultSize();
        }
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(ratio);
    } else {
        pixmap.load(path);
        // Bitmaps are stretched to the exact size, ignoring their aspect ratio, and are not scaled
        // for the pixel ratio.
        if (!pixmap.isNull() && size.isValid() && pixmap.size() != size) {
            pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    cache.insert(key, pixmap);
    return pixmap;
}

QSize pictureSize(const std::string& name) {
    const QString path = picturePath(name);
    if (path.isEmpty()) {
        return {};
    }
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        return QSvgRenderer(path).defaultSize();
    }
    return QImageReader(path).size();
}

QIcon pictureIcon(const std::string& name) {
    const QString path = picturePath(name);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

}  // namespace platform::qt
