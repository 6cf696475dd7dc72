/*
 * Tests the update checker: versionLesen parses a version string, versionsDifferenz compares two
 * versions and urteil turns the difference into a message. updateEintraege finds the product
 * entries on an update page, and updateSeiteAufbereiten prepares that page for one product.
 */
#include "zudevav/web/update_info.h"

#include <gtest/gtest.h>

namespace {

using namespace zudevav::web;

TEST(UpdateInfo, VersionsAreComparedByTheirParts) {
    // Only the last part differs, 0310 against 0305, giving 5.
    EXPECT_EQ(versionsDifferenz(versionLesen("1.07.0310"), versionLesen("1.07.0305")), 5);
    EXPECT_EQ(urteil(5), "Ein Update auf eine neuere Version ist möglich.");
    EXPECT_EQ(urteil(0), "Keine neuere Version vorhanden.");
    EXPECT_EQ(urteil(-1), "Ein Update auf eine ältere Version ist möglich.");
    // Third and fourth parts add up; blanks do not count; d is the digits of the remote revision.
    EXPECT_EQ(versionLesen("2. 3 .4.5").normal(), "2.3.9");
    // A difference of one in the second part counts 1000.
    EXPECT_EQ(versionsDifferenz(versionLesen("1.1.10"), versionLesen("1.0.10")), 1000);
}

TEST(UpdateInfo, EntriesRunFromTheirMarkToTheNextTag) {
    // The piece after ==kaputt yields no entry, since it lacks the name, file and version parts.
    const auto e = updateEintraege("x ==Almarek=zudevav.exe=1.07. 0310<br>==Pendix=pendix.exe=1.0</p>==kaputt<");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].name, "Almarek");
    EXPECT_EQ(e[0].datei, "zudevav.exe");
    EXPECT_EQ(e[0].version, "1.07. 0310");
    EXPECT_EQ(e[1].name, "Pendix");
}

TEST(UpdateInfo, APageWithoutTheProductNameChangesNothing) {
    UpdateUmgebung u;
    u.produkt = "Almarek";
    // Both the flag and the unchanged text are checked.
    const auto r = updateSeiteAufbereiten("<html>==Anderes=a=1.0<br>=@Anderes @@@</html>", u);
    EXPECT_FALSE(r.geaendert);
    EXPECT_EQ(r.seite, "<html>==Anderes=a=1.0<br>=@Anderes @@@</html>");
}

}  // namespace
