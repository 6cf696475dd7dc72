/*
 * Tests `WochenZeilen`, which holds the weekly rows (switch, note, colour) that a Timerplus window
 * edits and which stores edited notes in a `SettingsStore` under a key built by `recentKey`.
 * `neuAufbauen` rebuilds the rows for a new week count: it keeps the notes already edited, fills
 * new rows from the window's note or with numbered defaults, and asks through dialogs before
 * building more than 100 rows. `fensterSchliessen` drops the stored notes. The member
 * `Wochen_Rhythmus` produces lines from the rows and the chosen weekday.
 */
#include "zudevav/recurrence/wochen_zeilen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace {

using zudevav::recurrence::WochenZeilen;

// Collects the note of every row in order, for comparison with a whole expected list.
std::vector<std::string> notes(const WochenZeilen& w) {
    std::vector<std::string> out;
    for (const auto& z : w.zeilen()) {
        out.push_back(z.notiz);
    }
    return out;
}

using Notes = std::vector<std::string>;

// Each test gets a fresh temporary folder and a settings store in it, so stored notes never carry
// over between tests; `dir` is declared first so that it exists before `settings` reads its path.
class WochenZeilenTest : public ::testing::Test {
  protected:
    testing_support::TempDir dir;
    common::SettingsStore settings{dir.path()};
};

// An empty window note, and the note "Notizen" itself, both yield numbered notes; any other note
// is copied into every row.
TEST_F(WochenZeilenTest, NotesComeFromTheWindowOrAreNumbered) {
    WochenZeilen w(settings, 1);
    // A null dialogs pointer is enough here, since four rows stay under the limit that asks.
    ASSERT_TRUE(w.neuAufbauen("4", "", nullptr));
    EXPECT_EQ(notes(w), (Notes{"Notizen1", "Notizen2", "Notizen3", "Notizen4"}));
    WochenZeilen chor(settings, 1);
    ASSERT_TRUE(chor.neuAufbauen("2", "Chorprobe", nullptr));
    EXPECT_EQ(notes(chor), (Notes{"Chorprobe", "Chorprobe"}));
    WochenZeilen plain(settings, 1);
    ASSERT_TRUE(plain.neuAufbauen("2", "Notizen", nullptr));
    EXPECT_EQ(notes(plain), (Notes{"Notizen1", "Notizen2"}));
}

TEST_F(WochenZeilenTest, ALongerCycleKeepsTheNotesOfTheWeeksBefore) {
    WochenZeilen w(settings, 1);
    ASSERT_TRUE(w.neuAufbauen("4", "", nullptr));
    w.setNotiz(1, "Frühdienst");
    w.setNotiz(3, "Spätdienst\r\nmit Übergabe");
    ASSERT_TRUE(w.neuAufbauen("6", "", nullptr));
    EXPECT_EQ(notes(w),
              (Notes{"Frühdienst", "Notizen2", "Spätdienst\r\nmit Übergabe", "Notizen4", "Notizen5", "Notizen6"}));
    // The edited third week is stored under the zero-padded key for 3, with its CR LF intact.
    EXPECT_EQ(settings.get("Almarek", "Recent_WochenNotizen", "Recent0000003"), "Spätdienst\r\nmit Übergabe");

    // New weeks take the window's note; a shorter cycle and back keeps every week's note.
    ASSERT_TRUE(w.neuAufbauen("8", "Nachtdienst", nullptr));
    const Notes eight{"Frühdienst",  "Notizen2",   "Spätdienst\r\nmit Übergabe", "Notizen4", "Notizen5", "Notizen6",
                      "Nachtdienst", "Nachtdienst"};
    EXPECT_EQ(notes(w), eight);
    // Shrinking to 2 and growing back to 8 gives back all eight notes, including the window's note
    // on the rows added earlier, not "Anderes".
    ASSERT_TRUE(w.neuAufbauen("2", "Anderes", nullptr));
    ASSERT_TRUE(w.neuAufbauen("8", "Anderes", nullptr));
    EXPECT_EQ(notes(w), eight);

    // Closing the window forgets them; a new window starts from its note again.
    w.fensterSchliessen();
    WochenZeilen again(settings, 2);
    ASSERT_TRUE(again.neuAufbauen("4", "Dienst", nullptr));
    EXPECT_EQ(notes(again), (Notes{"Dienst", "Dienst", "Dienst", "Dienst"}));
    // After closing, no stored note remains in the section, and the new object with 2 as its
    // second argument starts from its own note.
    EXPECT_TRUE(settings.getAll("Almarek", "Recent_WochenNotizen").empty());
}

