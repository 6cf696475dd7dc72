#pragma once
// Percent escapes of addresses ("%20" is a blank).
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The byte of the escape "%XY" at pos, or nullopt when there is none.
std::optional<unsigned char> percentByte(std::string_view s, std::size_t pos);

// Every escape replaced by its byte; a "%" without two hex digits stays.
std::string percentDecodeBytes(std::string_view s);

}  // namespace common
