#pragma once
// A file as the info boxes describe it: its size in whole kilobytes with the German thousands
// separator and the local date of its last change.
#include <cstdint>
#include <filesystem>
#include <string>

namespace common {

// Whole kilobytes, grouped the German way: 1234567 bytes -> "1.205".
std::string groupedKilobytes(std::uintmax_t bytes);

// The local date of the file's last change as "dd.mm.yyyy"; empty when it cannot be read.
std::string changeDateText(const std::filesystem::path& file);

}  // namespace common
