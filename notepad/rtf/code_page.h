#pragma once
// The code pages of "\'hh" bytes in a note file: the document's \ansicpgN, or the one a font's
// \fcharsetN names. Windows-1252 through the suite's own codec, the others through iconv.
#include <string>
#include <string_view>

namespace notepad::rtf {

// The code page of a font character set (0 = ANSI: 1252, 204 = Cyrillic: 1251 ...); 0 when the
// set names none (the document's code page holds then).
int codePageOfCharset(int charset);

// The bytes in the code page as UTF-8. A byte the code page cannot decode becomes U+FFFD; a code
// page the system does not know is read as 1252.
std::string decodeCodePage(std::string_view bytes, int codePage);

}  // namespace notepad::rtf
