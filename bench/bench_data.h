#pragma once
// Generated appointment files for the benchmarks: realistic lines (dates over 30 years, times,
// notes with umlauts, yearly entries, timers and holidays), the same for every run.
#include <cstddef>
#include <filesystem>
#include <string>

namespace bench {

// The file text (Windows-1252, CR LF) of n lines.
std::string appointmentText(std::size_t lines);

// Writes the file of n lines once into the temporary folder and returns its path.
std::filesystem::path appointmentFile(std::size_t lines);

}  // namespace bench
