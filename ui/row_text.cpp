#include "ui/row_text.h"

#include <malloc.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace ui {

namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
// A text's length stands in front of it in two bytes; a longer text has 0xFFFF there and its
// length in the four bytes after.
constexpr std::uint16_t kLongText = 0xFFFF;

std::size_t lengthBytes(std::size_t length) {
    return length < kLongText ? sizeof(std::uint16_t) : sizeof(std::uint16_t) + sizeof(std::uint32_t);
}

// The shared blocks by number. Entries sit in groups that are never moved or freed, so a block is
// found without a lock; numbers of freed blocks are used again.
struct Block {
    char* memory = nullptr;
    std::atomic<std::uint32_t> holds{0};
};

class Blocks {
  public:
    static constexpr std::size_t kPerGroup = 4096;
    static constexpr std::size_t kGroups = 4096;

    Block& at(std::uint32_t number) {
        return groups_[number / kPerGroup].load(std::memory_order_acquire)[number % kPerGroup];
    }

    // A new block held holds times (by its filler).
    std::uint32_t open(std::uint32_t holds) {
        char* memory = static_cast<char*>(std::malloc(kBlockBytes));
        if (memory == nullptr) {
            throw std::bad_alloc();
        }
        std::lock_guard lock(mutex_);
        std::uint32_t number = 0;
        if (!free_.empty()) {
            number = free_.back();
            free_.pop_back();
        } else {
            number = next_++;
            auto& group = groups_[number / kPerGroup];
            if (group.load(std::memory_order_relaxed) == nullptr) {
                if (number / kPerGroup >= kGroups) {
                    std::free(memory);
                    throw std::bad_alloc();
                }
                group.store(new Block[kPerGroup], std::memory_order_release);
            }
        }
        Block& b = at(number);
        b.memory = memory;
        b.holds.store(holds, std::memory_order_relaxed);
        return number;
    }

    void hold(std::uint32_t number) { at(number).holds.fetch_add(1, std::memory_order_relaxed); }

    void release(std::uint32_t number, std::uint32_t holds = 1) {
        Block& b = at(number);
        if (b.holds.fetch_sub(holds, std::memory_order_acq_rel) != holds) {
            return;
        }
        std::free(b.memory);
        b.memory = nullptr;
        std::lock_guard lock(mutex_);
        free_.push_back(number);
    }

  private:
    std::array<std::atomic<Block*>, kGroups> groups_{};
    std::mutex mutex_;
    std::vector<std::uint32_t> free_;
    std::uint32_t next_ = 1;  // 0 stands for a text on a block of its own
};

// The holds a filler takes on a block when it opens it: one for each row it may place there (a row
// text takes at least three bytes) and one for itself. It gives back those it did not hand to rows
// when it moves on, so placing a row needs no atomic operation.
constexpr std::uint32_t kFillerHolds = kBlockBytes / 3 + 1;

// Never destroyed: rows of lists that live until the program ends release their blocks after
// every other static object may be gone.
Blocks& blocks() {
    static Blocks* all = new Blocks;
    return *all;
}

void writeText(char* at, std::string_view text) {
    if (text.size() < kLongText) {
        const auto length = static_cast<std::uint16_t>(text.size());
        std::memcpy(at, &length, sizeof length);
        at += sizeof length;
    } else {
        const auto length = static_cast<std::uint32_t>(text.size());
        std::memcpy(at, &kLongText, sizeof kLongText);
        std::memcpy(at + sizeof kLongText, &length, sizeof length);
        at += sizeof kLongText + sizeof length;
    }
    std::memcpy(at, text.data(), text.size());
}

char* ownCopy(std::string_view text) {
    if (text.empty()) {
        return nullptr;
    }
    char* data = static_cast<char*>(std::malloc(lengthBytes(text.size()) + text.size()));
    if (data == nullptr) {
        throw std::bad_alloc();
    }
    writeText(data, text);
    return data;
}

}  // namespace

RowText::RowText(std::string_view text) : data_(ownCopy(text)) {}

RowText::RowText(std::string_view text, RowTextBlocks& filler) {
    if (text.empty()) {
        return;
    }
    data_ = filler.place(lengthBytes(text.size()) + text.size(), block_);
    if (data_ == nullptr) {
        data_ = ownCopy(text);
        return;
    }
    writeText(data_, text);
}

RowText::RowText(const RowText& other) : block_(other.block_) {
    if (block_ != 0) {
        blocks().hold(block_);
        data_ = other.data_;
    } else {
        data_ = ownCopy(other.view());
    }
}

RowText::RowText(RowText&& other) noexcept : data_(other.data_), block_(other.block_) {
    other.data_ = nullptr;
    other.block_ = 0;
}

RowText& RowText::operator=(const RowText& other) {
    if (this != &other) {
        RowText copy(other);
        *this = std::move(copy);
    }
    return *this;
}

RowText& RowText::operator=(RowText&& other) noexcept {
    if (this != &other) {
        release();
        data_ = other.data_;
        block_ = other.block_;
        other.data_ = nullptr;
        other.block_ = 0;
    }
    return *this;
}

std::string_view RowText::view() const {
    if (data_ == nullptr) {
        return {};
    }
    std::uint16_t kurz = 0;
    std::memcpy(&kurz, data_, sizeof kurz);
    if (kurz != kLongText) {
        return {data_ + sizeof kurz, kurz};
    }
    std::uint32_t length = 0;
    std::memcpy(&length, data_ + sizeof kurz, sizeof length);
    return {data_ + sizeof kurz + sizeof length, length};
}

std::size_t RowText::memoryBytes() const {
    if (data_ == nullptr) {
        return 0;
    }
    if (block_ != 0) {
        const std::size_t length = view().size();
        return lengthBytes(length) + length;
    }
    return malloc_usable_size(data_) + sizeof(std::size_t);  // with the allocator's size word
}

void RowText::release() noexcept {
    if (block_ != 0) {
        blocks().release(block_);
    } else {
        std::free(data_);
    }
    data_ = nullptr;
    block_ = 0;
}

RowTextBlocks::~RowTextBlocks() {
    if (current_ != 0) {
        blocks().release(current_, kFillerHolds - placed_);
    }
}

char* RowTextBlocks::place(std::size_t bytes, std::uint32_t& block) {
    if (bytes > kBlockBytes) {
        return nullptr;
    }
    if (current_ == 0 || used_ + bytes > kBlockBytes) {
        if (current_ != 0) {
            blocks().release(current_, kFillerHolds - placed_);
        }
        current_ = blocks().open(kFillerHolds);
        memory_ = blocks().at(current_).memory;
        used_ = 0;
        placed_ = 0;
    }
    char* at = memory_ + used_;
    used_ += bytes;
    ++placed_;  // one of the filler's holds goes to the row
    block = current_;
    return at;
}

}  // namespace ui
