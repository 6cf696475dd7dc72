#pragma once
// Reads the part of RTF 1.x that notes use: groups and destinations (the font and colour tables
// read, other destinations and every "\*" destination skipped), character formats (\f \fs \b \i
// \ul \ulnone \strike \cf \highlight \plain), paragraphs (\par \pard \ql \qc \qr \qj), \line,
// \tab, "\'hh" in the document's or the font's code page, \uN with its \ucN fallback skipped, and
// the escaped "\{ \} \\". Unknown control words are ignored.
//
// Any input gives a result in time proportional to its length: groups nested deeper than
// kMaxDepth are dropped with their content, parameters are cut to the range of a 32-bit number.
#include <optional>
#include <string_view>

#include "notepad/rtf/document.h"

namespace notepad::rtf {

inline constexpr int kMaxDepth = 200;

// True when the bytes begin (after blanks) with "{\rtf".
bool isRtf(std::string_view bytes);

// The document of RTF bytes; nullopt when they are no RTF.
std::optional<Document> readRtf(std::string_view bytes);

// The document of a note file: RTF as such, anything else as plain text (UTF-8 when it is
// well-formed UTF-8, else Windows-1252).
Document readNote(std::string_view bytes);

}  // namespace notepad::rtf
