#pragma once
// The Windows-1252 codec of the system's files. Every one of the 256 bytes has a character: the
// five bytes that Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control characters of the same value, so a file read and written back is byte-for-byte the same.
#include <cstddef>
#include <string>
#include <string_view>

namespace common::cp1252 {

// Windows-1252 bytes to UTF-8.
std::string decode(std::string_view bytes);
// Whether every byte is below 128 (then the bytes are their own UTF-8).
bool isAscii(std::string_view bytes);
// decode, appending to out (a reader decoding line after line reuses one buffer).
void decodeAppend(std::string_view bytes, std::string& out);
// decode into memory with room for 3 * bytes.size() bytes; returns the end of what was written.
char* decodeInto(std::string_view bytes, char* out);
// decodeInto up to the end of a field in a line: the first TAB or CR of bytes (or their end).
// out is moved to the end of what was written; returns how many bytes were decoded.
std::size_t decodeFieldInto(std::string_view bytes, char*& out);

// UTF-8 to Windows-1252 bytes. A character that has no byte becomes "?"; malformed UTF-8 bytes
// become "?" as well.
std::string encode(std::string_view utf8);
// encode, appending to out.
void encodeAppend(std::string_view utf8, std::string& out);

// The Unicode character of one byte.
char32_t toUnicode(unsigned char byte);

// The byte of one Unicode character, or -1 when Windows-1252 has none.
int fromUnicode(char32_t cp);

}  // namespace common::cp1252
