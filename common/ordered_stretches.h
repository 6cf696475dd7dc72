#pragma once
// Works on a file in stretches of whole lines on two threads at once and hands each stretch's
// result on in file order, so a command that writes something for every line (zindor zeilen) uses
// both cores while its output stays exactly the output of one reading from start to end, and its
// memory stays a few stretches, whatever the file's size.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/byte_buffer.h"
#include "common/line_stream.h"
#include "common/result.h"

namespace common {

// One stretch to work on: its bytes in the file and the line before its first line (empty for the
// first stretch; lineBeforeKnown tells them apart, an empty line can stand before a stretch too).
struct StretchTask {
    FileStretch stretch;
    std::string_view lineBefore;
    bool lineBeforeKnown = false;
};

// A file cut at line starts about every stretchBytes bytes (common::cutAtLineStart; where lines
// are too long to cut, the stretches join), as the file is when cut.
class FileStretches {
  public:
    FileStretches(const std::filesystem::path& file, std::uint64_t stretchBytes);
    std::size_t count() const { return cuts_.size(); }
    // Stretch i (the last one up to the file's end, also when the file has grown since).
    StretchTask task(std::size_t i) const;
    // The length of stretch i when the file was cut: no line of a stretch is longer.
    std::uint64_t length(std::size_t i) const;

  private:
    std::vector<LineCut> cuts_;  // the first stretch's "cut" is the file's start
    std::uint64_t size_ = 0;
};

// Calls work for each stretch on one of two threads; work writes the stretch's result into out
// (cleared before). deliver gets the results in file order, one call at a time. The first failing
// stretch (in file order) ends the work: nothing after it is delivered and its error is returned
// (an exception thrown by work counts as its failure).
Status forEachStretchInOrder(const FileStretches& stretches,
                             const std::function<Status(const StretchTask&, ByteBuffer& out)>& work,
                             const std::function<void(std::string_view)>& deliver);
// The same for the file cut into stretches of about stretchBytes.
Status forEachStretchInOrder(const std::filesystem::path& file, std::uint64_t stretchBytes,
                             const std::function<Status(const StretchTask&, ByteBuffer& out)>& work,
                             const std::function<void(std::string_view)>& deliver);

}  // namespace common
