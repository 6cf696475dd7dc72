/*
 * Checks `useSymbolFonts(runtimeFolder, fontFolder)`. When the font folder holds the symbol fonts
 * and `FONTCONFIG_FILE` is unset, it writes a config that pulls in the system one, links the fonts
 * into a "fonts" folder beside that config, and points `FONTCONFIG_FILE` at it. Once the variable
 * is set, even by an earlier call, or without the fonts, it returns an empty path.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/symbol_fonts.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;

TEST(SymbolFonts, PrivateConfigurationLinksTheFontsAndKeepsTheSystemOne) {
    TempDir dir;
    std::filesystem::create_directories(dir / "wine");
    testing_support::writeBytes(dir / "wine" / "wingding.ttf", "font");
    testing_support::writeBytes(dir / "wine" / "marlett.ttf", "font");
    ::unsetenv("FONTCONFIG_FILE");
    const auto config = platform::useSymbolFonts(dir / "laufzeit", dir / "wine");
    // An empty path would mean no configuration was written, so the checks below on its text and
    // links would be meaningless.
    ASSERT_FALSE(config.empty());
    EXPECT_STREQ(std::getenv("FONTCONFIG_FILE"), config.c_str());
    const std::string text = testing_support::readBytes(config);
    EXPECT_NE(text.find("<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(config.parent_path() / "fonts" / "wingding.ttf"));
    // A configuration chosen by the user is left alone.
    EXPECT_TRUE(platform::useSymbolFonts(dir / "anders", dir / "wine").empty());
    ::unsetenv("FONTCONFIG_FILE");
}

TEST(SymbolFonts, NothingHappensWithoutTheFonts) {
    TempDir dir;
    ::unsetenv("FONTCONFIG_FILE");
    // The font folder does not exist, so the call returns empty and leaves the variable unset.
    EXPECT_TRUE(platform::useSymbolFonts(dir.path(), dir / "fehlt").empty());
    EXPECT_EQ(std::getenv("FONTCONFIG_FILE"), nullptr);
}

}  // namespace
