/*
 * Implements the clipboard, program-starting and special-folder services on top of Qt. QtClipboard
 * works on the application's clipboard. QtShell starts programs by argument list, opens files and
 * addresses through the desktop's URL handler, and runs a program to collect its output. It also
 * asks a freedesktop file manager over dbus-send to select items or show properties, falling back
 * to opening the folder. QtSpecialFolders maps each folder kind onto a QStandardPaths location and
 * creates it on request.
 */
#include "platform/qt/qt_desktop.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <string_view>
#include <system_error>

#include "common/atomic_file.h"

namespace platform::qt {

namespace {
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
QString qp(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}
}  // namespace

std::string QtClipboard::text() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(qs(text));
}

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

bool QtClipboard::savePicture(const std::filesystem::path& file) {
    // Encoded in memory, then written like every other file: the old file or the whole picture.
    const QImage image = QGuiApplication::clipboard()->image();
    // The BMP bytes gather in this array through the buffer; nothing reaches the disk unless the
    // clipboard holds an image and encoding succeeds.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "BMP")) {
        return false;
    }
    return common::writeFileAtomic(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        .ok();
}

// ShowMode is ignored. startDetached returns as soon as the program has started or failed to
// start, without waiting for it to end; an empty workingDir leaves the child in the current
// folder.
bool QtShell::start(const std::filesystem::path& program, const std::vector<std::string>& arguments, ShowMode,
                    const std::filesystem::path& workingDir) {
    QStringList args;
    for (const auto& a : arguments) {
        args << qs(a);
    }
    return QProcess::startDetached(qp(program), args, qp(workingDir));
}

bool QtShell::open(const std::string& pathOrUrl) {
    const QString s = qs(pathOrUrl);
    // Anything containing :// or starting with mailto: is taken as an address; everything else
    // becomes a local file URL.
    const QUrl url =
        s.contains(QStringLiteral("://")) || s.startsWith(QStringLiteral("mailto:")) ? QUrl(s) : QUrl::fromLocalFile(s);
    return QDesktopServices::openUrl(url);
}

namespace {

// A call of the freedesktop file manager interface with one file address; false when no file
// manager answers it.
bool fileManagerCall(const QString& method, const std::filesystem::path& path) {
    // QProcess::execute blocks until dbus-send ends. Exit code 0 means the file manager replied; a
    // refused call, no such service, the 5-second timeout or a dbus-send that cannot start all
    // give non-zero. The trailing empty string is the interface's startup-id argument.
    const QString uri = QUrl::fromLocalFile(qp(path)).toString();
    return QProcess::execute(
               QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--reply-timeout=5000"),
                QStringLiteral("--dest=org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
                QStringLiteral("org.freedesktop.FileManager1.") + method, QStringLiteral("array:string:") + uri,
                QStringLiteral("string:")}) == 0;
}

}  // namespace

// The focus flag is ignored. This may block up to the dbus reply timeout before the fallback runs.
bool QtShell::showInFileManager(const std::filesystem::path& path, bool) {
    // The freedesktop file manager interface selects the file; without it the folder opens.
    if (fileManagerCall(QStringLiteral("ShowItems"), path)) {
        return true;
    }
    std::error_code ec;
    // With the error code, a missing or unreadable path counts as "not a folder", so its parent
    // folder is opened instead.
    const auto folder = std::filesystem::is_directory(path, ec) ? path : path.parent_path();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qp(folder)));
}

bool QtShell::showProperties(const std::filesystem::path& path) {
    if (fileManagerCall(QStringLiteral("ShowItemProperties"), path)) {
        return true;
    }
    // Without a file manager answering the properties call, the item is at least shown in its
    // folder.
    return showInFileManager(path, true);
}

std::filesystem::path QtShell::findProgram(const std::string& name) {
    // findExecutable searches PATH; an unknown program gives an empty QString and so an empty
    // path.
    return std::filesystem::path(QStandardPaths::findExecutable(qs(name)).toStdString());
}

std::optional<std::string> QtShell::output(const std::filesystem::path& program,
                                           const std::vector<std::string>& arguments) {
    QStringList args;
    for (const auto& a : arguments) {
        args << qs(a);
    }
    QProcess p;
    p.setProgram(qp(program));
    p.setArguments(args);
    // Input comes from the null device, so a program that reads input sees end-of-file at once
    // instead of waiting for it.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    // At most five seconds; a program that fails to start, takes longer or crashes gives nothing.
    // A non-zero exit code still returns the captured output.
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit) {
        return std::nullopt;
    }
    return p.readAllStandardOutput().toStdString();
}

bool QtShell::openInTextEditor(const std::filesystem::path& file) {
    // The user's editor ($VISUAL, else $EDITOR), split into program and arguments and started with
    // the file as one more argument: no shell ever reads the path.
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        // splitCommand honours quotes: VISUAL="vi -R" gives program vi with arguments -R and the
        // file. An unset or empty variable, or a program that fails to start, moves on to the next
        // one; last comes the desktop's handler for the file.
        QStringList parts = QProcess::splitCommand(qEnvironmentVariable(variable));
        if (!parts.isEmpty()) {
            const QString program = parts.takeFirst();
            parts << qp(file);
            if (QProcess::startDetached(program, parts)) {
                return true;
            }
        }
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qp(file)));
}

std::filesystem::path QtSpecialFolders::path(SpecialFolder folder, bool create) {
    QString p;
    switch (folder) {
        case SpecialFolder::Desktop:
            p = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
            break;
        case SpecialFolder::Programs:
        // Programs and start menu share the applications folder.
        case SpecialFolder::StartMenu:
            p = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
            break;
        case SpecialFolder::Startup:
            // The XDG autostart folder under the configuration location, e.g. ~/.config/autostart.
            p = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
            break;
        case SpecialFolder::Favorites:
            // Favorites has no standard location, so it lives in a folder of the program's own
            // under the generic data location.
            p = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                QStringLiteral("/zindor/Favoriten");
            break;
        case SpecialFolder::MyDocuments:
            p = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            break;
        case SpecialFolder::Temp:
            p = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
            break;
    }
    // Only the folders taken directly from QStandardPaths can be empty here, since the appended
    // ones always carry their suffix. An empty result stays an empty path rather than a relative
    // one.
    if (p.isEmpty()) {
        return {};
    }
    if (create) {
        // mkpath creates missing parents too; the path is returned whether or not creation
        // succeeded.
        QDir().mkpath(p);
    }
    return std::filesystem::path(p.toStdString());
}

}  // namespace platform::qt
