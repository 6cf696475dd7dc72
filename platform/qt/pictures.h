#pragma once
// The program's pictures by name: "kalender.svg" is looked up among the pictures compiled into
// the program (resource folder ":/pictures/"), a full path is read from disk. SVG pictures are
// drawn at the size asked for, so they stay sharp.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <string>

namespace platform::qt {

// The resource or file path of a picture name; empty when there is no such picture.
QString picturePath(const std::string& name);
// The picture drawn at size (device-independent pixels); a null pixmap when missing.
QPixmap picturePixmap(const std::string& name, QSize size);
// The picture's own size in pixels (SVG: its view box), invalid when missing.
QSize pictureSize(const std::string& name);
QIcon pictureIcon(const std::string& name);

}  // namespace platform::qt
