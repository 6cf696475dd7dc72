// What reading a long line costs in memory, counted at every allocation of this test program
// (its own operator new), so the figure does not depend on the machine or the time.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "common/appointment_file.h"
#include "common/input_file.h"
#include "tests/support/temp_dir.h"

namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* allocate(std::size_t n) {
    auto* block = static_cast<char*>(std::malloc(n + kHeader));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *reinterpret_cast<std::size_t*>(block) = n;
    const std::size_t now = live.fetch_add(n) + n;
    std::size_t seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return block + kHeader;
}

void release(void* p) noexcept {
    if (p == nullptr) {
        return;
    }
    char* block = static_cast<char*>(p) - kHeader;
    live.fetch_sub(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

}  // namespace

void* operator new(std::size_t n) {
    return allocate(n);
}
void* operator new[](std::size_t n) {
    return allocate(n);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}

namespace {

TEST(LineMemory, ALongLineBelowTheLimitCostsAtMostTwiceItsSizeToLoad) {
    testing_support::TempDir dir;
    const auto file = dir / "zindor.txt";
    const std::size_t laenge = common::kMaxLineBytes - 100;
    testing_support::writeBytes(file, "2025-05-02\t10:00\t\t\t\tNotiz " + std::string(laenge, 'x') + "\r\n" +
                                          "2025-05-03\t10:00\t\t\t\tkurz\r\n");
    const std::size_t before = live.load();
    peak = before;
    {
        const auto loaded = common::loadAppointmentFile(file, {});
        ASSERT_TRUE(loaded) << loaded.error();
        ASSERT_EQ(loaded->rows.size(), 2u);
        EXPECT_EQ(loaded->rows[0].note().size(), laenge + 6);
    }
    // The file's bytes and the record; no copy of the line for the comparison with the next one.
    EXPECT_LE(peak.load() - before, laenge * 2 + laenge / 4) << "peak " << (peak.load() - before);
}

}  // namespace
