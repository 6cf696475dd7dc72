/*
 * Checks that linkTarget reads the target of a shortcut made by DesktopShortcuts and that
 * resolveLink follows shortcuts but hands other paths back unchanged. A missing shortcut yields an
 * empty target.
 */
#include "platform/link_reader.h"

#include <gtest/gtest.h>

#include "platform/desktop_shortcuts.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(LinkReader, ResolvesShortcutsToTheirTargetAndKeepsOtherPaths) {
    testing_support::TempDir dir;
    platform::DesktopShortcuts shortcuts;
    platform::Shortcut s;
    s.target = "/opt/almarek/zudevav";
    const auto link = dir / "Almarek.DESKTOP";
    ASSERT_TRUE(shortcuts.create(link, s));
    EXPECT_EQ(platform::linkTarget(shortcuts, link), "/opt/almarek/zudevav");
    EXPECT_EQ(platform::resolveLink(shortcuts, link), "/opt/almarek/zudevav");
    EXPECT_EQ(platform::resolveLink(shortcuts, dir / "zindor.txt"), dir / "zindor.txt");
    EXPECT_EQ(platform::linkTarget(shortcuts, dir / "fehlt.desktop"), "");
}

}  // namespace
