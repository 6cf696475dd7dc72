#pragma once
// Percent escapes of addresses ("%20" is a blank).
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The value of a hexadecimal digit (0-9, a-f, A-F), or -1.
int hexDigit(char c);

// The byte of the escape "%XY" at pos, or nullopt when there is none.
std::optional<unsigned char> percentByte(std::string_view s, std::size_t pos);

// Every escape replaced by its byte; a "%" without two hex digits stays.
std::string percentDecodeBytes(std::string_view s);

// A path as the path of an address: every byte but the unreserved ones (letters, digits, "-",
// ".", "_", "~") and "/" written as "%XX", so the address is one word in any attribute and names
// the file's bytes exactly ("/home/a b/Küche.txt" -> "/home/a%20b/K%C3%BCche.txt").
std::string percentEncodePath(std::string_view path);

// The "file://" address of an absolute path: "/home/a b/x.htm" -> "file:///home/a%20b/x.htm".
std::string fileUrl(std::string_view path);

}  // namespace common
