#pragma once
// Files the system replaces are written to a temporary file in the same folder, flushed and
// renamed over the old one: a crash, a full disk or the alarm program reading at the same moment
// never sees a half-written file, and a failed write leaves the old file as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace common {

// Replaces (or creates) the file with exactly these bytes.
Status writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Appends bytes to the file (creating it when missing) by writing old content + bytes to a
// temporary file and renaming it over the old one.
Status appendFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// The file's bytes; nullopt when it does not exist. Other read failures are reported.
Result<std::optional<std::string>> readFileBytes(const std::filesystem::path& path);

}  // namespace common
