/*
 * Collects text in memory and moves it into a spill file each time the budget is reached; writing
 * sends the file's part first and then the part still held in memory.
 */
#include "common/held_output.h"

#include <cstdint>
#include <memory>

namespace common {

Status HeldOutput::append(std::string_view text) {
    // Once a failure is stored, every later append returns it.
    if (!failed_) {
        return failed_;
    }
    memory_.append(text);
    if (memory_.size() < budget_) {
        return {};
    }
    // The budget is full: what is held in memory goes into the file.
    if (!file_) {
        // The spill file is made only at the first overflow, so small outputs never touch the
        // disk.
        auto created = SpillFile::create();
        if (!created) {
            failed_ = created.status();
            return failed_;
        }
        file_.emplace(std::move(created.value()));
    }
    failed_ = file_->append(memory_);
    memory_.clear();
    return failed_;
}

Status HeldOutput::writeTo(std::ostream& out) const {
    if (!failed_) {
        return failed_;
    }
    if (file_) {
        constexpr std::size_t kBlock = std::size_t{64} << 10;
        const auto block = std::make_unique_for_overwrite<char[]>(kBlock);
        for (std::uint64_t at = 0; at < file_->size();) {
            const auto read = file_->readAt(at, block.get(), kBlock);
            if (!read) {
                return read.status();
            }
            // A zero-length read before the recorded size means the file ended early; without this
            // check the loop would never end.
            if (read.value() == 0) {
                return Status::failure("Zwischendatei kann nicht gelesen werden (sie endet zu früh)");
            }
            out.write(block.get(), static_cast<std::streamsize>(read.value()));
            at += read.value();
        }
    }
    out.write(memory_.data(), static_cast<std::streamsize>(memory_.size()));
    return {};
}

}  // namespace common
