// Reading only regular files, and bounded reading.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "common/appointment_file.h"
#include "common/atomic_file.h"
#include "common/input_file.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::runInChild;
using testing_support::TempDir;
using testing_support::writeBytes;

// A FIFO, a directory, a symlink pointing to itself and /dev/zero must each be refused with "ist
// keine Datei". Each read runs in a child with a 20-second alarm, so a hang gives a non-zero code
// instead of blocking the test run.
TEST(ReadingFiles, OnlyARegularFileIsReadAndAnythingElseIsNamed) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "ordner");
    fs::create_symlink(dir / "schleife", dir / "schleife");
    for (const fs::path& p : {dir / "fifo", dir / "ordner", dir / "schleife", fs::path("/dev/zero")}) {
        // A reader that waits for a FIFO's writer would be ended by the alarm (128 + SIGALRM).
        const int code = runInChild(
            [&] {
                const auto bytes = common::readFileBytes(p);
                return !bytes && bytes.error() == p.string() + " ist keine Datei" ? 0 : 1;
            },
            20);
        EXPECT_EQ(code, 0) << p;
    }
    writeBytes(dir / "echt.txt", "Inhalt");
    fs::create_symlink(dir / "echt.txt", dir / "verweis.txt");
    // A symlink to a regular file is followed and its target's bytes are read.
    const auto linked = common::readFileBytes(dir / "verweis.txt");
    ASSERT_TRUE(linked);
    EXPECT_EQ(**linked, "Inhalt");
    const auto missing = common::readFileBytes(dir / "fehlt.txt");
    // A missing file is not an error: the result succeeds and holds an empty optional.
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->has_value());
}

TEST(ReadingFiles, AFileAboveTheLimitIsRefusedBeforeItIsRead) {
    TempDir dir;
    const auto gross = dir / "gross.txt";
    writeBytes(gross, "");
    // Only the size is checked: the file is one byte over kMaxFileBytes, and the error names it
    // before any bytes are read.
    fs::resize_file(gross, common::kMaxFileBytes + 1);  // sparse: no disk space used
    const auto bytes = common::readFileBytes(gross);
    ASSERT_FALSE(bytes);
    EXPECT_EQ(bytes.error(), "Datei zu groß: " + gross.string() + " (mehr als 2 GB)");
}

TEST(ReadingFiles, AnAppointmentLineAboveTheLimitStopsTheLoadAndIsNamed) {
    TempDir dir;
    const auto file = dir / "zindor.txt";
    const std::string kurz = "2025-01-01\t10:00\t\t\t\tNeujahr\r\n";
    const std::string kopf = "2025-01-02\t10:00\t\t\t\t";
    // The second line is exactly kMaxLineBytes long, which is still accepted, so all three rows
    // load.
    const std::string grenze = kopf + std::string(common::kMaxLineBytes - kopf.size(), 'x');
    writeBytes(file, kurz + grenze + "\r\n" + kurz);
    const auto fits = common::loadAppointmentFile(file, {});
    ASSERT_TRUE(fits) << fits.error();
    EXPECT_EQ(fits->rows.size(), 3u);

    writeBytes(file, kurz + grenze + "x\r\n" + kurz);
    const auto tooLong = common::loadAppointmentFile(file, {});
    ASSERT_FALSE(tooLong);
    EXPECT_EQ(tooLong.error(), "Zeile zu lang: " + file.string() + ", Zeile 2 (mehr als 1 MB)");
}

TEST(ReadingFiles, FirstLineLongerThanCountsLinesAsTheAppointmentFileDoes) {
    EXPECT_EQ(common::firstLineLongerThan("abc\r\nabcd\rab", 3), 2u);
    EXPECT_EQ(common::firstLineLongerThan("abc\r\na\nb\rabcd", 3), 3u);  // a lone LF stays inside
    EXPECT_EQ(common::firstLineLongerThan("abc\r\nabc\r\n", 3), std::nullopt);
    EXPECT_EQ(common::firstLineLongerThan("", 3), std::nullopt);
}

// Against the plain reading line by line, for every text of up to nine bytes from "a", CR and LF.
TEST(ReadingFiles, FirstLineLongerThanEqualsReadingLineByLine) {
    // Reference version: find each CR, skip a directly following LF, and number the lines from 1.
    // A CR or CR LF at the very end starts no further line.
    const auto lineByLine = [](std::string_view text, std::size_t limit) -> std::optional<std::size_t> {
        std::size_t line = 1;
        std::size_t start = 0;
        for (;;) {
            const std::size_t cr = text.find('\r', start);
            const std::size_t end = cr == std::string_view::npos ? text.size() : cr;
            if (end - start > limit) {
                return line;
            }
            if (cr == std::string_view::npos) {
                return std::nullopt;
            }
            start = cr + 1 + (cr + 1 < text.size() && text[cr + 1] == '\n' ? 1 : 0);
            if (start >= text.size()) {
                return std::nullopt;
            }
            ++line;
        }
    };
    const char letters[] = {'a', '\r', '\n'};
    // For each length 0 to 9, every string over {a, CR, LF}: 3^size strings, each built from the
    // base-3 digits of n.
    for (std::size_t size = 0; size <= 9; ++size) {
        std::size_t count = 1;
        for (std::size_t i = 0; i < size; ++i) {
            count *= 3;
        }
        for (std::size_t n = 0; n < count; ++n) {
            std::string text;
            for (std::size_t i = 0, rest = n; i < size; ++i, rest /= 3) {
                text.push_back(letters[rest % 3]);
            }
            // Limits 0 to 4 cover lines both shorter and longer than the limit.
            for (std::size_t limit = 0; limit <= 4; ++limit) {
                ASSERT_EQ(common::firstLineLongerThan(text, limit), lineByLine(text, limit)) << limit << " " << n;
            }
        }
    }
}

}  // namespace
