/*
 * Tests of reading a bookmark file with lesezeichenLesen. The result gives the address after the
 * first URL= found, in any section and in any case, as long as it lies within the first 21 lines.
 * Reading stops when the event pump reports waiting input, and a missing file and a FIFO are both
 * reported as dateiFehlt.
 */
#include "zudevav/web/lesezeichen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/fake/scripted_event_pump.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::writeBytes;
using zudevav::web::lesezeichenLesen;

TEST(Lesezeichen, TakesTheTextAfterTheFirstUrl) {
    TempDir dir;
    struct Fall {
        std::string datei;
        std::string adresse;
    };
    for (const auto& f : {
             Fall{"[InternetShortcut]\r\nURL=http://www.Beispiel.de/A?b=1\r\nIconIndex=0\r\n",
                  "http://www.Beispiel.de/A?b=1"},
             Fall{"[InternetShortcut]\nurl=file:///home/u/zindor/kalender.htm\n", "file:///home/u/zindor/kalender.htm"},
             Fall{"[DEFAULT]\r\nBASEURL=http://eins/\r\n[InternetShortcut]\r\nURL=http://zwei/\r\n", "http://eins/"},
             Fall{"[InternetShortcut]\r\nIconIndex=0\r\n", ""},
             Fall{std::string(21, '\n') + "URL=http://zu-spaet/\r\n", ""},
             Fall{std::string(20, '\n') + "URL=http://gerade-noch/\r\n", "http://gerade-noch/"},
         }) {
        writeBytes(dir / "l.url", f.datei);
        // A fresh pump for each case, so no input is ever waiting.
        platform::fake::ScriptedEventPump pump;
        EXPECT_EQ(lesezeichenLesen(dir / "l.url", pump).adresse, f.adresse) << f.datei;
    }
}

TEST(Lesezeichen, StopsReadingWhenInputWaitsAndAMissingFileIsEmpty) {
    TempDir dir;
    writeBytes(dir / "l.url", "[InternetShortcut]\r\nURL=http://x/\r\n");
    platform::fake::ScriptedEventPump pump;
    // Input waits at the third call, before the second line, so reading is interrupted and no
    // address is found.
    pump.pendingOnCalls({3});  // baseline, first line, then input before the second line
    const auto r = lesezeichenLesen(dir / "l.url", pump);
    EXPECT_TRUE(r.unterbrochen);
    EXPECT_EQ(r.adresse, "");

    // A missing file is reported through dateiFehlt with an empty address.
    const auto fehlt = lesezeichenLesen(dir / "fehlt.url", pump);
    EXPECT_TRUE(fehlt.dateiFehlt);
    EXPECT_EQ(fehlt.adresse, "");
}

TEST(Lesezeichen, AFifoIsNoFileAndIsNeverWaitedFor) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "l.url").c_str(), 0600), 0);
    // The reader runs through runInChild, whose code is 0 only when the reader reported the FIFO
    // as a missing file.
    const int code = testing_support::runInChild(
        [&] {
            platform::fake::ScriptedEventPump pump;
            return lesezeichenLesen(dir / "l.url", pump).dateiFehlt ? 0 : 1;
        },
        20);
    EXPECT_EQ(code, 0);
}

}  // namespace
