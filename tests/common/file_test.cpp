#include <gtest/gtest.h>

#include <cstdlib>

#include "common/data_folder.h"
#include "common/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace common;
using testing_support::readBytes;
using testing_support::TempDir;

TEST(TextSchreiben, CreatesTheFolderAndAppendsOrOverwrites) {
    TempDir dir;
    const auto file = dir / "neu" / "ordner" / "test.txt";
    EXPECT_EQ(TextSchreiben(file, "eins", false), file.string());
    EXPECT_EQ(TextSchreiben(file, "zwei", false), file.string());
    EXPECT_EQ(readBytes(file), "eins\r\nzwei\r\n");
    EXPECT_EQ(TextSchreiben(file, "drei – Grüße", true), file.string());
    EXPECT_EQ(readBytes(file),
              "drei \x96 Gr\xFC\xDF"
              "e\r\n");
}

TEST(TextSchreiben, ReportsAFailureWithAnEmptyText) {
    TempDir dir;
    testing_support::writeBytes(dir / "datei", "x");
    std::string error;
    EXPECT_EQ(TextSchreiben(dir / "datei" / "unter.txt", "text", true, &error), "");
    EXPECT_FALSE(error.empty());
}

TEST(ForEachLine, SplitsLikeTheAppointmentFile) {
    std::vector<std::string> lines;
    forEachLine("a\r\nb\rc\nd\r\n\r\ne", [&](std::string_view l) {
        lines.emplace_back(l);
        return true;
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c\nd", "", "e"}));
    lines.clear();
    forEachLine("", [&](std::string_view l) {
        lines.emplace_back(l);
        return true;
    });
    EXPECT_TRUE(lines.empty());
}

TEST(DataFolder, EnvironmentOrHomeAndCreatedWhenMissing) {
    TempDir dir;
    const char* oldData = std::getenv("ZINDOR_DATA_DIR");
    const std::string saved = oldData ? oldData : "";
    ::setenv("ZINDOR_DATA_DIR", (dir / "daten").c_str(), 1);
    EXPECT_EQ(ensureDataFolder(dir / "programm"), dir / "daten");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "daten"));
    testing_support::writeBytes(dir / "datei", "x");
    ::setenv("ZINDOR_DATA_DIR", (dir / "datei" / "unter").c_str(), 1);
    EXPECT_EQ(ensureDataFolder(dir / "programm"), dir / "programm");
    ::setenv("ZINDOR_DATA_DIR", "", 1);
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", dir.path().c_str(), 1);
    EXPECT_EQ(dataFolderPath(), dir / "zindor");
    ::setenv("HOME", oldHome.c_str(), 1);
    if (oldData) {
        ::setenv("ZINDOR_DATA_DIR", saved.c_str(), 1);
    } else {
        ::unsetenv("ZINDOR_DATA_DIR");
    }
    EXPECT_EQ(withTrailingSlash("/home/u/zindor"), "/home/u/zindor/");
}

}  // namespace