TEST_F(WochenZeilenTest, MoreThan100WeeksAreAskedFirst) {
    WochenZeilen w(settings, 1);
    ASSERT_TRUE(w.neuAufbauen("4", "", nullptr));
    platform::fake::ScriptedDialogs dialogs;
    dialogs.answer(platform::Answer::Cancel);
    // Cancel leaves the four earlier rows in place and makes `neuAufbauen` return false.
    EXPECT_FALSE(w.neuAufbauen("150", "", &dialogs));
    EXPECT_EQ(w.zeilen().size(), 4u);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "150\r\n\r\nNicht zuviele Wochen?\r\n\r\nWeiter?");
    EXPECT_EQ(dialogs.shown[0].buttons, platform::Buttons::OKCancel);
    EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::Question);
    // The default button is 2, so pressing Enter cancels the large count.
    EXPECT_EQ(dialogs.shown[0].defaultButton, 2);

    dialogs.answer(platform::Answer::OK);
    EXPECT_TRUE(w.neuAufbauen("150", "", &dialogs));
    EXPECT_EQ(w.zeilen().size(), 150u);
    EXPECT_EQ(w.zeilen().back().notiz, "Notizen150");
    EXPECT_TRUE(w.neuAufbauen("100", "", &dialogs));
    // No new prompt is recorded, so exactly 100 is under the limit.
    EXPECT_EQ(dialogs.shown.size(), 2u);  // 100 is not asked

    // A count nobody can use is cut instead of exhausting memory.
    dialogs.answer(platform::Answer::OK);
    // "1e9" is read as a count above `kMaxWochen` and cut down to it; the queued OK answers the
    // question that any count over 100 asks.
    EXPECT_TRUE(w.neuAufbauen("1e9", "", &dialogs));
    EXPECT_EQ(w.zeilen().size(), WochenZeilen::kMaxWochen);
    // A zero or negative count empties the rows and still returns true.
    EXPECT_TRUE(w.neuAufbauen("0", "", &dialogs));
    EXPECT_TRUE(w.zeilen().empty());
    EXPECT_TRUE(w.neuAufbauen("-3", "", &dialogs));
    EXPECT_TRUE(w.zeilen().empty());
}

TEST_F(WochenZeilenTest, SwitchesFollowTheTemplateAndColoursAreLight) {
    // With 7 as its second argument the rows start switched off.
    WochenZeilen w(settings, 7);
    ASSERT_TRUE(w.neuAufbauen("3", "", nullptr));
    EXPECT_FALSE(w.zeilen()[0].an);
    // Row numbers given to `schalten` count from 1: number 2 sets `zeilen()[1]`, and a number past
    // the last row does nothing.
    w.schalten(2, true);
    w.schalten(9, true);  // no such row: ignored
    EXPECT_TRUE(w.zeilen()[1].an);
    w.alleSchalten(true);
    ASSERT_TRUE(w.neuAufbauen("5", "", nullptr));  // new rows take over the template's switch
    for (const auto& z : w.zeilen()) {
        EXPECT_TRUE(z.an);
        // Each of the three 8-bit channels of `farbe` must lie between 80 and 255, so every row
        // colour stays light.
        for (const unsigned channel : {z.farbe & 0xFFu, (z.farbe >> 8) & 0xFFu, z.farbe >> 16}) {
            EXPECT_GE(channel, 80u);
            EXPECT_LE(channel, 255u);
        }
    }
    // Neighbouring rows get different colours.
    EXPECT_NE(w.zeilen()[0].farbe, w.zeilen()[1].farbe);
}

TEST_F(WochenZeilenTest, GeneratesWithTheChosenWeekday) {
    WochenZeilen w(settings, 1);
    ASSERT_TRUE(w.neuAufbauen("4", "", nullptr));
    EXPECT_EQ(w.wochentag(), 0);  // Sunday at the start
    w.waehleWochentag(1);
    // 7 is not a weekday number, so Monday (1) stays selected.
    w.waehleWochentag(7);  // no such label: ignored
    w.schalten(1, true);
    w.schalten(3, true);
    // The result matches the free-function test of the four-week cycle, with rows 1 and 3 switched
    // on and Monday as the weekday.
    EXPECT_EQ(w.Wochen_Rhythmus("06.01.2010", "31.01.2010", "00:00", {}),
              "2010-01-04\t00:00\tMo\t1Q\t02KW\t+Notizen1\r\n"
              "2010-01-18\t00:00\tMo\t1Q\t04KW\t+Notizen3\r\n"
              "2010-02-01\t00:00\tMo\t1Q\t06KW\t+Notizen1\r\n");
    // The key is "Recent" followed by the number padded with zeros to seven digits.
    EXPECT_EQ(WochenZeilen::recentKey(1), "Recent0000001");
    EXPECT_EQ(WochenZeilen::recentKey(1234567), "Recent1234567");
}

}  // namespace
