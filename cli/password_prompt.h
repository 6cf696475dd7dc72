#pragma once
// Asking for a password on the terminal without showing it.
#include <optional>
#include <string>

namespace cli {

// Writes the prompt to the terminal and reads one line with echo off; nullopt when there is no
// terminal or nothing could be read.
std::optional<std::string> readPassword(const std::string& prompt);

}  // namespace cli
