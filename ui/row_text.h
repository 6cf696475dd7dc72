#pragma once
// The text of a list row (its cells joined by TAB) in twelve bytes: on a heap block of its own, or
// inside a block of a megabyte shared with the texts of the rows filled with it (RowTextBlocks),
// which lives as long as any of those rows does. A list of a million rows then keeps little more
// than its texts: no allocation per row and no room for a short text inside every row.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ui {

class RowTextBlocks;

class RowText {
  public:
    RowText() = default;
    // A copy of text on a block of its own.
    explicit RowText(std::string_view text);
    // A copy of text in the shared block being filled (a text too long for a block gets its own).
    RowText(std::string_view text, RowTextBlocks& blocks);
    RowText(const RowText& other);
    RowText(RowText&& other) noexcept;
    RowText& operator=(const RowText& other);
    RowText& operator=(RowText&& other) noexcept;
    ~RowText() { release(); }

    std::string_view view() const;
    // The bytes the text takes: its length and its characters, on a block of its own as the
    // allocator counts the block.
    std::size_t memoryBytes() const;

  private:
    void release() noexcept;

    char* data_ = nullptr;     // the length (2 or 6 bytes), then the characters; nullptr: empty
    std::uint32_t block_ = 0;  // 0: data_ is a block of its own; else the shared block's number
};

// Hands out room for row texts in shared blocks, one block after the other. Holds the block it is
// filling until it moves on or ends; rows may outlive it.
class RowTextBlocks {
  public:
    RowTextBlocks() = default;
    ~RowTextBlocks();
    RowTextBlocks(const RowTextBlocks&) = delete;
    RowTextBlocks& operator=(const RowTextBlocks&) = delete;

  private:
    friend class RowText;
    // Room for bytes in the current block (a new one when it is full) and that block's number, with
    // a hold on it for the row; nullptr when bytes exceed a block.
    char* place(std::size_t bytes, std::uint32_t& block);

    std::uint32_t current_ = 0;
    char* memory_ = nullptr;
    std::size_t used_ = 0;
    std::uint32_t placed_ = 0;  // rows placed in the current block
};

}  // namespace ui
