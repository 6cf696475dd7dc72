#pragma once
// Opening files for reading, safely: only a regular file is opened (a FIFO, a device, a folder or
// a symlink loop is refused with "<path> ist keine Datei", and opening never waits for a writer),
// and what is read is bounded. Every reader of the programs goes through here, directly or through
// readFileBytes, so one odd file can neither freeze a program nor exhaust its memory.
//
// Limits (also in the README):
//   kMaxFileBytes  2 GB  a larger file is refused before it is read: "Datei zu groß"
//   kMaxLineBytes  1 MB  a longer line of an appointment-format file stops the reading: "Zeile zu lang"
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace common {

inline constexpr std::uint64_t kMaxFileBytes = std::uint64_t{2} << 30;  // 2 GB
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;      // 1 MB, without the line end

// "/home/anna/zindor/zindor.txt ist keine Datei"
std::string notAFileMessage(const std::filesystem::path& path);
// "Datei zu groß: PATH (mehr als 2 GB)"
std::string fileTooLargeMessage(const std::filesystem::path& path);
// "Zeile zu lang: PATH, Zeile N (mehr als 1 MB)"; line counts from 1.
std::string lineTooLongMessage(const std::filesystem::path& path, std::size_t line);
// "Datei kann nicht gelesen werden: PATH (REASON)"
std::string cannotReadMessage(const std::filesystem::path& path, std::string_view reason);

// What a path names, following symbolic links, without opening it: nullopt for a regular file or
// nothing at all (a missing file is for the caller to handle); otherwise the message why it is
// not read ("… ist keine Datei" for a FIFO, device, folder or symlink loop). For readers that open
// files through another library (streams, Qt) and must not be handed such a path.
std::optional<std::string> whyNotReadable(const std::filesystem::path& path);

// A file opened for reading; see openRegularFile.
class InputFile {
  public:
    InputFile() = default;
    ~InputFile();
    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // False when the file did not exist.
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // The size when it was opened.
    std::uint64_t size() const { return size_; }
    const std::filesystem::path& path() const { return path_; }

    // Reads up to n bytes (0 at the end); a read error is reported with the path.
    Result<std::size_t> read(char* into, std::size_t n);
    // The next read starts at offset (from the file's start).
    Status seek(std::uint64_t offset);

  private:
    friend Result<InputFile> openRegularFile(const std::filesystem::path& path);
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::filesystem::path path_;
};

// Opens the file for reading when the path names a regular file (links followed) of at most
// kMaxFileBytes. A missing file (or folder on the way) gives a file that is not open. The open
// itself never blocks: a FIFO put in the file's place between the test and the open is refused too.
Result<InputFile> openRegularFile(const std::filesystem::path& path);

// The number (from 1) of the first line longer than limit bytes, lines ending at CR LF or a lone
// CR as in the appointment file; nullopt when every line fits.
std::optional<std::size_t> firstLineLongerThan(std::string_view text, std::size_t limit = kMaxLineBytes);

// Fails with "Zeile zu lang: …" when a line of the text read from path is longer than
// kMaxLineBytes: for every reader of a file in the appointment file's line format.
Status checkLineLengths(const std::filesystem::path& path, std::string_view text);

}  // namespace common
