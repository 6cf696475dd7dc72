// The real instance registry: a program's slot, and finding and activating a window by caption.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <filesystem>

#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_instance_registry.h"
#include "tests/gui/qt_test_app.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(QtInstanceRegistry, AProgramSlotIsHeldOnceAndAWindowIsFoundByItsExactCaption) {
    gui_test::ensureApplication();
    const std::string program = "zindor-test-" + std::to_string(QCoreApplication::applicationPid());
    platform::qt::QtInstanceRegistry first;
    platform::qt::QtInstanceRegistry second;
    EXPECT_FALSE(second.isRunning(program));
    EXPECT_TRUE(first.claim(program));
    EXPECT_TRUE(first.claim(program));  // claiming again keeps the slot
    EXPECT_FALSE(second.claim(program));
    EXPECT_TRUE(second.isRunning(program));

    const std::string caption = "AlmarekWECKER Test " + program;
    int activated = 0;
    first.publishWindow(caption, [&] { ++activated; });
    EXPECT_TRUE(second.findWindow(caption));
    EXPECT_FALSE(second.findWindow(caption + " "));
    EXPECT_TRUE(second.activateWindow(caption));
    EXPECT_TRUE(gui_test::waitFor([&] { return activated == 1; }, 3000));

    first.publishWindow("", {});  // withdrawn, as at a normal exit
    EXPECT_FALSE(second.findWindow(caption));
    EXPECT_FALSE(second.activateWindow(caption));
}

TEST(QtClipboard, TheClipboardPictureReplacesTheOldFileAsAWhole) {
    gui_test::ensureApplication();
    QImage bild(6, 3, QImage::Format_RGB32);
    bild.fill(QColor(0, 128, 0));
    QGuiApplication::clipboard()->setImage(bild);
    testing_support::TempDir dir;
    testing_support::writeBytes(dir / "zeuge", "alt");
    std::filesystem::create_hard_link(dir / "zeuge", dir / "zwischenablage.bmp");
    platform::qt::QtClipboard clipboard;
    ASSERT_TRUE(clipboard.savePicture(dir / "zwischenablage.bmp"));
    EXPECT_EQ(testing_support::readBytes(dir / "zeuge"), "alt");  // not written into
    EXPECT_EQ(QImage(QString::fromStdString((dir / "zwischenablage.bmp").string())).size(), QSize(6, 3));
}

}  // namespace
