// The real instance registry: a program's slot, and finding and activating a window by caption.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/qt/qt_instance_registry.h"
#include "tests/gui/qt_test_app.h"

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

}  // namespace
