// The real instance registry: a program's slot, and finding and activating a window by caption;
// its lock files and sockets in the user's own runtime folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_instance_registry.h"
#include "platform/runtime_folder.h"
#include "tests/gui/qt_test_app.h"
#include "tests/support/temp_dir.h"

namespace {

// The program name includes the process id, so runs of the test at the same time use separate
// slots.
TEST(QtInstanceRegistry, AProgramSlotIsHeldOnceAndAWindowIsFoundByItsExactCaption) {
    gui_test::ensureApplication();
    const std::string program = "zindor-test-" + std::to_string(QCoreApplication::applicationPid());
    platform::qt::QtInstanceRegistry first;
    platform::qt::QtInstanceRegistry second;
    EXPECT_FALSE(second.isRunning(program));
    EXPECT_TRUE(first.claim(program));
    EXPECT_TRUE(first.claim(program));  // claiming again keeps the slot
    // The slot held by first is refused to second, while second still sees that the program is
    // running.
    EXPECT_FALSE(second.claim(program));
    EXPECT_TRUE(second.isRunning(program));

    const std::string caption = "AlmarekWECKER Test " + program;
    int activated = 0;
    // Publishing the caption with a callback lets another registry find the window and trigger the
    // callback by caption.
    first.publishWindow(caption, [&] { ++activated; });
    EXPECT_TRUE(second.findWindow(caption));
    // Matching is exact, so a caption with one extra blank is not found.
    EXPECT_FALSE(second.findWindow(caption + " "));
    EXPECT_TRUE(second.activateWindow(caption));
    // The activation reaches first through the event loop, so the test waits up to 3000 ms for the
    // callback.
    EXPECT_TRUE(gui_test::waitFor([&] { return activated == 1; }, 3000));

    // An empty caption withdraws the window, and both finding and activating fail afterwards.
    first.publishWindow("", {});  // withdrawn, as at a normal exit
    EXPECT_FALSE(second.findWindow(caption));
    EXPECT_FALSE(second.activateWindow(caption));
}

TEST(QtClipboard, TheClipboardPictureReplacesTheOldFileAsAWhole) {
    gui_test::ensureApplication();
    // A 6×3 picture, so its size can be checked after saving.
    QImage bild(6, 3, QImage::Format_RGB32);
    bild.fill(QColor(0, 128, 0));
    QGuiApplication::clipboard()->setImage(bild);
    testing_support::TempDir dir;
    testing_support::writeBytes(dir / "zeuge", "alt");
    // Both names point to the same file. If savePicture wrote into the old file instead of
    // replacing it, "zeuge" would change.
    std::filesystem::create_hard_link(dir / "zeuge", dir / "zwischenablage.bmp");
    platform::qt::QtClipboard clipboard;
    ASSERT_TRUE(clipboard.savePicture(dir / "zwischenablage.bmp"));
    EXPECT_EQ(testing_support::readBytes(dir / "zeuge"), "alt");  // not written into
    EXPECT_EQ(QImage(QString::fromStdString((dir / "zwischenablage.bmp").string())).size(), QSize(6, 3));
}

// Sets XDG_RUNTIME_DIR for one test and puts the old value back.
class RuntimeDir {
  public:
    // Remembers the old value so the destructor can restore it; a null value unsets the variable
    // for the test.
    explicit RuntimeDir(const char* value) {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) {
            old_ = old;
        }
        if (value != nullptr) {
            ::setenv("XDG_RUNTIME_DIR", value, 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }
    ~RuntimeDir() {
        if (old_) {
            ::setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }

  private:
    // Empty when the variable was not set before, so the destructor unsets it again.
    std::optional<std::string> old_;
};

TEST(QtInstanceRegistry, SocketsAndLocksLieInTheUsersOwnFolder) {
    gui_test::ensureApplication();
    namespace fs = std::filesystem;
    testing_support::TempDir dir;
    fs::create_directories(dir / "run");
    // "run" is open to its owner only, while "offen" is open to every user.
    fs::permissions(dir / "run", fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directories(dir / "offen");
    fs::permissions(dir / "offen", fs::perms::all, fs::perm_options::replace);
    const std::string program = "zindor-ort-" + std::to_string(QCoreApplication::applicationPid());
    const std::string caption = "AlmarekWECKER Ort " + program;
    // The session's private folder; a folder open to every user is not used.
    for (const fs::path& runtime : {dir / "run", dir / "offen"}) {
        RuntimeDir set(runtime.c_str());
        const fs::path folder = platform::userRuntimeFolder();
        ASSERT_TRUE(platform::privateFolder(folder)) << folder;
        // The folder equals the given runtime only for the private one. For the open one another
        // folder is chosen, which must still be private.
        EXPECT_EQ(folder == runtime, runtime == dir / "run");
        platform::qt::QtInstanceRegistry registry;
        ASSERT_TRUE(registry.claim(program));
        registry.publishWindow(caption, [] {});
        // The socket's path comes from the caption and must lie directly in the chosen folder.
        const fs::path socket = platform::qt::QtInstanceRegistry::socketName(caption).toStdString();
        EXPECT_EQ(socket.parent_path(), folder);
        EXPECT_TRUE(fs::is_socket(socket)) << socket;
        platform::qt::QtInstanceRegistry other;
        EXPECT_TRUE(other.findWindow(caption));
        EXPECT_TRUE(other.isRunning(program));
        bool lockThere = false;
        // Only the end of the lock file's name is fixed, so the folder is searched for a name
        // ending in the program plus ".lock".
        for (const auto& entry : fs::directory_iterator(folder)) {
            lockThere = lockThere || entry.path().filename().string().ends_with(program + ".lock");
        }
        EXPECT_TRUE(lockThere);
        // The window is withdrawn before the next loop step, so the second folder starts without
        // it.
        registry.publishWindow("", {});
    }
}

}  // namespace

TEST(QtDialogs, FilterPatternsBecomeQtNameFiltersWithBlanksInANameMatchedAsAnyCharacter) {
    const QStringList f = platform::qt::qtNameFilters(
        "Textdateien (*.txt)|*.txt|Importieren|*undo*.txt;*zindor.txt|Letzte|zindor2025-05-01 Do  08.00 Uhr.txt|");
    ASSERT_EQ(f.size(), 3);
    EXPECT_EQ(f[0].toStdString(), "Textdateien (*.txt) (*.txt)");
    EXPECT_EQ(f[1].toStdString(), "Importieren (*undo*.txt *zindor.txt)");
    EXPECT_EQ(f[2].toStdString(), "Letzte (zindor2025-05-01?Do??08.00?Uhr.txt)");
}

// Indices start at 1 and 0 means not found. A filter is found by its full text or by its caption
// alone, so f[1] and its caption both give 2.
TEST(QtDialogs, TheChosenFilterIsFoundByItsFullTextOrItsCaptionAlone) {
    const QStringList f = platform::qt::qtNameFilters(
        "Web-Seite      (*.htm;*.html;*.asp)|*.htm;*html;*.asp|Textdateien (*.txt)|*.txt|Textdatei mit Trennzeichen "
        "(*.txt)|*.txt|");
    EXPECT_EQ(platform::qt::filterIndexOf(f, f[1]), 2);
    EXPECT_EQ(platform::qt::filterIndexOf(f, "Textdateien (*.txt)"), 2);
    EXPECT_EQ(platform::qt::filterIndexOf(f, "Textdatei mit Trennzeichen (*.txt)"), 3);
    // A caption with many blanks is still found by its exact caption.
    EXPECT_EQ(platform::qt::filterIndexOf(f, "Web-Seite      (*.htm;*.html;*.asp)"), 1);
    EXPECT_EQ(platform::qt::filterIndexOf(f, "Sonstiges"), 0);
}

// inputBox blocks in its own loop, so a timer checks every 20 ms for the visible input dialog and
// works it from inside.
TEST(QtDialogs, TheInputBoxSaysAbbrechenShowsItsWholeTitleAndGivesTheTypedText) {
    gui_test::ensureApplication();
    platform::qt::QtDialogs dialogs("Almarek");
    const std::string titel = "Almarek - Internet-Optionen";
    QStringList knoepfe;
    int breite = 0;
    int titelbreite = 0;
    QTimer pruefen;
    pruefen.setInterval(20);
    QObject::connect(&pruefen, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        // The timer is stopped first, so the dialog is handled only once.
        pruefen.stop();
        for (const QPushButton* b : box->findChildren<QPushButton*>()) {
            knoepfe << b->text();
        }
        breite = box->width();
        titelbreite = box->fontMetrics().horizontalAdvance(box->windowTitle());
        // Setting the text and then accepting acts like typing and pressing OK; inputBox must
        // return this text.
        box->findChild<QLineEdit*>()->setText(QStringLiteral("http://127.0.0.1/seite.htm"));
        box->accept();
    });
    pruefen.start();
    const auto antwort = dialogs.inputBox("Startseite (Adresse oder Datei):", titel, "alt");
    ASSERT_TRUE(antwort.has_value());
    EXPECT_EQ(*antwort, "http://127.0.0.1/seite.htm");
    EXPECT_TRUE(knoepfe.contains(QStringLiteral("Abbrechen"))) << knoepfe.join(',').toStdString();
    EXPECT_FALSE(knoepfe.contains(QStringLiteral("Cancel")));
    // The dialog must be at least 400 pixels wide and wider than its title's text, so the whole
    // title shows.
    EXPECT_GE(breite, 400);
    EXPECT_GT(breite, titelbreite);
}
