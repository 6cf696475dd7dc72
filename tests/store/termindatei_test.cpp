/*
 * Tests the appointment store's ways of saving. saveRows rewrites the whole file, appendLines adds
 * lines, and saveText stores editor text; the file also tests how backups are named. Umgebung
 * bundles a temporary data folder, a separate settings folder, a FixedClock at 2025-05-02 14:30:05
 * and the WriteTarget built from them, and every save goes through that target. Before zindor.txt
 * is changed, the old file is copied to its _UNDO.txt copy and to a timed backup in
 * Sicherungskopie, and letztes_Backup is set. A known FileState makes a save write nothing if the
 * file has changed since.
 */
#include "zudevav/store/termindatei.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>
#include <vector>

#include "common/appointment_file.h"
#include "tests/support/temp_dir.h"
#include "zudevav/store/sicherungskopie.h"

namespace {

namespace fs = std::filesystem;
using namespace zudevav::store;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

// One CRLF-ended line, used as the file's old content.
const std::string kAlt = "2025-05-01\t10:00\tDo\t2Q\t18KW\tArzt\r\n";

// Members are built in declaration order, so the folders and the clock exist before the settings
// store and the WriteTarget that refer to them.
struct Umgebung {
    TempDir dir;
    TempDir einstellungsordner;
    common::FixedClock uhr{"2025-05-02T14:30:05"};
    common::SettingsStore einstellungen{einstellungsordner.path()};
    WriteTarget ziel{dir.path(), uhr, &einstellungen};
    fs::path datei() const { return dir / "zindor.txt"; }
    // minute() is the backup name with minutes only. sekunden() is the name with seconds that a
    // second save within the same minute uses.
    fs::path minute() const { return dir / "Sicherungskopie" / "zindor2025-05-02 Fr  14.30 Uhr.txt"; }
    fs::path sekunden() const { return dir / "Sicherungskopie" / "zindor2025-05-02 Fr  14.30.05 Uhr.txt"; }
    std::string letztesBackup() const { return einstellungen.get("Almarek", "Optionen", "letztes_Backup"); }
};

// Rows that differ only in their note, so the saved order can be read from the file.
std::vector<common::AppointmentRecord> zeilen(std::initializer_list<std::string_view> notizen) {
    std::vector<common::AppointmentRecord> rows;
    for (auto n : notizen) {
        rows.push_back(common::AppointmentRecord{"2025-06-01", "09:00", "So", "2Q", "23KW", n});
    }
    return rows;
}

// Passes the rows to saveRows as a count and a callback that joins row i. erwartet defaults to
// null, as in the tests that save without a known state.
common::Result<WriteReport> speichern(const Umgebung& u, const std::vector<common::AppointmentRecord>& rows,
                                      const common::FileState* erwartet = nullptr) {
    return saveRows(
        u.ziel, rows.size(), [&](std::size_t i) { return rows[i].joined(); }, erwartet);
}

TEST(Sicherungskopie, NamesOfTheBackupAndTheUndoCopy) {
    const common::DateTime t{common::makeDate(2025, 5, 2), {14, 30, 5}};
    // The backup name has two spaces between the weekday and the time. With true the seconds are
    // added: 14.30.05.
    EXPECT_EQ(sicherungsname("/d", t, false), fs::path("/d/Sicherungskopie/zindor2025-05-02 Fr  14.30 Uhr.txt"));
    EXPECT_EQ(sicherungsname("/d", t, true), fs::path("/d/Sicherungskopie/zindor2025-05-02 Fr  14.30.05 Uhr.txt"));
    EXPECT_EQ(undoKopie("/d/zindor.txt"), fs::path("/d/zindor.txt_UNDO.txt"));
}

TEST(FullSave, CopiesTheOldFileToTheUndoCopyAndTheBackupFirst) {
    Umgebung u;
    writeBytes(u.datei(), kAlt);
    // Two rows are written, and after.size matches the file on disk, so the returned state
    // describes the file just written.
    const auto r = speichern(u, zeilen({"Neu", "Zweite"}));
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->lines, 2u);
    EXPECT_EQ(readBytes(u.datei()),
              "2025-06-01\t09:00\tSo\t2Q\t23KW\tNeu\r\n2025-06-01\t09:00\tSo\t2Q\t23KW\tZweite\r\n");
    EXPECT_EQ(readBytes(undoKopie(u.datei())), kAlt);
    EXPECT_EQ(readBytes(u.minute()), kAlt);
    EXPECT_EQ(r->backup, u.minute());
    EXPECT_EQ(u.letztesBackup(), u.minute().string());
    EXPECT_EQ(r->after.size, fs::file_size(u.datei()));
    // No lock left held and no temporaries beside the file.
    for (const auto& e : fs::directory_iterator(u.dir.path())) {
        // No file with ".tmp" in its name is left beside the data file.
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
}

// The clock is the same for both saves. The first backup takes the minute name, and the second
// save goes to the seconds name, holding the content after the first save. letztes_Backup keeps
// the minute name.
TEST(FullSave, TwoSavesInOneMinuteMakeTheMinuteAndTheSecondsBackup) {
    Umgebung u;
    writeBytes(u.datei(), kAlt);
    ASSERT_TRUE(speichern(u, zeilen({"Eins"})));
    const std::string nachErstem = readBytes(u.datei());
    ASSERT_TRUE(speichern(u, zeilen({"Zwei"})));
    EXPECT_EQ(readBytes(u.minute()), kAlt);
    EXPECT_EQ(readBytes(u.sekunden()), nachErstem);
    EXPECT_EQ(readBytes(undoKopie(u.datei())), nachErstem);
    EXPECT_EQ(u.letztesBackup(), u.minute().string());  // the minute name both times
}

// With no old file there is nothing to copy: no undo copy, no backup and an empty backup path. Yet
// letztes_Backup still names the minute path.
TEST(FullSave, AMissingFileIsCreatedWithoutCopies) {
    Umgebung u;
    const auto r = speichern(u, zeilen({"Erste"}));
    ASSERT_TRUE(r) << r.error();
    EXPECT_FALSE(fs::exists(undoKopie(u.datei())));
    EXPECT_FALSE(fs::exists(u.minute()));
    EXPECT_TRUE(r->backup.empty());
    EXPECT_EQ(u.letztesBackup(), u.minute().string());
}

TEST(FullSave, AFileChangedSinceItWasReadIsLeftAlone) {
    Umgebung u;
    writeBytes(u.datei(), kAlt);
    const auto gelesen = common::readFileState(u.datei());
    ASSERT_TRUE(gelesen);
    // Unchanged: saved.
    const auto erste = speichern(u, zeilen({"Eins"}), &*gelesen);
    ASSERT_TRUE(erste);
    EXPECT_FALSE(erste->changedOnDisk);
    // Someone appends a line after that save: the next save with the state it knows writes nothing.
    const std::string mitZusatz = readBytes(u.datei()) + "2025-07-01\t\tDi\t3Q\t27KW\tvon außen\r\n";
    writeBytes(u.datei(), mitZusatz);
    // The state after the first save no longer matches once the line was appended. The save
    // reports changedOnDisk, leaves the file as it is and makes no backup.
    const auto zweite = speichern(u, zeilen({"Zwei"}), &erste->after);
    ASSERT_TRUE(zweite);
    EXPECT_TRUE(zweite->changedOnDisk);
    EXPECT_EQ(readBytes(u.datei()), mitZusatz);
    EXPECT_FALSE(fs::exists(u.sekunden()));
    // Rewritten with the same content at another time: no change.
    const auto jetzt = common::readFileState(u.datei());
    writeBytes(u.datei(), mitZusatz);
    EXPECT_TRUE(*common::unchangedSince(u.datei(), *jetzt));
}

TEST(FullSave, AFileThatCannotBeReadIsNeverOverwritten) {
    Umgebung u;
    // A folder in place of the file makes the save fail with "ist ein Ordner", and the folder
    // stays.
    fs::create_directory(u.datei());  // zindor.txt is a folder
    const auto r = speichern(u, zeilen({"Neu"}));
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("ist ein Ordner"), std::string::npos) << r.error();
    EXPECT_TRUE(fs::is_directory(u.datei()));
}

