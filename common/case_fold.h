#pragma once
// German case folding for the case-insensitive tests of the system: ASCII letters and every
// letter of Windows-1252 (Ä/ä, Ö/ö, Ü/ü, À..Þ/à..þ, Š/š, Œ/œ, Ž/ž, Ÿ/ÿ). "ß" has no capital in
// Windows-1252 and stays as it is, so lower-casing never changes the number of characters.
#include <string>
#include <string_view>

namespace common {

char32_t toLowerChar(char32_t cp);
char32_t toUpperChar(char32_t cp);

// Lower and upper case of UTF-8 text.
std::string toLower(std::string_view s);
std::string toUpper(std::string_view s);
// toLower into a buffer the caller reuses (no allocation once the buffer is large enough).
void toLowerInto(std::string_view s, std::string& out);

bool equalsIgnoreCase(std::string_view a, std::string_view b);

// 1-based character position of needle in s ignoring case, from the 1-based position start;
// 0 when not found.
std::size_t findIgnoreCase(std::string_view s, std::string_view needle, std::size_t start = 1);

inline bool containsIgnoreCase(std::string_view s, std::string_view needle) {
    return findIgnoreCase(s, needle) != 0;
}

}  // namespace common
