#pragma once
// What a reader saw of a file: whether it existed, its size, modification time and a hash of its
// content. A writer that later finds the file different knows someone else changed it meanwhile
// (another editor, the command line, a second window) and can ask before overwriting.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace common {

struct FileState {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t mtimeNs = 0;
    // A hash of the content, when the content was read (a writer that only looked at the file
    // has none).
    std::optional<std::uint64_t> hash;
    // The same file version as far as size and modification time tell.
    bool sameVersion(const FileState& other) const {
        return exists == other.exists && size == other.size && mtimeNs == other.mtimeNs;
    }
};

// The hash of a file's content as FileState keeps it.
std::uint64_t contentHash(std::string_view bytes);

struct FileWithState {
    std::optional<std::string> bytes;  // nullopt: the file does not exist
    FileState state;
};

// Reads the file's bytes and its state from the same opened file, so the state belongs to exactly
// these bytes even when a writer replaces the file meanwhile. Only regular files are read.
Result<FileWithState> readFileWithState(const std::filesystem::path& path);

// The file's state now, with the hash of its content.
Result<FileState> readFileState(const std::filesystem::path& path);

// The file's state now from its size and time alone (no hash). Fails for a file that exists but
// is no regular file or cannot be opened for reading.
Result<FileState> statFileState(const std::filesystem::path& path);

// Whether the file is still as known says: the same size and modification time, or, when only
// the time differs and the known state has a hash, the same content.
Result<bool> unchangedSince(const std::filesystem::path& path, const FileState& known);

}  // namespace common
