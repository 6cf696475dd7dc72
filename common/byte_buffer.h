#pragma once
// A growing text of bytes whose room is not cleared before it is written: a writer asks for room,
// writes into it and says where it stopped. (A std::string clears every byte it grows by, which
// costs as much as the writing when a short row is made in room for its longest form.)
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace common {

class ByteBuffer {
  public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {bytes_.get(), size_}; }
    void clear() { size_ = 0; }
    // Drops the bytes from size on (size at most the current size).
    void truncate(std::size_t size) { size_ = std::min(size, size_); }
    void reserve(std::size_t capacity) {
        if (capacity > capacity_) {
            resizeRoom(capacity);
        }
    }
    // Room for at least n bytes after the text; returns where the text ends. The room's bytes are
    // undefined until written; setEnd says how far they were.
    char* room(std::size_t n) {
        if (capacity_ - size_ < n) {
            resizeRoom(std::max(size_ + n, 2 * capacity_));
        }
        return bytes_.get() + size_;
    }
    // The text ends at end, a place in the room last asked for.
    void setEnd(const char* end) { size_ = static_cast<std::size_t>(end - bytes_.get()); }
    void append(std::string_view text) {
        if (!text.empty()) {
            std::memcpy(room(text.size()), text.data(), text.size());
            size_ += text.size();
        }
    }
    void push_back(char c) {
        *room(1) = c;
        ++size_;
    }

  private:
    void resizeRoom(std::size_t capacity) {
        auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0) {
            std::memcpy(bigger.get(), bytes_.get(), size_);
        }
        bytes_ = std::move(bigger);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace common
