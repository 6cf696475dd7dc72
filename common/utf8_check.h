#pragma once
// Telling UTF-8 text from 8-bit text: files the user writes on Linux are often UTF-8, the
// system's own files are Windows-1252.
#include <string_view>

namespace common::utf8 {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool isWellFormed(std::string_view bytes);

// True when the bytes are well-formed UTF-8 and hold at least one character beyond ASCII: such
// text is read as UTF-8; anything else as Windows-1252.
bool looksLikeUtf8(std::string_view bytes);

}  // namespace common::utf8
