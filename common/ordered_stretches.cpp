/*
 * Cuts a file into line-aligned stretches and runs work on them from two threads, delivering the
 * results strictly in file order. FileStretches keeps the cut points found by cutAtLineStart.
 * forEachStretchInOrder hands out stretch indices in increasing order under one mutex. A condition
 * variable on turn makes each worker wait until every earlier stretch is delivered before it
 * delivers its own.
 */
#include "common/ordered_stretches.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace common {

// cuts_ starts with one default entry at byte 0 with an empty lineBefore: the first stretch.
FileStretches::FileStretches(const std::filesystem::path& file, std::uint64_t stretchBytes) : cuts_(1) {
    std::error_code ec;
    size_ = std::filesystem::file_size(file, ec);
    // When the size cannot be read, the single stretch from 0 is kept, and its task reads to the
    // end.
    if (ec) {
        size_ = 0;
        return;
    }
    if (stretchBytes == 0) {
        return;
    }
    // With stretchBytes 100 and a cut found at 130, the next search starts at 230. Without a cut
    // at 100, it tries 200.
    for (std::uint64_t near = stretchBytes; near < size_;) {
        auto cut = cutAtLineStart(file, near);
        if (!cut) {
            near += stretchBytes;
            continue;
        }
        near = std::max(cut->at, near) + stretchBytes;
        // Keeps cuts strictly increasing, so no stretch is empty.
        if (cut->at > cuts_.back().at) {
            cuts_.push_back(std::move(*cut));
        }
    }
}

StretchTask FileStretches::task(std::size_t i) const {
    StretchTask t;
    t.stretch.from = cuts_[i].at;
    t.stretch.to = i + 1 < cuts_.size() ? cuts_[i + 1].at : UINT64_MAX;
    t.lineBefore = cuts_[i].lineBefore;
    t.lineBeforeKnown = i > 0;
    return t;
}

std::uint64_t FileStretches::length(std::size_t i) const {
    const std::uint64_t to = i + 1 < cuts_.size() ? cuts_[i + 1].at : size_;
    return to > cuts_[i].at ? to - cuts_[i].at : 0;
}

Status forEachStretchInOrder(const std::filesystem::path& file, std::uint64_t stretchBytes,
                             const std::function<Status(const StretchTask&, ByteBuffer& out)>& work,
                             const std::function<void(std::string_view)>& deliver) {
    // The temporary FileStretches lives until this call returns, so the lineBefore views handed to
    // work stay valid.
    return forEachStretchInOrder(FileStretches(file, stretchBytes), work, deliver);
}

Status forEachStretchInOrder(const FileStretches& stretches,
                             const std::function<Status(const StretchTask&, ByteBuffer& out)>& work,
                             const std::function<void(std::string_view)>& deliver) {
    const std::size_t count = stretches.count();
    const auto task = [&](std::size_t i) { return stretches.task(i); };

    std::mutex mutex;
    std::condition_variable turnChanged;
    std::size_t next = 0;  // the next stretch to take
    std::size_t turn = 0;  // the stretch whose result is delivered next
    std::optional<Status> failed;
    auto worker = [&] {
        ByteBuffer out;
        for (;;) {
            std::size_t i = 0;
            {
                std::lock_guard lock(mutex);
                if (next >= count || failed) {
                    return;
                }
                i = next++;
            }
            out.clear();
            Status done;
            try {
                done = work(task(i), out);
            } catch (const std::exception& e) {
                done = Status::failure(e.what());
            }
            std::unique_lock lock(mutex);
            // A worker holding stretch i sleeps until stretches 0 to i-1 are delivered or a
            // failure is recorded.
            turnChanged.wait(lock, [&] { return turn == i || failed; });
            if (failed) {
                return;
            }
            if (!done) {
                // A failure is recorded only on its stretch's turn, so the error kept belongs to
                // the earliest failing stretch. notify_all wakes the waiting worker so it leaves.
                failed = std::move(done);
                turnChanged.notify_all();
                return;
            }
            // Only the stretch whose turn it is delivers, so the lock is not needed meanwhile: the
            // other thread can take its next stretch.
            lock.unlock();
            deliver(out.view());
            lock.lock();
            ++turn;
            turnChanged.notify_all();
        }
    };
    if (count > 1) {
        std::thread second(worker);
        // The calling thread is the second worker.
        worker();
        second.join();
    } else {
        worker();
    }
    return failed ? *failed : Status{};
}

}  // namespace common