TEST(FullSave, AFailedCopyReportsAndKeepsTheOldFile) {
    Umgebung u;
    writeBytes(u.datei(), kAlt);
    // A plain file where the backup folder should be makes the backup fail. The whole save then
    // fails and the data file keeps kAlt.
    writeBytes(u.dir / "Sicherungskopie", "kein Ordner");
    const auto r = speichern(u, zeilen({"Neu"}));
    ASSERT_FALSE(r);
    EXPECT_EQ(readBytes(u.datei()), kAlt);
}

TEST(FullSave, TemporariesOfKilledWritersAreRemoved) {
    Umgebung u;
    writeBytes(u.datei(), kAlt);
    // A process number that cannot run (above the kernel's limit), and this process's own.
    const fs::path tot = u.dir / ".zindor.txt.tmp999999999-17";
    const fs::path eigen = u.dir / (".zindor.txt.tmp" + std::to_string(::getpid()) + "-3");
    writeBytes(tot, "halb");
    writeBytes(eigen, "in Arbeit");
    ASSERT_TRUE(speichern(u, zeilen({"Neu"})));
    // The temporary of the process that cannot exist is removed, while this process's own
    // temporary is kept.
    EXPECT_FALSE(fs::exists(tot));
    EXPECT_TRUE(fs::exists(eigen));
}

