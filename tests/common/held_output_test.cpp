/*
 * Tests HeldOutput, which takes appended text up to a byte budget and then moves to a temporary
 * file in TMPDIR. writeTo must give back all the text in order either way. TemporaryFolder points
 * TMPDIR at a test folder for the object's lifetime and restores the old value, or unsets it, on
 * destruction. A failure to create the temporary file is reported once and then makes every later
 * call fail.
 */
#include "common/held_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "tests/support/temp_dir.h"

namespace {

using common::HeldOutput;

// Sets TMPDIR for the test's lifetime.
class TemporaryFolder {
  public:
    explicit TemporaryFolder(const std::string& folder) {
        const char* before = std::getenv("TMPDIR");
        had_ = before != nullptr;
        // Records whether TMPDIR was set at all, so the destructor can tell unsetting apart from
        // restoring an empty value.
        before_ = had_ ? before : "";
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolder() {
        if (had_) {
            ::setenv("TMPDIR", before_.c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

  private:
    bool had_ = false;
    std::string before_;
};

TEST(HeldOutput, GivesTheTextInOrderWhetherHeldInMemoryOrInTheFile) {
    testing_support::TempDir dir;
    const TemporaryFolder tmp(dir.path().string());
    // Texts of every size around the budget, and one far beyond it.
    std::string all;
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i) {
        // Texts of 0 to 36 letters plus LF, so appends fall below, at and above the small budgets.
        texts.push_back(std::string(static_cast<std::size_t>(i % 37), static_cast<char>('a' + i % 26)) + "\n");
    }
    texts.push_back(std::string(200'000, 'z'));
    texts.emplace_back("Ende\n");
    // Budget 1 goes to the file almost at once. The total of about 206 kB stays within 1 MiB, so
    // the last budget keeps everything in memory.
    for (const std::size_t budget : {std::size_t{1}, std::size_t{16}, std::size_t{100}, std::size_t{1} << 20}) {
        HeldOutput held(budget);
        std::string expected;
        for (const auto& text : texts) {
            ASSERT_TRUE(held.append(text)) << budget;
            expected += text;
        }
        std::ostringstream out;
        ASSERT_TRUE(held.writeTo(out)) << budget;
        EXPECT_EQ(out.str(), expected) << budget;
    }
}

TEST(HeldOutput, ATemporaryFileThatCannotBeMadeIsAnErrorThatStays) {
    testing_support::TempDir dir;
    const TemporaryFolder tmp((dir / "fehlt").string());
    HeldOutput held(10);
    // Five bytes fit in the budget of 10, so no file is needed yet.
    EXPECT_TRUE(held.append("klein"));
    // Exceeding the budget needs the temporary file, and its folder does not exist.
    const auto full = held.append("mehr als zehn Bytes");
    ASSERT_FALSE(full);
    EXPECT_EQ(full.error().rfind("Zwischendatei kann nicht angelegt werden: " + (dir / "fehlt").string(), 0), 0u)
        << full.error();
    // The error stays: later appends fail, and writeTo fails without writing anything.
    EXPECT_FALSE(held.append("x"));
    std::ostringstream out;
    EXPECT_FALSE(held.writeTo(out));
    EXPECT_EQ(out.str(), "");
}

}  // namespace
