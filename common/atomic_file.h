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
// Without a successful commit the temporary file is removed and the old file stays as it was.
//
// Where the file system offers unnamed files, the temporary file has no name while it is
// written: a process killed meanwhile leaves nothing behind. It gets its name
// (".NAME.tmpPID-N") only for the moment between being complete and being renamed.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::filesystem::path path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Without durability the content is not flushed to the disk before the rename (copies whose
    // loss in a power failure costs nothing that the original does not still hold).
    void setDurable(bool durable) { durable_ = durable; }

    Status write(std::string_view bytes);
    // Appends the whole content of another file (copied inside the kernel where it can be).
    Status writeFileContent(const std::filesystem::path& source);
    Status commit();

  private:
    Status fail(const std::string& reason);
    Status nameTemporary();

    std::filesystem::path path_;
    std::filesystem::path temp_;
    int fd_ = -1;
    bool unnamed_ = false;  // fd_ is an unnamed file; temp_ is the name it gets at commit
    bool named_ = false;    // temp_ exists on disk
    bool durable_ = true;
    Status status_;
    bool committed_ = false;
};

// Replaces (or creates) the file with exactly these bytes.
Status writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Appends bytes to the file (creating it when missing) by writing old content + bytes to a
// temporary file and renaming it over the old one.
Status appendFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Replaces (or creates) the file `to` with a copy of `from` (durable: flushed to the disk first).
Status copyFileAtomic(const std::filesystem::path& from, const std::filesystem::path& to, bool durable = true);

// Removes the temporary files that writers of `file` left behind when they were killed
// (".NAME.tmpPID-N" beside it whose process PID no longer runs). Returns how many were removed.
int removeStaleTemporaries(const std::filesystem::path& file);

// A short German description of a system error number ("kein Speicherplatz frei" ...).
std::string systemErrorText(int err);

// The file's bytes; nullopt when it does not exist. Other read failures are reported.
Result<std::optional<std::string>> readFileBytes(const std::filesystem::path& path);

}  // namespace common
