// The symbol fonts' replacements as the alarm window sees them: the close cross is drawn, the
// help symbol and the bell are not (the window then shows "?" and "Al"). Skipped without them.
#include "platform/qt/symbol_glyphs.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>

#include "platform/symbol_fonts.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(SymbolGlyphs, TheReplacementsLackTheHelpSymbolAndTheBell) {
    if (!std::filesystem::exists("/usr/share/wine/fonts/marlett.ttf")) {
        GTEST_SKIP() << "needs the symbol fonts' replacements (fonts-wine)";
    }
    testing_support::TempDir dir;
    ::unsetenv("FONTCONFIG_FILE");
    ASSERT_FALSE(platform::useSymbolFonts(dir.path()).empty());
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "symbol_glyph_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    EXPECT_TRUE(platform::qt::drawsSymbol("Marlett", "r"));
    EXPECT_FALSE(platform::qt::drawsSymbol("Marlett", "s"));
    EXPECT_TRUE(platform::qt::drawsSymbol("Wingdings", "p"));
    EXPECT_FALSE(platform::qt::drawsSymbol("Wingdings", "%"));
    EXPECT_FALSE(platform::qt::drawsSymbol("Keine Solche Schrift", "r"));
    ::unsetenv("FONTCONFIG_FILE");
}

}  // namespace
