#pragma once
// Generated pages of the system: HTML text escaping and writing a page as Windows-1252 (the pages
// declare ISO-8859-1). A character that Windows-1252 has no byte for is written as a numeric
// character reference, so any browser still shows it.
#include <filesystem>
#include <string>
#include <string_view>

#include "common/result.h"

namespace common {

// Text for HTML content and attribute values: "&", "<", ">" and the double quote become
// "&amp;", "&lt;", "&gt;" and "&quot;" (the quote only when quotes is true: text between tags
// may keep it).
std::string htmlEscape(std::string_view utf8, bool quotes = true);
// The same appended to out (a caller escaping many texts reuses one buffer).
void htmlEscapeAppend(std::string_view utf8, std::string& out, bool quotes = true);

// Windows-1252 bytes of a page's text; characters without a byte become "&#NNNN;" (a malformed
// UTF-8 byte becomes "&#65533;").
std::string encodePageCp1252(std::string_view utf8);

// Replaces (or creates) the page file atomically with encodePageCp1252(utf8Page).
Status writePageFile(const std::filesystem::path& path, std::string_view utf8Page);

}  // namespace common
