#include "common/sorted_runs.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace common {

namespace {

constexpr std::size_t kWriteBuffer = std::size_t{64} << 10;
constexpr std::size_t kHeader = 8;  // key length and value length, 4 bytes each

void appendRecord(std::string& to, std::string_view key, std::string_view value) {
    const auto keyLength = static_cast<std::uint32_t>(key.size());
    const auto valueLength = static_cast<std::uint32_t>(value.size());
    char header[kHeader];
    std::memcpy(header, &keyLength, 4);
    std::memcpy(header + 4, &valueLength, 4);
    to.append(header, kHeader).append(key).append(value);
}

// The lengths of the record starting at p.
std::pair<std::uint32_t, std::uint32_t> lengthsAt(const char* p) {
    std::uint32_t keyLength = 0;
    std::uint32_t valueLength = 0;
    std::memcpy(&keyLength, p, 4);
    std::memcpy(&valueLength, p + 4, 4);
    return {keyLength, valueLength};
}

// Writes records into a temporary file through a buffer; the first failure is kept.
class RunWriter {
  public:
    explicit RunWriter(SpillFile& file) : file_(file) { buffer_.reserve(kWriteBuffer); }
    void add(std::string_view key, std::string_view value) {
        appendRecord(buffer_, key, value);
        if (buffer_.size() >= kWriteBuffer) {
            flush();
        }
    }
    Status finish() {
        flush();
        return status_;
    }

  private:
    void flush() {
        if (status_) {
            status_ = file_.append(buffer_);
        }
        buffer_.clear();
    }
    SpillFile& file_;
    std::string buffer_;
    Status status_;
};

Status cutShort() {
    return Status::failure("Zwischendatei kann nicht gelesen werden (unerwartetes Ende)");
}

}  // namespace

// Reads the records of one run in order: from memory, or from the file through a buffer (grown
// for a record larger than it).
class SortedRuns::Reader {
  public:
    explicit Reader(const Run& run) : run_(run) {
        if (run_.file) {
            buffer_.resize(std::min<std::uint64_t>(kRunBuffer, run_.length));
        }
    }

    // Moves to the next record: false after the last one. The key and value of the record before
    // are no longer valid.
    Result<bool> next() {
        if (run_.memory != nullptr) {
            if (index_ == run_.memory->places_.size()) {
                return false;
            }
            show(run_.memory->records_.data() + run_.memory->places_[index_++].place);
            return true;
        }
        if (pos_ == end_ && read_ == run_.length) {
            return false;
        }
        auto header = ensure(kHeader);
        if (!header || !*header) {
            return header ? cutShort() : header.status();
        }
        const auto [keyLength, valueLength] = lengthsAt(buffer_.data() + pos_);
        const std::size_t whole = kHeader + keyLength + valueLength;
        auto record = ensure(whole);
        if (!record || !*record) {
            return record ? cutShort() : record.status();
        }
        show(buffer_.data() + pos_);
        pos_ += whole;
        return true;
    }
    std::string_view key() const { return key_; }
    std::string_view value() const { return value_; }

  private:
    void show(const char* record) {
        const auto [keyLength, valueLength] = lengthsAt(record);
        key_ = std::string_view(record + kHeader, keyLength);
        value_ = std::string_view(record + kHeader + keyLength, valueLength);
    }

    // Whether n bytes of the run are in the buffer from pos_ (reading more when not).
    Result<bool> ensure(std::size_t n) {
        if (end_ - pos_ >= n) {
            return true;
        }
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
        if (buffer_.size() < n) {
            buffer_.resize(n);
        }
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size() - end_, run_.length - read_));
        if (want > 0) {
            const auto got = run_.file->readAt(run_.from + read_, buffer_.data() + end_, want);
            if (!got) {
                return got.status();
            }
            if (*got != want) {
                return cutShort();
            }
            end_ += want;
            read_ += want;
        }
        return end_ - pos_ >= n;
    }

    Run run_;
    std::size_t index_ = 0;  // of the next record in memory
    std::string buffer_;
    std::size_t pos_ = 0;     // where the next record starts in buffer_
    std::size_t end_ = 0;     // the bytes in buffer_
    std::uint64_t read_ = 0;  // bytes of the run read into buffer_ so far
    std::string_view key_;
    std::string_view value_;
};

SortedRuns::SortedRuns(SpillOptions options) : options_(std::move(options)) {}

Status SortedRuns::add(std::string_view key, std::string_view value) {
    if (!status_) {
        return status_;
    }
    const auto at = static_cast<std::uint32_t>(records_.size());
    appendRecord(records_, key, value);
    places_.push_back(packKey(key, at));
    if (records_.size() + places_.size() * sizeof(Place) >= options_.budget) {
        status_ = spill();
    }
    return status_;
}

