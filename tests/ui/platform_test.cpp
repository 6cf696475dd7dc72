/*
 * Tests of platform services: which answer a message box gives when no script supplies one, the
 * scripted dialog fake, splitting file-dialog filters, writing and reading desktop shortcuts and
 * bookmark files, and fake services with a fixed clock and folders below a test root.
 */
#include <gtest/gtest.h>

#include "platform/desktop_shortcuts.h"
#include "platform/fake/fake_services.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::Answer;
using platform::Buttons;

TEST(Dialogs, ThePreselectedButtonAnswersAnUnscriptedBox) {
    struct Case {
        Buttons buttons;
        int defaultButton;
        Answer expected;
    };
    // defaultButton is the 1-based position among the box's buttons: 3 in Yes/No/Cancel is Cancel
    // and 1 is Yes, 2 in OK/Cancel is Cancel, 2 in Yes/No is No, and OK stays the answer of a
    // one-button box even with 3.
    for (const Case& c : {Case{Buttons::YesNoCancel, 3, Answer::Cancel}, Case{Buttons::YesNoCancel, 1, Answer::Yes},
                          Case{Buttons::OKCancel, 2, Answer::Cancel}, Case{Buttons::OK, 3, Answer::OK},
                          Case{Buttons::YesNo, 2, Answer::No}}) {
        platform::MessageBox box;
        box.buttons = c.buttons;
        box.defaultButton = c.defaultButton;
        EXPECT_EQ(platform::defaultAnswer(box), c.expected);
    }
}

TEST(ScriptedDialogs, AnswersFromTheScriptAndRecordsEveryText) {
    platform::fake::ScriptedDialogs dialogs;
    // The one scripted answer is used by the first box; the second box falls back to its default
    // button 3, Cancel; the input box returns nullopt; both unanswered dialogs count as
    // unscripted, while only the message box texts are recorded.
    dialogs.answer(Answer::No);
    EXPECT_EQ(dialogs.msgBox("Erste?", Buttons::YesNoCancel, platform::Icon::Question, 3, "T", true), Answer::No);
    EXPECT_EQ(dialogs.msgBox("Zweite?", Buttons::YesNoCancel, platform::Icon::Question, 3), Answer::Cancel);
    EXPECT_EQ(dialogs.inputBox("Name?", "T", "x"), std::nullopt);
    EXPECT_EQ(dialogs.messageTexts(), (std::vector<std::string>{"Erste?", "Zweite?"}));
    EXPECT_TRUE(dialogs.shown[0].foreground);
    EXPECT_EQ(dialogs.shown[0].icon, platform::Icon::Question);
    EXPECT_EQ(dialogs.unscripted, 2u);
}

TEST(FileFilter, SplitsCaptionAndPatternPairs) {
    // Entries alternate between caption and pattern, separated by |; the trailing | adds no third
    // pair.
    const auto pairs = platform::parseFilter("Textdateien (*.txt)|*.txt|Alle Dateien|*.*|");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>{"Alle Dateien", "*.*"}));
}

TEST(DesktopShortcuts, AShortcutReadsBackWithItsTargetEvenWithBlanksAndQuotes) {
    testing_support::TempDir tmp;
    platform::DesktopShortcuts shortcuts;
    // pathOf appends ".desktop" to the name inside the given folder.
    const auto file = shortcuts.pathOf(tmp / "autostart", "AlmarekWECKER");
    EXPECT_EQ(file.filename(), "AlmarekWECKER.desktop");
    platform::Shortcut s;
    // Blanks, double quotes and $ in the path must survive writing and reading the entry
    // unchanged.
    s.target = tmp / "mein \"Programm\" $HOME" / "pendix";
    s.workingDir = tmp / "mein \"Programm\" $HOME";
    s.description = "Almarek Wecker";
    ASSERT_TRUE(shortcuts.create(file, s));
    ASSERT_TRUE(shortcuts.exists(file));
    const auto back = shortcuts.read(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->target, s.target);
    EXPECT_EQ(back->workingDir, s.workingDir);
    EXPECT_EQ(back->description, "Almarek Wecker");
    // Once the file is removed, read returns nothing.
    EXPECT_TRUE(shortcuts.remove(file));
    EXPECT_FALSE(shortcuts.read(file).has_value());
}

TEST(DesktopShortcuts, ADocumentBecomesALinkEntryAndBookmarksAreRead) {
    testing_support::TempDir tmp;
    platform::DesktopShortcuts shortcuts;
    platform::Shortcut page;
    page.target = tmp / "meinehomepage.htm";
    const auto file = shortcuts.pathOf(tmp.path(), "Almarek-meinehomepage.htm");
    // A target that is a document rather than a program is written as a link entry.
    ASSERT_TRUE(shortcuts.create(file, page));
    EXPECT_NE(testing_support::readBytes(file).find("Type=Link"), std::string::npos);
    EXPECT_EQ(shortcuts.read(file)->target, page.target);
    // A .url bookmark with CRLF line ends is read as well, its target being the URL.
    testing_support::writeBytes(tmp / "Suche.url", "[InternetShortcut]\r\nURL=http://www.example.org/\r\n");
    EXPECT_EQ(shortcuts.read(tmp / "Suche.url")->target.string(), "http://www.example.org/");
}

TEST(FakeServices, GiveAFixedClockAndFoldersBelowTheTestsRoot) {
    testing_support::TempDir tmp;
    // The clock is fixed at the given time; Startup lies at home/autostart and the program folder
    // at bin below the root.
    platform::fake::FakeServices fake(tmp.path(), "2025-05-02T09:05:07");
    EXPECT_EQ(fake.services.clock.now().time.second, 7);
    EXPECT_EQ(fake.services.folders.path(platform::SpecialFolder::Startup), tmp / "home" / "autostart");
    EXPECT_EQ(fake.services.programFolder(), tmp / "bin");
    // sleep returns at once and only records the duration asked for.
    fake.services.events.sleep(1000);
    EXPECT_EQ(fake.events.sleeps, std::vector<int>{1000});
}

}  // namespace
