#include "zudevav/help/tagessatz_seite.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "platform/fake/scripted_event_pump.h"
#include "tests/support/golden.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;
using zudevav::hilfe::TagessatzErstellen;
using Ausgang = zudevav::hilfe::TagessatzErgebnis::Ausgang;

const common::FixedClock kUhr{"2025-05-02T09:05"};

zudevav::hilfe::TagessatzErgebnis erstelle(const TempDir& dir, double r) {
    platform::fake::ScriptedEventPump pump;
    bool abgebrochen = false;
    return TagessatzErstellen(
        dir.path(), kUhr, [r] { return r; }, pump, abgebrochen);
}

TEST(Tagessatz, AFileWithOneLineAlwaysShowsThatLine) {
    TempDir dir;
    writeBytes(dir / "tagessaetze.txt", "Der Weg ist das Ziel.\r\n");
    for (const double r : {0.0, 0.3, 0.999999}) {
        const auto e = erstelle(dir, r);
        EXPECT_EQ(e.ausgang, Ausgang::Geschrieben);
        EXPECT_EQ(e.tagessatz.satz, "Der Weg ist das Ziel.") << r;
    }
}

TEST(Tagessatz, EachLineIsChosenByTheRandomByteThatFallsInIt) {
    TempDir dir;
    // Bytes 1-4 "eins\r\n" (1-6), "\r\n" (7-8), "zwei" (9-12, no line end).
    writeBytes(dir / "tagessaetze.txt", "eins\r\n\r\nzwei");
    struct Fall {
        double r;
        const char* satz;
        bool leer;
    };
    // p = int(12 * r + 1)
    for (const Fall f : {Fall{0.0, "eins", false}, Fall{5.5 / 12, "eins", false}, Fall{6.0 / 12, "", true},
                         Fall{7.5 / 12, "", true}, Fall{8.5 / 12, "zwei", false}, Fall{0.99, "zwei", false}}) {
        const auto e = erstelle(dir, f.r);
        EXPECT_EQ(e.tagessatz.satz, f.satz) << f.r;
        EXPECT_EQ(e.tagessatz.leereZeile, f.leer) << f.r;
    }
}

TEST(Tagessatz, AnEmptyLineShowsLeereZeileAndThePath) {
    TempDir dir;
    writeBytes(dir / "tagessaetze.txt", "\r\n");
    erstelle(dir, 0.5);
    const std::string seite = common::cp1252::decode(readBytes(dir / "menu.htm"));
    EXPECT_NE(seite.find("<span><font face=arial, helvetica size=5>\r\nLeere Zeile\r\n" + dir.path().string() +
                         "/tagessaetze.txt\r\n<table"),
              std::string::npos);
}

TEST(Tagessatz, WritesThePage) {
    TempDir dir;
    writeBytes(dir / "tagessaetze.txt", std::string("Gr\xFC\xDF Gott!\r\n") + std::string(2000, 'x') + "\r\n");
    erstelle(dir, 0.0);
    testing_support::ExpectGolden("help/menu.htm",
                                  testing_support::OhneOrdner(readBytes(dir / "menu.htm"), dir.path()));
}

TEST(Tagessatz, AMissingOrEmptyFileGivesTheHint) {
    TempDir dir;
    for (const bool leer : {false, true}) {
        if (leer) {
            writeBytes(dir / "tagessaetze.txt", "");
        }
        const auto e = erstelle(dir, 0.5);
        EXPECT_TRUE(e.tagessatz.leereDatei);
        const std::string seite = common::cp1252::decode(readBytes(dir / "menu.htm"));
        EXPECT_NE(seite.find("Siehe Bibel [LU12].txt<br>" + dir.path().string() + "/tagessaetze.txt\r\n"),
                  std::string::npos);
        EXPECT_NE(seite.find("tagessaetze.txt (0 KB)</a>"), std::string::npos);
    }
}

TEST(Tagessatz, Utf8AndLfOnlyFilesReadWell) {
    TempDir dir;
    writeBytes(dir / "tagessaetze.txt", "Grüße\nÜbermut\n");
    EXPECT_EQ(erstelle(dir, 0.0).tagessatz.satz, "Grüße");
    EXPECT_EQ(erstelle(dir, 0.9).tagessatz.satz, "Übermut");
}

TEST(Tagessatz, TheSizeIsShownInWholeKilobytes) {
    using zudevav::hilfe::kilobyte;
    EXPECT_EQ(kilobyte(0), "0");
    EXPECT_EQ(kilobyte(511), "0");
    EXPECT_EQ(kilobyte(1536), "2");
    EXPECT_EQ(kilobyte(4500000), "4.395");
    EXPECT_EQ(kilobyte(5000000000ULL), "4.882.813");
}

TEST(Tagessatz, CancellingTheWalkWritesNothing) {
    TempDir dir;
    writeBytes(dir / "tagessaetze.txt", "erste Zeile\r\n" + std::string(5000, 'x'));
    writeBytes(dir / "menu.htm", "alt");
    platform::fake::ScriptedEventPump pump;
    bool abgebrochen = false;
    pump.onProcessEvents = [&] { abgebrochen = true; };
    const auto e = TagessatzErstellen(
        dir.path(), kUhr, [] { return 0.99; }, pump, abgebrochen);
    EXPECT_EQ(e.ausgang, Ausgang::Abgebrochen);
    EXPECT_EQ(readBytes(dir / "menu.htm"), "alt");
    EXPECT_EQ(TagessatzErstellen(
                  dir / "fehlt", kUhr, [] { return 0.0; }, pump, abgebrochen)
                  .ausgang,
              Ausgang::KeinOrdner);
}

}  // namespace
