#pragma once
// UTF-8 helpers that count, cut and find by characters, not bytes. The system's rules speak of
// characters ("the first 7 characters", cursor position 10); text inside the programs is UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace common::utf8 {

// Number of characters (code points) in s. Bytes that do not start a valid sequence count as one
// character each, so every byte string has a defined length.
std::size_t length(std::string_view s);

// Byte offset of the character with the given 0-based index; s.size() when past the end.
std::size_t byteOffset(std::string_view s, std::size_t charIndex);

// Character index of the given byte offset (the number of characters that start before it).
std::size_t charIndex(std::string_view s, std::size_t byteOffset);

// The first n characters.
std::string_view left(std::string_view s, std::size_t n);
// The last n characters.
std::string_view right(std::string_view s, std::size_t n);
// n characters starting at the 1-based character position start; npos = to the end.
std::string_view mid(std::string_view s, std::size_t start, std::size_t n = std::string_view::npos);

// 1-based character position of needle in s, searching from the 1-based character position start;
// 0 when not found. An empty needle is found at start.
std::size_t find(std::string_view s, std::string_view needle, std::size_t start = 1);

// Appends the UTF-8 form of a code point.
void appendCodePoint(std::string& out, char32_t cp);

// Decodes the code point at byte offset pos and advances pos. A malformed byte yields U+FFFD and
// advances by one.
char32_t nextCodePoint(std::string_view s, std::size_t& pos);

}  // namespace common::utf8
