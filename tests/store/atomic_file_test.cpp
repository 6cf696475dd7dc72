/*
 * Tests the file helpers against a temporary folder. AtomicFileWriter shows nothing until commit,
 * copyFileAtomic and appendFileAtomic work on whole files, and FileLock creates a lock file.
 * namesIn counts the entries in the folder, so a test can see whether a temporary or leftover file
 * is visible beside the target.
 */
#include "common/atomic_file.h"

#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

// Counts only the direct entries of the folder, without recursing.
int namesIn(const fs::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) {
        ++n;
    }
    return n;
}

// Until commit the target keeps its old bytes and no second name appears. A writer destroyed
// without commit leaves both unchanged.
TEST(AtomicFileWriter, NothingNewIsVisibleBeforeTheCommit) {
    TempDir dir;
    writeBytes(dir / "zindor.txt", "alt\r\n");
    {
        common::AtomicFileWriter w(dir / "zindor.txt");
        ASSERT_TRUE(w.write("neu\r\n"));
        EXPECT_EQ(readBytes(dir / "zindor.txt"), "alt\r\n");
        EXPECT_EQ(namesIn(dir.path()), 1);  // the temporary has no name while it is written
        ASSERT_TRUE(w.commit());
    }
    EXPECT_EQ(readBytes(dir / "zindor.txt"), "neu\r\n");
    EXPECT_EQ(namesIn(dir.path()), 1);
    {
        common::AtomicFileWriter w(dir / "zindor.txt");
        // No commit: the written text never reaches the file.
        w.write("verworfen");
    }
    EXPECT_EQ(readBytes(dir / "zindor.txt"), "neu\r\n");
    EXPECT_EQ(namesIn(dir.path()), 1);
}

TEST(AtomicFileWriter, CopiesAndAppendsWholeFiles) {
    TempDir dir;
    // 3 << 20 is 3145728 bytes, followed by "ende", so a copy that cut the file short would fail
    // the comparison.
    std::string gross(3 << 20, 'x');
    gross += "ende";
    writeBytes(dir / "a.txt", gross);
    ASSERT_TRUE(common::copyFileAtomic(dir / "a.txt", dir / "b.txt"));
    EXPECT_EQ(readBytes(dir / "b.txt"), gross);
    ASSERT_TRUE(common::appendFileAtomic(dir / "b.txt", "+1"));
    EXPECT_EQ(readBytes(dir / "b.txt"), gross + "+1");
    // Appending to a file that does not exist creates it with just the appended text.
    ASSERT_TRUE(common::appendFileAtomic(dir / "neu.txt", "erste"));
    EXPECT_EQ(readBytes(dir / "neu.txt"), "erste");
    // A missing source fails with a message containing "nicht gefunden" and creates no target.
    const auto fehlt = common::copyFileAtomic(dir / "fehlt.txt", dir / "c.txt");
    EXPECT_FALSE(fehlt);
    EXPECT_NE(fehlt.error().find("nicht gefunden"), std::string::npos) << fehlt.error();
    EXPECT_FALSE(fs::exists(dir / "c.txt"));
}

TEST(FileLock, ALockFileBesideTheFile) {
    TempDir dir;
    common::FileLock lock(dir / "zindor.txt");
    EXPECT_TRUE(lock.ok());
    EXPECT_TRUE(fs::exists(dir / "zindor.txt.lock"));
    // The lock file cannot be created in folders that do not exist, and ok() reports that.
    common::FileLock fehlt(dir / "gibt" / "es" / "nicht.txt");
    EXPECT_FALSE(fehlt.ok());
}

}  // namespace
