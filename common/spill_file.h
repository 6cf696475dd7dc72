#pragma once
// An unnamed temporary file for data that does not fit in memory (the sorted runs of a large
// search): it has no name on the disk, so nobody can guess or open it, and the system removes it
// when it is closed, also when the program crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/result.h"

namespace common {

class SpillFile {
  public:
    // Takes over an open descriptor (readable and writable; appends go to its current end).
    explicit SpillFile(int fd) : fd_(fd) {}
    ~SpillFile();
    SpillFile(SpillFile&& other) noexcept;
    SpillFile& operator=(SpillFile&& other) noexcept;
    SpillFile(const SpillFile&) = delete;
    SpillFile& operator=(const SpillFile&) = delete;

    // A new empty file in the temporary folder (TMPDIR when set, else /tmp). Fails with
    // "Zwischendatei kann nicht angelegt werden: FOLDER (REASON)".
    static Result<SpillFile> create();

    // Writes the bytes after those written so far; fails with "Zwischendatei kann nicht
    // geschrieben werden (REASON)".
    Status append(std::string_view bytes);
    // Reads up to n bytes from offset into `into` (fewer only at the file's end); fails with
    // "Zwischendatei kann nicht gelesen werden (REASON)".
    Result<std::size_t> readAt(std::uint64_t offset, char* into, std::size_t n) const;
    // The bytes written so far.
    std::uint64_t size() const { return size_; }

  private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace common
