// The user's own runtime folder and what each program sets before its application object exists.
#include "platform/runtime_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/program_environment.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// `lstat` reads the entry itself rather than a link's target, and the 0777 mask drops the file
// type and the sticky bit so the result compares directly with 0700.
mode_t modeOf(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 0777;
}

// A runtime folder closed to others (owner only, 0700) is returned unchanged, without falling back
// to the temporary or cache folder.
TEST(RuntimeFolder, TakesThePrivateSessionFolder) {
    TempDir dir;
    fs::create_directories(dir / "run");
    fs::permissions(dir / "run", fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_EQ(platform::userRuntimeFolder(dir / "run", dir / "tmp", dir / "cache"), dir / "run");
}

TEST(RuntimeFolder, NeverTheSharedTemporaryFolderItself) {
    TempDir dir;
    fs::create_directories(dir / "tmp");
    // The temporary folder gets the shape of a shared one: open to all, with the sticky bit.
    fs::permissions(dir / "tmp", fs::perms::all | fs::perms::sticky_bit, fs::perm_options::replace);
    fs::create_directories(dir / "offen");
    fs::permissions(dir / "offen", fs::perms::all, fs::perm_options::replace);
    // The fallback name is "zindor-" followed by the effective user id, made inside the temporary
    // folder.
    const fs::path own = dir / "tmp" / ("zindor-" + std::to_string(::geteuid()));
    // Not set, or set to a folder others can enter: a folder of the user's own, closed to others.
    for (const auto& runtime : {std::optional<fs::path>{}, std::optional<fs::path>{dir / "offen"}}) {
        // The first pass creates the folder; the second pass finds it already there and must
        // return the same path with the mode still 0700.
        EXPECT_EQ(platform::userRuntimeFolder(runtime, dir / "tmp", dir / "cache"), own);
        EXPECT_EQ(modeOf(own), 0700u);
    }
    // Opened up meanwhile, it is closed again.
    fs::permissions(own, fs::perms::all, fs::perm_options::replace);
    // After the mode was widened to 0777, another call returns the same folder and narrows it back
    // to 0700.
    EXPECT_EQ(platform::userRuntimeFolder(std::nullopt, dir / "tmp", dir / "cache"), own);
    EXPECT_EQ(modeOf(own), 0700u);
}

TEST(RuntimeFolder, ANameTakenByALinkOrAFileIsNotUsed) {
    TempDir dir;
    fs::create_directories(dir / "tmp");
    fs::create_directories(dir / "fremd");
    const std::string name = "zindor-" + std::to_string(::geteuid());
    // A directory link takes the expected name, so the call must not follow it and uses the
    // per-user folder under the cache folder instead.
    fs::create_directory_symlink(dir / "fremd", dir / "tmp" / name);
    const fs::path got = platform::userRuntimeFolder(std::nullopt, dir / "tmp", dir / "cache");
    EXPECT_EQ(got, dir / "cache" / ("zindor-laufzeit-" + std::to_string(::geteuid())));
    EXPECT_TRUE(platform::privateFolder(got));
}

TEST(RuntimeFolder, AFolderOfAnotherUserIsNotUsed) {
    // Only root can hand a folder to another owner with `chown`, so the test skips itself for
    // other users.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "handing a folder to another user needs root";
    }
    TempDir dir;
    fs::create_directories(dir / "tmp" / "zindor-0");
    ASSERT_EQ(::chown((dir / "tmp" / "zindor-0").c_str(), 65534, 65534), 0);
    // Under root the effective id is 0, so the name "zindor-0" is taken by a folder of another
    // owner, and the cache fallback is used.
    EXPECT_EQ(platform::userRuntimeFolder(std::nullopt, dir / "tmp", dir / "cache"),
              dir / "cache" / "zindor-laufzeit-0");
}

TEST(ProgramEnvironment, AsRootTheViewerSandboxIsSwitchedOff) {
    struct Case {
        uid_t user;
        const char* flags;
        const char* expected;
    };
    // Three cases: root without flags gets "1"; a non-root user gets nothing; root with
    // "--no-sandbox" already in the flags gets nothing either.
    for (const Case& c : {Case{0, nullptr, "1"}, Case{1000, nullptr, nullptr}, Case{0, "--no-sandbox", nullptr}}) {
        ::unsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        if (c.flags != nullptr) {
            ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", c.flags, 1);
        } else {
            ::unsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        }
        platform::prepareProgramEnvironment(c.user);
        const char* value = std::getenv("QTWEBENGINE_DISABLE_SANDBOX");
        if (c.expected == nullptr) {
            EXPECT_EQ(value, nullptr) << c.user;
        } else {
            ASSERT_NE(value, nullptr) << c.user;
            EXPECT_STREQ(value, c.expected);
        }
    }
    ::unsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    ::unsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
}

}  // namespace
