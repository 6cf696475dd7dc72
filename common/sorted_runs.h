#pragma once
// Records (a key and a value) put out sorted descending by key, equal keys in the order they came,
// in bounded memory: the records are kept in memory up to a budget; each time it is full they are
// sorted and written as one sorted run into an unnamed temporary file, and at the end the runs are
// merged, each read through a small buffer. Records that all fit the budget never touch the disk.
//
//   Budget 1 MB, 6 MB of records: six runs in the temporary file and the last records in memory;
//   the merge reads seven sources at once and hands out the values, the largest key first.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/packed_key.h"
#include "common/result.h"
#include "common/spill_file.h"

namespace common {

struct SpillOptions {
    // Bytes of records (with their places in the sort) kept in memory before they become a run.
    std::size_t budget = std::size_t{1} << 20;
    // How many sources a merge reads at once (each through a buffer of kRunBuffer bytes); more
    // are first merged group by group into longer runs.
    std::size_t fanIn = 32;
    // Opens the temporary file of the runs; SpillFile::create when empty.
    std::function<Result<SpillFile>()> openFile;
};

class SortedRuns {
  public:
    static constexpr std::size_t kRunBuffer = std::size_t{32} << 10;

    explicit SortedRuns(SpillOptions options = {});

    // Adds a record; when the budget is full the records in memory go to the temporary file as one
    // sorted run. After a failure every later add fails with the same message.
    Status add(std::string_view key, std::string_view value);
    // Sorts the records still in memory (after the last add, before merge).
    void finish();
    // Whether some records went to the temporary file.
    bool spilled() const { return !runs_.empty(); }

    // Hands the value of every record of the parts (each finished) to `value`, descending by key
    // (bytes compared as unsigned numbers); equal keys come in the order of the parts, within a
    // part in the order they were added. The parts are used up (their runs are gone after it).
    static Status merge(std::span<SortedRuns* const> parts, const std::function<void(std::string_view)>& value);

  private:
    // A record's key bytes 0..15 and where the record starts in records_.
    using Place = PackedKey<std::uint32_t>;
    struct Run {
        std::shared_ptr<SpillFile> file;
        std::uint64_t from = 0;
        std::uint64_t length = 0;
        const SortedRuns* memory = nullptr;  // instead of a file: the records in memory of this part
    };
    class Reader;

    void sortPlaces();
    Status spill();
    static Result<std::shared_ptr<SpillFile>> openFile(const SpillOptions& options);
    static Status mergeRuns(std::span<const Run> runs,
                            const std::function<void(std::string_view, std::string_view)>& record);

    SpillOptions options_;
    std::string records_;  // per record: key length, value length (4 bytes each), key, value
    std::vector<Place> places_;
    std::shared_ptr<SpillFile> file_;
    std::vector<Run> runs_;
    Status status_;
};

}  // namespace common
