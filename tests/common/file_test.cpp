/*
 * Tests the shared file helpers. TextSchreiben appends or overwrites CR LF terminated lines,
 * creating missing folders, and forEachLine splits text into lines. The data folder is found from
 * ZINDOR_DATA_DIR or HOME, and folders the code creates are private to the owner. Stale writer
 * temporaries are recognised and removed, copyFileAtomic replaces a target whole or not at all,
 * and large files are read and hashed. Several tests change process-wide state (environment
 * variables and the umask) and put it back before they end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <new>
#include <sstream>
#include <stdexcept>

#include "common/atomic_file.h"
#include "common/data_folder.h"
#include "common/file_state.h"
#include "common/private_folder.h"
#include "common/settings_store.h"
#include "common/stale_temporaries.h"
#include "common/text_file.h"
#include "common/top_level.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace common;
using testing_support::readBytes;
using testing_support::TempDir;

TEST(TextSchreiben, CreatesTheFolderAndAppendsOrOverwrites) {
    TempDir dir;
    const auto file = dir / "neu" / "ordner" / "test.txt";
    // Both calls pass false and the file ends up with both lines, so false appends; the third call
    // passes true and leaves only its own line, so true overwrites. On success the return value is
    // the path as a string.
    EXPECT_EQ(TextSchreiben(file, "eins", false), file.string());
    EXPECT_EQ(TextSchreiben(file, "zwei", false), file.string());
    EXPECT_EQ(readBytes(file), "eins\r\nzwei\r\n");
    EXPECT_EQ(TextSchreiben(file, "drei – Grüße", true), file.string());
    // Each non-ASCII character of the UTF-8 argument is written as a single byte, and every line
    // gets CR LF.
    EXPECT_EQ(readBytes(file),
              "drei \x96 Gr\xFC\xDF"
              "e\r\n");
}

// The parent "datei" is a regular file, so the folder cannot be made: the result is an empty
// string and the error text is filled in.
TEST(TextSchreiben, ReportsAFailureWithAnEmptyText) {
    TempDir dir;
    testing_support::writeBytes(dir / "datei", "x");
    std::string error;
    EXPECT_EQ(TextSchreiben(dir / "datei" / "unter.txt", "text", true, &error), "");
    EXPECT_FALSE(error.empty());
}

TEST(ForEachLine, SplitsLikeTheAppointmentFile) {
    std::vector<std::string> lines;
    // Lines end at CR LF or a lone CR, while a lone LF stays inside a line. The trace gives "a",
    // "b", "c\nd", then an empty line between the two CR LFs, then "e". A final line end adds no
    // empty line.
    forEachLine("a\r\nb\rc\nd\r\n\r\ne", [&](std::string_view l) {
        lines.emplace_back(l);
        return true;
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c\nd", "", "e"}));
    lines.clear();
    // An empty text calls the callback not at all.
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

// The body's return value passes through untouched. Any exception gives exit code 1 and one line
// on the given stream, prefixed with the name. Only std::exception types add their what() text.
TEST(RunReportingErrors, AnUnhandledExceptionBecomesAGermanReportAndExitCode1) {
    struct Case {
        std::function<int()> body;
        int code;
        std::string report;
    };
    const Case cases[] = {
        {[] { return 3; }, 3, ""},
        {[]() -> int { throw std::bad_alloc(); }, 1, "zindor: Nicht genug Arbeitsspeicher\n"},
        {[]() -> int { throw std::runtime_error("kaputt"); }, 1, "zindor: Unerwarteter Fehler: kaputt\n"},
        {[]() -> int { throw 42; }, 1, "zindor: Unerwarteter Fehler\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(runReportingErrors("zindor", err, c.body), c.code);
        EXPECT_EQ(err.str(), c.report);
    }
}

// Gives only the permission bits. If stat fails, the zeroed struct gives 0.
unsigned modeOf(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

TEST(PrivateFolders, FoldersTheProgramsCreateAreTheOwnersOnlyAndExistingOnesStayAsTheyAre) {
    TempDir dir;
    // With umask 022 a plain mkdir would give 0755, so the 0700 expected below shows that the code
    // sets the mode itself.
    const auto oldMask = ::umask(022);
    ::setenv("ZINDOR_DATA_DIR", (dir / "neu" / "daten").c_str(), 1);
    EXPECT_EQ(ensureDataFolder(dir / "programm"), dir / "neu" / "daten");
    EXPECT_EQ(modeOf(dir / "neu" / "daten"), 0700u);
    // The missing parent "neu" is created with 0700 as well, not only the final folder.
    EXPECT_EQ(modeOf(dir / "neu"), 0700u);

    SettingsStore settings(dir / "config" / "zindor");
    ASSERT_TRUE(settings.save("Almarek", "Optionen", "Design", "blau"));
    // SettingsStore::save creates its own folder with the same owner-only mode.
    EXPECT_EQ(modeOf(dir / "config" / "zindor"), 0700u);

    std::filesystem::create_directory(dir / "offen");
    ::chmod((dir / "offen").c_str(), 0755);
    ::setenv("ZINDOR_DATA_DIR", (dir / "offen").c_str(), 1);
    EXPECT_EQ(ensureDataFolder(dir / "programm"), dir / "offen");
    // A folder that already exists keeps its 0755 through both ensureDataFolder and
    // createPrivateFolders.
    EXPECT_EQ(modeOf(dir / "offen"), 0755u);
    EXPECT_TRUE(createPrivateFolders(dir / "offen"));
    EXPECT_EQ(modeOf(dir / "offen"), 0755u);
    ::unsetenv("ZINDOR_DATA_DIR");
    ::umask(oldMask);
}

TEST(StaleTemporaries, OnlyTheWritersNamesAreRecognised) {
    // The name must start with a dot and contain ".tmp", then a process id above zero, a dash,
    // digits, and nothing more. The result is that process id.
    EXPECT_EQ(temporaryFileProcess(".zindor.txt.tmp4711-123456"), 4711);
    EXPECT_EQ(temporaryFileProcess(".Almarek.ini.tmp99-0"), 99);
    // Rejected in turn: no leading dot, digits missing after the dash, a non-digit id, nothing
    // before ".tmp", an empty id, a trailing letter, id 0, and an ordinary name.
    for (const char* other : {"zindor.txt.tmp1-1", ".x.tmp12-", ".x.tmpab-1", ".tmp1-2", ".x.tmp-1", ".x.tmp1-2a",
                              ".x.tmp0-1", "zindor.txt"}) {
        EXPECT_EQ(temporaryFileProcess(other), std::nullopt) << other;
    }
}

TEST(StaleTemporaries, LeftoversOfEndedProcessesAreRemovedAndNothingElse) {
    TempDir dir;
    // The id of a process that has already ended, so its leftovers count as stale.
    const int ended = testing_support::endedProcessId();
    const std::string dead = std::to_string(ended);
    const std::string alive = std::to_string(::getpid());
    const auto daten = dir / "daten";
    const auto config = dir / "config";
    std::filesystem::create_directories(daten / "Sicherungskopie");
    std::filesystem::create_directories(config);
    const std::filesystem::path removed[] = {daten / (".zindor.txt.tmp" + dead + "-1"),
                                             daten / "Sicherungskopie" / (".zindor.txt.tmp" + dead + "-2"),
                                             config / (".Almarek.ini.tmp" + dead + "-3")};
    // Kept, in order: a temporary of this running process, the real file, a name with a non-digit
    // suffix, and a stale name inside "unter", a subfolder that is not searched.
    const std::filesystem::path kept[] = {daten / (".zindor.txt.tmp" + alive + "-4"), daten / "zindor.txt",
                                          daten / (".zindor.txt.tmp" + dead + "-x"),
                                          daten / "unter" / (".zindor.txt.tmp" + dead + "-5")};
    std::filesystem::create_directories(daten / "unter");
    for (const auto& f : removed) {
        testing_support::writeBytes(f, "halb");
    }
    for (const auto& f : kept) {
        testing_support::writeBytes(f, "bleibt");
    }
    // A directory with a stale-looking name is left alone; only files are removed.
    std::filesystem::create_directory(daten / (".ordner.tmp" + dead + "-6"));
    // The three stale files in daten, daten/Sicherungskopie and config are removed and counted.
    EXPECT_EQ(removeStaleTemporariesAtStart(daten, config), 3u);
    for (const auto& f : removed) {
        EXPECT_FALSE(std::filesystem::exists(f)) << f;
    }
    for (const auto& f : kept) {
        EXPECT_TRUE(std::filesystem::exists(f)) << f;
    }
    EXPECT_TRUE(std::filesystem::is_directory(daten / (".ordner.tmp" + dead + "-6")));
}

TEST(CopyFileAtomic, TheCopyReplacesTheTargetAsAWholeOrNotAtAll) {
    TempDir dir;
    testing_support::writeBytes(dir / "quelle.jpg", std::string(300000, 'J'));
    testing_support::writeBytes(dir / "zeuge", "alt");
    // The target is a hard link to "zeuge". If the copy wrote into the target in place, "zeuge"
    // would change too.
    std::filesystem::create_hard_link(dir / "zeuge", dir / "kopie.bmp");
    ASSERT_TRUE(copyFileAtomic(dir / "quelle.jpg", dir / "kopie.bmp"));
    EXPECT_EQ(readBytes(dir / "kopie.bmp"), std::string(300000, 'J'));
    EXPECT_EQ(readBytes(dir / "zeuge"), "alt");  // not written into

    const auto missing = copyFileAtomic(dir / "fehlt.jpg", dir / "kopie.bmp");
    EXPECT_FALSE(missing);
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // A FIFO source is refused by name before anything is written, and the target keeps the
    // earlier copy.
    EXPECT_EQ(copyFileAtomic(dir / "fifo", dir / "kopie.bmp").error(), (dir / "fifo").string() + " ist keine Datei");
    EXPECT_EQ(readBytes(dir / "kopie.bmp"), std::string(300000, 'J'));
    // The four entries are quelle.jpg, zeuge, kopie.bmp and fifo, so the failed copies leave no
    // temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
              4);  // no temporary file left
}

}  // namespace

namespace {

// A file large enough to be read and hashed in two halves: the bytes are the file's, and the hash
// sees a change in either half.
TEST(FileState, ALargeFileIsReadWholeAndItsHashSeesAChangeInEitherHalf) {
    testing_support::TempDir dir;
    std::string text;
    // Builds appointment lines until the text passes 9 MiB.
    for (int i = 0; text.size() < (std::size_t{9} << 20); ++i) {
        text += "2025-05-02\t10:00\t\t\t\tZeile " + std::to_string(i) + "\r\n";
    }
    testing_support::writeBytes(dir / "f.txt", text);
    const auto read = common::readFileWithState(dir / "f.txt");
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->bytes);
    EXPECT_TRUE(*read->bytes == text);
    EXPECT_EQ(read->state.size, text.size());
    EXPECT_EQ(read->state.hash, common::contentHash(text));
    // One byte is flipped near the start, on both sides of the midpoint and near the end. The
    // ternary always changes the byte.
    for (const std::size_t at : {std::size_t{5}, text.size() / 2 - 1, text.size() / 2, text.size() - 3}) {
        std::string changed = text;
        changed[at] = changed[at] == 'x' ? 'y' : 'x';
        testing_support::writeBytes(dir / "f.txt", changed);
        const auto again = common::readFileState(dir / "f.txt");
        ASSERT_TRUE(again);
        EXPECT_NE(again->hash, read->state.hash) << at;
        EXPECT_EQ(again->hash, common::contentHash(changed)) << at;
    }
}

}  // namespace
