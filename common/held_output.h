#pragma once
// Output that is written only once it is complete, so a command whose reading fails halfway prints
// nothing but its error. Up to a budget the text is kept in memory; beyond it, it goes into an
// unnamed temporary file (common::SpillFile), so the memory needed does not grow with the output.
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "common/result.h"
#include "common/spill_file.h"

namespace common {

class HeldOutput {
  public:
    explicit HeldOutput(std::size_t budget = std::size_t{1} << 20) : budget_(budget) {}

    // Adds text after the text held so far. Fails (and keeps failing) when the temporary file
    // cannot be made or written.
    Status append(std::string_view text);
    // Writes the whole text held, in order, to out. Fails when the temporary file cannot be read.
    Status writeTo(std::ostream& out) const;

  private:
    std::size_t budget_;
    std::string memory_;  // the text after what the file holds
    std::optional<SpillFile> file_;
    Status failed_;
};

}  // namespace common
