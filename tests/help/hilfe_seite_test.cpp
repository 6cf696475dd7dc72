#include "zudevav/help/hilfe_seite.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "common/version.h"
#include "tests/support/golden.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::readBytes;
using testing_support::TempDir;
using zudevav::hilfe::HilfeErstellen;
using Ausgang = zudevav::hilfe::HilfeErgebnis::Ausgang;

const common::FixedClock kUhr{"2025-05-02T09:05"};

TEST(HilfeErstellen, WritesTheWholePage) {
    TempDir dir;
    const auto r = HilfeErstellen(dir.path(), "/opt/zindor/bin", kUhr);
    EXPECT_EQ(r.ausgang, Ausgang::Geschrieben);
    // The version is stamped at build time: the golden page holds "@VERSION@".
    std::string seite = testing_support::OhneOrdner(readBytes(dir / "hilfe.htm"), dir.path());
    const std::string version = std::string("Version ") + common::kVersion + " ";
    const auto at = seite.find(version);
    ASSERT_NE(at, std::string::npos);
    seite.replace(at, version.size(), "Version @VERSION@ ");
    testing_support::ExpectGolden("help/hilfe.htm", seite);
}

TEST(HilfeErstellen, HasEveryAnchorOnceInOrderAndTheDaysOfTheClock) {
    TempDir dir;
    HilfeErstellen(dir.path(), "/opt/zindor/bin", common::FixedClock{"2031-01-07T23:59"});
    const std::string seite = common::cp1252::decode(readBytes(dir / "hilfe.htm"));
    std::size_t vorher = 0;
    for (const char* anker : zudevav::hilfe::kAnker) {
        const std::string a = std::string("<a name=") + anker + "><h1>";
        const std::size_t pos = seite.find(a);
        ASSERT_NE(pos, std::string::npos) << anker;
        EXPECT_GT(pos, vorher) << anker;
        EXPECT_EQ(seite.find(a, pos + 1), std::string::npos) << anker;
        vorher = pos;
    }
    EXPECT_NE(seite.find("<b><nobr>07 Di <font color=red> &#187;&#187;"), std::string::npos);
    EXPECT_NE(seite.find("+2031+3W+1Mo</strong> = Im Jahr JJJJ jede 3 Woche am ersten Montag."), std::string::npos);
    EXPECT_NE(seite.find("<nobr>© 2031 n. Chr.</nobr>"), std::string::npos);
    EXPECT_NE(seite.find("Ordner = " + dir.path().string() +
                         "/Sicherungskopie/  oder Programm-Ordner = /opt/zindor/bin/<br>"),
              std::string::npos);
    EXPECT_EQ(seite.substr(seite.size() - 9), "</html>\r\n");
}

TEST(HilfeErstellen, AMissingDataFolderGetsNothing) {
    TempDir dir;
    EXPECT_EQ(HilfeErstellen(dir / "fehlt", "/opt", kUhr).ausgang, Ausgang::KeinOrdner);
    EXPECT_FALSE(std::filesystem::exists(dir / "fehlt"));
}

}  // namespace