void SortedRuns::finish() {
    sortPlaces();
}

void SortedRuns::sortPlaces() {
    auto keyAt = [this](std::uint32_t at) {
        return std::string_view(records_.data() + at + kHeader, lengthsAt(records_.data() + at).first);
    };
    // Equal keys are ordered by their place, so the unstable sort gives the stable order.
    std::sort(places_.begin(), places_.end(),
              [&](const Place& x, const Place& y) { return largerKeyFirst(x, y, keyAt); });
}

Result<std::shared_ptr<SpillFile>> SortedRuns::openFile(const SpillOptions& options) {
    auto opened = options.openFile ? options.openFile() : SpillFile::create();
    if (!opened) {
        return opened.status();
    }
    return std::make_shared<SpillFile>(std::move(*opened));
}

Status SortedRuns::spill() {
    if (!file_) {
        auto opened = openFile(options_);
        if (!opened) {
            return opened.status();
        }
        file_ = std::move(*opened);
    }
    sortPlaces();
    Run run{file_, file_->size(), 0, nullptr};
    RunWriter writer(*file_);
    for (const Place& place : places_) {
        const char* record = records_.data() + place.place;
        const auto [keyLength, valueLength] = lengthsAt(record);
        writer.add(std::string_view(record + kHeader, keyLength),
                   std::string_view(record + kHeader + keyLength, valueLength));
    }
    if (Status written = writer.finish(); !written) {
        return written;
    }
    run.length = file_->size() - run.from;
    runs_.push_back(std::move(run));
    records_.clear();
    places_.clear();
    return {};
}

// The records of the runs, largest key first; equal keys in the order of the runs.
Status SortedRuns::mergeRuns(std::span<const Run> runs,
                             const std::function<void(std::string_view, std::string_view)>& record) {
    std::vector<Reader> readers;
    readers.reserve(runs.size());
    std::vector<std::size_t> heap;  // the readers with a record, the one whose record comes next on top
    for (const Run& run : runs) {
        readers.emplace_back(run);
        const auto more = readers.back().next();
        if (!more) {
            return more.status();
        }
        if (*more) {
            heap.push_back(readers.size() - 1);
        }
    }
    auto later = [&](std::size_t x, std::size_t y) {
        const int order = readers[x].key().compare(readers[y].key());
        return order != 0 ? order < 0 : x > y;
    };
    std::make_heap(heap.begin(), heap.end(), later);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        Reader& reader = readers[heap.back()];
        record(reader.key(), reader.value());
        const auto more = reader.next();
        if (!more) {
            return more.status();
        }
        if (*more) {
            std::push_heap(heap.begin(), heap.end(), later);
        } else {
            heap.pop_back();
        }
    }
    return {};
}

Status SortedRuns::merge(std::span<SortedRuns* const> parts, const std::function<void(std::string_view)>& value) {
    std::vector<Run> runs;
    for (const SortedRuns* part : parts) {
        if (!part->status_) {
            return part->status_;
        }
    }
    // The runs are taken out of the parts, so a temporary file goes as soon as no run is left in it.
    for (SortedRuns* part : parts) {
        std::move(part->runs_.begin(), part->runs_.end(), std::back_inserter(runs));
        part->runs_.clear();
        part->file_.reset();
        if (!part->places_.empty()) {
            runs.push_back(Run{nullptr, 0, 0, part});
        }
    }
    // Too many runs to read at once: groups of neighbouring runs are merged into one longer run
    // each (into a new temporary file; the old one goes when no run is left in it), so the order
    // of the runs, which decides between equal keys, stays.
    const std::size_t fanIn = std::max<std::size_t>(parts.empty() ? 2 : parts.front()->options_.fanIn, 2);
    while (runs.size() > fanIn) {
        auto opened = openFile(parts.front()->options_);
        if (!opened) {
            return opened.status();
        }
        const std::shared_ptr<SpillFile> file = std::move(*opened);
        std::vector<Run> longer;
        for (std::size_t from = 0; from < runs.size(); from += fanIn) {
            const std::span<const Run> group =
                std::span<const Run>(runs).subspan(from, std::min(fanIn, runs.size() - from));
            if (group.size() == 1) {
                longer.push_back(group.front());
                continue;
            }
            Run run{file, file->size(), 0, nullptr};
            RunWriter writer(*file);
            if (Status merged = mergeRuns(group, [&](std::string_view key, std::string_view v) { writer.add(key, v); });
                !merged) {
                return merged;
            }
            if (Status written = writer.finish(); !written) {
                return written;
            }
            run.length = file->size() - run.from;
            longer.push_back(std::move(run));
        }
        runs = std::move(longer);
    }
    return mergeRuns(runs, [&](std::string_view, std::string_view v) { value(v); });
}

}  // namespace common
