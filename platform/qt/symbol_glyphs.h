#pragma once
// Whether a font family on this system draws a symbol as a window of the suite means it: the family
// is installed, its own font (not a stand-in) has a glyph for every character, and it is not a
// symbol the replacement fonts lack (platform/symbol_fonts.h).
#include <string>

namespace platform::qt {

bool drawsSymbol(const std::string& family, const std::string& symbol);

}  // namespace platform::qt
