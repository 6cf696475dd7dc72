/*
 * Tests the confirmation dialog that `TimerplusBerechnen` shows when asked to, through scripted
 * dialogs that record every box and return answers queued in advance. The helper `answering`
 * queues one answer and builds a context fixed on 1 January 2010 that points at those dialogs. The
 * checks cover the box text and its buttons, how a long preview is shortened, and how Yes, No and
 * Cancel decide the returned text.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/clock.h"
#include "platform/fake/scripted_dialogs.h"
#include "zudevav/recurrence/timerplus.h"

namespace {

using platform::Answer;
using zudevav::recurrence::TimerplusBerechnen;
using zudevav::recurrence::TimerplusContext;

// The context keeps a pointer to `dialogs`, so the caller's `ScriptedDialogs` must outlive every
// use of the returned context.
TimerplusContext answering(Answer answer, platform::fake::ScriptedDialogs& dialogs) {
    dialogs.answer(answer);
    TimerplusContext c;
    c.heute = common::FixedClock("2010-01-01T08:00").today();
    c.dialogs = &dialogs;
    return c;
}

TEST(TimerplusNachfrage, TheMessageShowsPreviewHeadingPeriodAndChoices) {
    platform::fake::ScriptedDialogs dialogs;
    // With empty start and end, the period runs from the fixed today to 31 December; the box text
    // shows the heading with the year put in front ("+2010+6M+1SO") and, because the note is
    // empty, it ends with the extra question about a missing note.
    TimerplusBerechnen("+6M+So", "09:30", "", true, "", "", answering(Answer::Cancel, dialogs));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto& box = dialogs.shown[0];
    EXPECT_EQ(box.text,
              "1. 2010-06-06\t09:30\tSo\t+ ...\r\n"
              "2. 2010-12-05\t09:30\tSo\t+ ...\r\n"
              "\r\n"
              "TIMERPLUS = +2010+6M+1SO\r\n"
              "Zeitraum: 2010-01-01 bis 2010-12-31 (-+KW)\r\n"
              "Tipp: Im Editor (>Menü>Datei>Öffnen) kann der Text verändert werden.\r\n\r\n"
              "Ja = Berechnete Termine speichern\r\n\r\n"
              "Nein = Nur den ersten Termin übernehmen\r\n"
              "\r\nOhne Notiz? Abbrechen.");
    EXPECT_EQ(box.title, "Almarek - Timer+");
    EXPECT_EQ(box.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(box.icon, platform::Icon::Question);
    // The default button is the third one, Cancel, so pressing Enter saves nothing.
    EXPECT_EQ(box.defaultButton, 3);
    EXPECT_TRUE(box.foreground);
}

// The preview keeps the lines numbered below 10 and the last five; line 10 gives way to a dot line
// unless it is among the last five.
TEST(TimerplusNachfrage, LongPreviewsAreShortened) {
    // Each call uses its own dialogs and returns only the preview part of the text, cut before the
    // blank line that leads into the heading.
    const auto previewOf = [](const char* end) {
        platform::fake::ScriptedDialogs dialogs;
        TimerplusBerechnen("+1T", "00:00", "Geburtstagsfeier", true, "2010-01-01", end,
                           answering(Answer::Yes, dialogs));
        const std::string t = dialogs.shown.at(0).text;
        return t.substr(0, t.find("\r\n\r\nTIMERPLUS"));
    };
    const std::string twenty = previewOf("2010-01-21");
    // The preview shows only the first six characters of the note "Geburtstagsfeier", followed by
    // " ...".
    EXPECT_EQ(twenty.substr(0, 41), "1. 2010-01-02\t00:00\tSa\t+Geburt ...\r\n2. 20");
    EXPECT_NE(twenty.find("9. 2010-01-10\t00:00\tSo\t+Geburt ...\r\n    ...................\r\n16. 2010-01-17"),
              std::string::npos);
    EXPECT_EQ(twenty.find("10. "), std::string::npos);
    EXPECT_EQ(twenty.find("15. "), std::string::npos);
    EXPECT_NE(twenty.find("\r\n20. 2010-01-21\t00:00\tDo\t+Geburt ..."), std::string::npos);

    const std::string twelve = previewOf("2010-01-13");
    EXPECT_EQ(twelve.find("...................."), std::string::npos);
    for (int i = 2; i <= 12; ++i) {
        // Line i holds day i+1; the zero pad is added only while that day is a single digit, that
        // is for i up to 8.
        EXPECT_NE(twelve.find("\r\n" + std::to_string(i) + ". 2010-01-" + (i < 9 ? "0" : "") + std::to_string(i + 1)),
                  std::string::npos)
            << i;
    }
}

// Yes returns every line, each with a CR LF in front and one more after the last; No returns only
// the first line, bare; Cancel returns an empty string.
TEST(TimerplusNachfrage, TheAnswerChoosesWhatIsReturned) {
    struct Case {
        const char* pattern;
        Answer answer;
        const char* text;
    };
    const Case cases[] = {
        {"+6M+So", Answer::Yes,
         "\r\n2010-06-06\t00:00\tSo\t2Q\t24KW\t+Chor\r\n2010-12-05\t00:00\tSo\t4Q\t50KW\t+Chor\r\n"},
        {"+6M+So", Answer::No, "2010-06-06\t00:00\tSo\t2Q\t24KW\t+Chor"},
        {"+6M+So", Answer::Cancel, ""},
        // Nothing computed: Yes still hands back a bare line break.
        {"+14M", Answer::Yes, "\r\n"},
        {"+14M", Answer::No, ""},
        {"+14M", Answer::Cancel, ""},
    };
    for (const auto& c : cases) {
        platform::fake::ScriptedDialogs dialogs;
        const auto r = TimerplusBerechnen(c.pattern, "00:00", "Chor", true, "", "", answering(c.answer, dialogs));
        EXPECT_EQ(r.text, c.text) << c.pattern << " " << static_cast<int>(c.answer);
        // With the note "Chor" present, the missing-note question never appears in the box.
        EXPECT_EQ(dialogs.shown.at(0).text.find("Ohne Notiz?"), std::string::npos);
    }
    platform::fake::ScriptedDialogs dialogs;
    TimerplusBerechnen("+14M", "00:00", "Chor", true, "", "", answering(Answer::Yes, dialogs));
    // `rfind` with position 0 only tests for a prefix: an empty result puts the empty marker in
    // front of the heading in the preview.
    EXPECT_EQ(dialogs.shown.at(0).text.rfind(
                  "[Leer. Keine berechneten Termine im Zeitraum]\r\n\r\nTIMERPLUS = +2010+14M\r\n", 0),
              0u);
}

}  // namespace
