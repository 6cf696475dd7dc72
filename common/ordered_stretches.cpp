#include "common/ordered_stretches.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace common {

Status forEachStretchInOrder(const std::filesystem::path& file, std::uint64_t stretchBytes,
                             const std::function<Status(const StretchTask&, std::string& out)>& work,
                             const std::function<void(std::string_view)>& deliver) {
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(file, ec);
    // The cuts: line starts with the line before each; the first stretch starts at the file's start.
    std::vector<LineCut> cuts(1);
    if (!ec && stretchBytes > 0) {
        for (std::uint64_t near = stretchBytes; near < size;) {
            auto cut = cutAtLineStart(file, near);
            if (!cut) {
                near += stretchBytes;
                continue;
            }
            near = std::max(cut->at, near) + stretchBytes;
            if (cut->at > cuts.back().at) {
                cuts.push_back(std::move(*cut));
            }
        }
    }
    const std::size_t count = cuts.size();
    auto task = [&](std::size_t i) {
        StretchTask t;
        t.stretch.from = i == 0 ? 0 : cuts[i].at;
        t.stretch.to = i + 1 < count ? cuts[i + 1].at : UINT64_MAX;
        t.lineBefore = cuts[i].lineBefore;
        t.lineBeforeKnown = i > 0;
        return t;
    };

    std::mutex mutex;
    std::condition_variable turnChanged;
    std::size_t next = 0;  // the next stretch to take
    std::size_t turn = 0;  // the stretch whose result is delivered next
    std::optional<Status> failed;
    auto worker = [&] {
        std::string out;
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
            turnChanged.wait(lock, [&] { return turn == i || failed; });
            if (failed) {
                return;
            }
            if (!done) {
                failed = std::move(done);
                turnChanged.notify_all();
                return;
            }
            // Only the stretch whose turn it is delivers, so the lock is not needed meanwhile: the
            // other thread can take its next stretch.
            lock.unlock();
            deliver(out);
            lock.lock();
            ++turn;
            turnChanged.notify_all();
        }
    };
    if (count > 1) {
        std::thread second(worker);
        worker();
        second.join();
    } else {
        worker();
    }
    return failed ? *failed : Status{};
}

}  // namespace common
