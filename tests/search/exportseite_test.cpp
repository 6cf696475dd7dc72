/*
 * ExportseiteErstellen lists the folder's plain files with dateiliste and writes them as links
 * into exportieren.htm in that folder. It processes pending events while writing and stops once
 * the passed flag is set. exportseite builds the page text from a folder and a list of names. The
 * result tells whether the page was written, cut short, or the folder was missing.
 */
#include "zudevav/search/exportseite.h"

#include <gtest/gtest.h>

#include "platform/fake/scripted_event_pump.h"
#include "tests/support/golden.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;
using zudevav::suche::ExportseiteErstellen;
using Ausgang = zudevav::suche::ExportseiteErgebnis::Ausgang;

TEST(Exportseite, ListsEachFileOfTheFolderAsALink) {
    TempDir dir;
    writeBytes(dir / "kalender.htm", "k");
    writeBytes(dir / "Zindor.txt", "z");
    platform::fake::ScriptedEventPump pump;
    bool abgebrochen = false;
    const auto r = ExportseiteErstellen(dir.path(), pump, abgebrochen);
    EXPECT_EQ(r.ausgang, Ausgang::Geschrieben);
    EXPECT_EQ(r.pfad, "im Ordner " + dir.path().string() + "/");
    // Only the two files written before are listed; sorting ignores case, so kalender.htm comes
    // before Zindor.txt.
    EXPECT_EQ(r.dateien, (std::vector<std::string>{"kalender.htm", "Zindor.txt"}));
    testing_support::ExpectGolden("search/exportieren.htm",
                                  testing_support::OhneOrdner(readBytes(dir / "exportieren.htm"), dir.path()));
}

TEST(Exportseite, ListsPlainFilesOnlySortedWithoutCaseAndKeepsOddNamesHarmless) {
    TempDir dir;
    for (const char* name : {"b.txt", "A.txt", "c\"<x>#1%.txt", ".versteckt", "Ä.txt"}) {
        writeBytes(dir / name, "x");
    }
    // Hidden files and folders are left out, and "Ä.txt" sorts after the ASCII names.
    std::filesystem::create_directory(dir / "Sicherungskopie");
    EXPECT_EQ(zudevav::suche::dateiliste(dir.path()),
              (std::vector<std::string>{"A.txt", "b.txt", "c\"<x>#1%.txt", "Ä.txt"}));
    // The name is quoted text, the link the file's percent-encoded address: nothing of a file name
    // ends an attribute or adds one.
    const std::string seite = zudevav::suche::exportseite("/d d/", {"c\"<x>#1%.txt", "x onmouseover=alert(1) .txt"});
    EXPECT_NE(seite.find("<a name=\"#c&quot;&lt;x&gt;#1%\"></a><a href=\"file:///d%20d/c%22%3Cx%3E%231%25.txt\" "
                         ">c&quot;&lt;x&gt;#1%.txt</a>"),
              std::string::npos);
    EXPECT_NE(seite.find("<a name=\"#x onmouseover=alert(1) \"></a><a href=\"file:///d%20d/"
                         "x%20onmouseover%3Dalert%281%29%20.txt\" >x onmouseover=alert(1) .txt</a>"),
              std::string::npos);
}

TEST(Exportseite, CancellingLeavesThePageUnfinishedAndAMissingFolderWritesNothing) {
    TempDir dir;
    for (int i = 0; i < 150; ++i) {
        writeBytes(dir / ("datei" + std::to_string(1000 + i) + ".txt"), "x");
    }
    platform::fake::ScriptedEventPump pump;
    bool abgebrochen = false;
    // The flag is set at the first event processing. By the time the stop is noticed, 99 files
    // (datei1000 to datei1098) are written, and the page is left without its closing tag.
    pump.onProcessEvents = [&] { abgebrochen = true; };
    const auto r = ExportseiteErstellen(dir.path(), pump, abgebrochen);
    EXPECT_EQ(r.ausgang, Ausgang::Abgebrochen);
    EXPECT_EQ(r.dateien.size(), 99u);
    const std::string seite = readBytes(dir / "exportieren.htm");
    EXPECT_NE(seite.find("datei1098.txt"), std::string::npos);
    EXPECT_EQ(seite.find("</html>"), std::string::npos);

    // A missing folder gets no page and is not created.
    EXPECT_EQ(ExportseiteErstellen(dir / "fehlt", pump, abgebrochen).ausgang, Ausgang::KeinOrdner);
    EXPECT_FALSE(std::filesystem::exists(dir / "fehlt"));
}

}  // namespace
