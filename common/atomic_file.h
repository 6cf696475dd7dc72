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

// Writes a file in pieces into a temporary file beside it; commit() renames it over the file.
// Without a successful commit the temporary file is removed and the old file stays as it was. A
// file that is a symbolic link is replaced where the link points; the link stays.
// Temporary files are named ".NAME.tmpPID-N" (see removeStaleTemporaries).
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::filesystem::path path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    Status write(std::string_view bytes);
    Status commit();

  private:
    Status fail(const std::string& reason);

    std::filesystem::path path_;
    std::filesystem::path target_;  // path_ with its symbolic links followed
    std::filesystem::path temp_;
    int fd_ = -1;
    Status status_;
    bool committed_ = false;
};

// Replaces (or creates) the file with exactly these bytes.
Status writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Appends bytes to the file (creating it when missing) by writing old content + bytes to a
// temporary file and renaming it over the old one.
Status appendFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Copies the file byte for byte over the target through a temporary file: the target is the old
// file or the whole copy, never part of it. The source must be a regular file.
Status copyFileAtomic(const std::filesystem::path& from, const std::filesystem::path& to);

// The file's bytes; nullopt when it does not exist. Other read failures are reported, as is a path
// that names no regular file or a file above the size limit (common/input_file.h).
Result<std::optional<std::string>> readFileBytes(const std::filesystem::path& path);

}  // namespace common
