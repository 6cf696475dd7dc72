/*
 * Builds a private fontconfig configuration that adds the two symbol-font replacements to the
 * system fonts, and tells the windows which symbols those replacements lack. useSymbolFonts links
 * both font files into a per-user folder under the runtime folder. It then writes a configuration
 * that includes the system one plus that folder and its own cache folder, and only then points
 * FONTCONFIG_FILE at it.
 */
#include "platform/symbol_fonts.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "common/atomic_file.h"
#include "common/case_fold.h"
#include "common/html_page.h"
#include "platform/runtime_folder.h"

namespace platform {

namespace fs = std::filesystem;

fs::path sessionRuntimeFolder() {
    return userRuntimeFolder();
}

// The family is compared in lower case, so "Wingdings" and "WINGDINGS" both match; the symbol
// counts as lacking when it contains the listed character anywhere.
bool replacementLacksSymbol(std::string_view family, std::string_view symbol) {
    const std::string name = common::toLower(family);
    return (name == "marlett" && symbol.find('s') != std::string_view::npos) ||
           (name == "wingdings" && symbol.find('%') != std::string_view::npos);
}

bool isReplacementFont(std::string_view nameTable) {
    return nameTable.find("winehq") != std::string_view::npos;
}

fs::path useSymbolFonts(const fs::path& runtimeFolder, const fs::path& fontFolder) {
    const char* current = std::getenv("FONTCONFIG_FILE");
    // A non-empty value is left alone and nothing is written; an empty value counts as not set.
    if (current != nullptr && *current != '\0') {
        return {};
    }
    static const char* const kFonts[] = {"wingding.ttf", "marlett.ttf"};
    std::error_code ec;
    for (const char* font : kFonts) {
        // Both files must exist as regular files, otherwise no configuration is made at all.
        if (!fs::is_regular_file(fontFolder / font, ec)) {
            return {};
        }
    }
    // The folder name carries the user id: uid 1000 gives zindor-schriften-1000.
    const fs::path base = runtimeFolder / ("zindor-schriften-" + std::to_string(::getuid()));
    const fs::path fonts = base / "fonts";
    fs::create_directories(fonts, ec);
    for (const char* font : kFonts) {
        const fs::path link = fonts / font;
        // Existing links are kept, so a later start reuses them.
        if (!fs::exists(link, ec)) {
            fs::create_symlink(fontFolder / font, link, ec);
        }
    }
    // Both paths are escaped so that characters such as & or < in them keep the file valid XML.
    const std::string config =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
        "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
        "  <dir>" +
        common::htmlEscape(fonts.string()) +
        "</dir>\n"
        "  <cachedir>" +
        common::htmlEscape((base / "cache").string()) + "</cachedir>\n</fontconfig>\n";
    const fs::path file = base / "fonts.conf";
    // The variable is set only after the whole file was written.
    if (!common::writeFileAtomic(file, config)) {
        return {};
    }
    ::setenv("FONTCONFIG_FILE", file.c_str(), 1);
    return file;
}

}  // namespace platform