TEST(Append, LinesGoToTheEndAfterTheCopies) {
    Umgebung u;
    writeBytes(u.datei(), kAlt);
    // The leading empty line is skipped, so only two lines are counted and written.
    const auto r = appendLines(
        u.ziel, "\r\n2025-06-06\t00:00\tFr\t2Q\t23KW\t+Treffen\r\n2025-06-20\t00:00\tFr\t2Q\t25KW\t+Treffen");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->lines, 2u);
    EXPECT_EQ(readBytes(u.datei()),
              kAlt + "2025-06-06\t00:00\tFr\t2Q\t23KW\t+Treffen\r\n2025-06-20\t00:00\tFr\t2Q\t25KW\t+Treffen\r\n");
    EXPECT_EQ(readBytes(undoKopie(u.datei())), kAlt);
    EXPECT_EQ(readBytes(u.minute()), kAlt);
    // before describes the file as it was before the append.
    EXPECT_EQ(r->before.size, kAlt.size());
}

TEST(Append, ALastLineWithoutLineEndIsEndedFirst) {
    Umgebung u;
    // The last line has no line end, so appendLines adds CRLF before the new line.
    writeBytes(u.datei(), "2025-05-01\t\tDo\t2Q\t18KW\tohne Ende");
    ASSERT_TRUE(appendLines(u.ziel, "2025-05-02\t\tFr\t2Q\t18KW\tNeu"));
    EXPECT_EQ(readBytes(u.datei()), "2025-05-01\t\tDo\t2Q\t18KW\tohne Ende\r\n2025-05-02\t\tFr\t2Q\t18KW\tNeu\r\n");
}

TEST(Append, NoLinesWriteNothingAndUmlautsAreWindows1252) {
    Umgebung u;
    // Text made only of a line end counts as nothing to write, and the file is not created.
    const auto leer = appendLines(u.ziel, "\r\n");
    ASSERT_TRUE(leer);
    EXPECT_TRUE(leer->nothingToWrite);
    EXPECT_FALSE(fs::exists(u.datei()));
    ASSERT_TRUE(appendLines(u.ziel, "2025-05-02\t\tFr\t2Q\t18KW\tÖlwechsel"));
    // The Ö is stored as the single byte \xD6.
    EXPECT_EQ(readBytes(u.datei()), "2025-05-02\t\tFr\t2Q\t18KW\t\xD6lwechsel\r\n");
}

// Four threads each append ten lines through the same target. The file must then load with exactly
// 40 rows.
TEST(Append, WritersInParallelNeverLoseALine) {
    Umgebung u;
    constexpr int kThreads = 4;
    constexpr int kEach = 10;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&u, t] {
            for (int i = 0; i < kEach; ++i) {
                const std::string line =
                    "2025-05-02\t\tFr\t2Q\t18KW\tZeile " + std::to_string(t) + "-" + std::to_string(i);
                ASSERT_TRUE(appendLines(u.ziel, line));
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    const auto loaded = common::loadAppointmentFile(u.datei(), {});
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->rows.size(), static_cast<std::size_t>(kThreads * kEach));
}

TEST(EditorText, LineEndsBecomeCrLfAndTheAppointmentFileGetsItsBackup) {
    Umgebung u;
    writeBytes(u.datei(), kAlt);
    const auto r =
        saveText(u.ziel, u.datei(), "2025-05-01\t10:00\tDo\t2Q\t18KW\tArzt\n2025-05-03\t\t\t\t\tohne Ende", nullptr);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(readBytes(u.datei()), "2025-05-01\t10:00\tDo\t2Q\t18KW\tArzt\r\n2025-05-03\t\t\t\t\tohne Ende");
    EXPECT_EQ(readBytes(undoKopie(u.datei())), kAlt);
    EXPECT_EQ(readBytes(u.minute()), kAlt);
    // Another file in use gets its undo copy only.
    writeBytes(u.dir / "meinehomepage.txt", "alt\r\n");
    // A file other than zindor.txt gets only its undo copy, and its trailing LF becomes CRLF.
    ASSERT_TRUE(saveText(u.ziel, u.dir / "meinehomepage.txt", "neu\n", nullptr));
    EXPECT_EQ(readBytes(u.dir / "meinehomepage.txt"), "neu\r\n");
    EXPECT_EQ(readBytes(u.dir / "meinehomepage.txt_UNDO.txt"), "alt\r\n");
}

TEST(EditorText, WithCrLfTable) {
    // A lone CR also becomes CRLF, and an existing CRLF is not doubled.
    EXPECT_EQ(withCrLf("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(withCrLf("a\n\n"), "a\r\n\r\n");
    EXPECT_EQ(withCrLf(""), "");
}

}  // namespace
