#pragma once
// The symbol fonts the generated pages and the windows name ("Wingdings" for the waste-collection
// dots, period bars and the bell; "Marlett" for window-button glyphs) are no Linux fonts. Debian's
// fonts-wine package has free replacements, but outside fontconfig's folders.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Makes those replacements visible to this process and the viewer's helper processes: writes a
// private font configuration (the system configuration plus a folder linking the two fonts) under
// runtimeFolder and points FONTCONFIG_FILE at it. Does nothing when FONTCONFIG_FILE is already set
// or the fonts are not installed. Call before the first window is created. Returns the
// configuration file used, or an empty path.
std::filesystem::path useSymbolFonts(const std::filesystem::path& runtimeFolder,
                                     const std::filesystem::path& fontFolder = "/usr/share/wine/fonts");

// The user's own runtime folder (platform/runtime_folder.h).
std::filesystem::path sessionRuntimeFolder();

// Symbols the replacements draw otherwise or not at all, so a window takes its plain caption:
// Marlett "s" (the help symbol; the replacement has a small cross there) and Wingdings "%" (the
// bell; no glyph).
bool replacementLacksSymbol(std::string_view family, std::string_view symbol);

// Whether a font's "name" table (its maker, copyright and web address) is that of the replacements.
bool isReplacementFont(std::string_view nameTable);

}  // namespace platform
