// The notepad's window driven through its presentation model with fake platform services.
#include "notepad/window/dialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/version.h"
#include "notepad/rtf/reader.h"
#include "platform/fake/fake_services.h"
#include "tests/support/temp_dir.h"

namespace notepad {
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;

// Records the plain text that would be printed: the selection when one is given, otherwise the
// whole note. Both methods return the adjustable outcome, so a test can act out a cancelled
// printer dialog.
class FakePrinter final : public NotePrinter {
  public:
    PrintOutcome printText(const rtf::Document& note, const std::optional<rtf::Document>& selection) override {
        printed.push_back(selection ? rtf::plainText(*selection) : rtf::plainText(note));
        return outcome;
    }
    PrintOutcome printWindow(const ui::Form&) override {
        // Counts window prints; no test here reads the count.
        ++windows;
        return outcome;
    }
    PrintOutcome outcome = PrintOutcome::Printed;
    std::vector<std::string> printed;
    int windows = 0;
};

// Each test gets a temporary folder and fake services with a fixed clock. The 3000-byte program
// file is what the info dialog reports as "2 KB".
class DialogTest : public ::testing::Test {
  protected:
    DialogTest() {
        fake_.services.programFile = tmp_ / "bin" / "skribora";
        // The sound service points at the fake, so fake_.sound.names() records every sound the
        // dialog plays.
        fake_.services.sound = &fake_.sound;
        fs::create_directories(tmp_ / "bin");
        writeBytes(fake_.services.programFile, std::string(3000, 'x'));
    }

    fs::path note() const { return fake_.dataFolder() / "Skribora.rtf"; }
    fs::path backup() const { return fake_.dataFolder() / "Skribora_Sicherungskopie.rtf"; }

    // Load reads the note at once, so a test must write or block the note file before calling
    // start.
    Dialog& start() {
        w_ = std::make_unique<Dialog>(fake_.services, &printer_);
        w_->Load();
        return *w_;
    }

    // The user types text at the end of the note (one paragraph per line).
    void type(const std::string& text) {
        // Builds the edited document: an empty box starts from the typed text in the typing
        // format, otherwise the text is inserted at the end. Then everything from the old last
        // paragraph on is handed to userReplacedParagraphs, as an edit by the user would be.
        rtf::Document doc = w_->RichTextBox1.document();
        if (w_->RichTextBox1.empty()) {
            doc = rtf::fromPlainText(text, w_->RichTextBox1.typingFormat());
        } else {
            rtf::insertText(doc, rtf::editorLength(doc), text);
        }
        const std::size_t before = w_->RichTextBox1.document().paragraphs.size();
        w_->RichTextBox1.userReplacedParagraphs(
            before - 1, 1,
            std::vector<rtf::Paragraph>(doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(before) - 1,
                                        doc.paragraphs.end()));
    }

    // Reads the saved file from disk and returns its plain text, independent of what the editor
    // shows.
    std::string savedText() const { return rtf::plainText(rtf::readNote(readBytes(note()))); }

    TempDir tmp_;
    platform::fake::FakeServices fake_{tmp_.path(), "2026-12-13T10:00:00"};
    FakePrinter printer_;
    std::unique_ptr<Dialog> w_;
};

TEST_F(DialogTest, StartsWithoutANoteAndSavesTypedTextWithItsFormat) {
    auto& w = start();
    // Without a note file the label says so and its tag holds the path. RichTextBox1.tag "0" marks
    // an unchanged note.
    EXPECT_EQ(w.Label1.caption.get(), "Notizdatei nicht gefunden");
    EXPECT_EQ(w.Label1.tag.get(), note().string());
    EXPECT_EQ(w.RichTextBox1.tag.get(), "0");
    EXPECT_EQ(fake_.sound.names(), std::vector<std::string>{"blubb"});
    type("Einkaufen:\nKäse");
    EXPECT_EQ(w.RichTextBox1.tag.get(), "1");
    // "Einkaufen:" has 10 characters and "Käse" 4, giving 14. The umlaut counts as one character.
    EXPECT_EQ(w.Label1.caption.get(), "14");  // characters without the line break
    EXPECT_TRUE(w.speichern());
    EXPECT_EQ(w.Label1.caption.get(), "... gespeichert");
    EXPECT_EQ(w.Image1b.toolTipText.get(), "gespeichert in ... " + note().string());
    EXPECT_EQ(w.RichTextBox1.tag.get(), "0");
    EXPECT_EQ(fake_.sound.names().back(), "speichern");
    const rtf::Document saved = rtf::readNote(readBytes(note()));
    EXPECT_EQ(rtf::plainText(saved), "Einkaufen:\nKäse");
    // The second paragraph keeps the typing format's colour through the save and reload.
    EXPECT_EQ(saved.paragraphs[1].spans[0].format.color, kTextFarbe);
    // No backup is made when there was no earlier file to copy.
    EXPECT_FALSE(fs::exists(backup()));
}

TEST_F(DialogTest, SavingTwiceKeepsOnlyTheLastPreviousVersionAsBackup) {
    fs::create_directories(fake_.dataFolder());
    writeBytes(note(), "{\\rtf1 eins}");
    auto& w = start();
    EXPECT_EQ(w.RichTextBox1.plainText(), "eins");
    EXPECT_EQ(w.Image1b.toolTipText.get(), "Speichern in Datei:  " + note().string());
    // With a note present the label holds 30 spaces and the caret sits after "eins", at 4.
    EXPECT_EQ(w.Label1.caption.get(), std::string(30, ' '));
    EXPECT_EQ(w.RichTextBox1.selStart.get(), 4);  // the caret at the end
    type(" zwei");
    ASSERT_TRUE(w.speichern());
    // Each save first copies the previous file byte for byte into the backup. After two saves the
    // backup holds the first save's text, not the original.
    EXPECT_EQ(readBytes(backup()), "{\\rtf1 eins}");
    type(" drei");
    ASSERT_TRUE(w.speichern());
    EXPECT_EQ(rtf::plainText(rtf::readNote(readBytes(backup()))), "eins zwei");
    EXPECT_EQ(savedText(), "eins zwei drei");
}

// A file that is not RTF opens as plain text, with CRLF turned into a newline. Closing from code
// without a change keeps its bytes, and only saving rewrites it as RTF.
TEST_F(DialogTest, PlainTextOpensAsTextAndStaysUntilTheUserSaves) {
    fs::create_directories(fake_.dataFolder());
    writeBytes(note(),
               "Zeile 1\r\nGr\xfc\xdf"
               "e");
    auto& w = start();
    EXPECT_EQ(w.RichTextBox1.plainText(), "Zeile 1\nGrüße");
    int cancel = 0;
    w.Form_QueryUnload(cancel, ui::kUnloadFromCode);
    EXPECT_EQ(readBytes(note()),
              "Zeile 1\r\nGr\xfc\xdf"
              "e");
    ASSERT_TRUE(w.speichern());
    EXPECT_TRUE(rtf::isRtf(readBytes(note())));
    EXPECT_EQ(savedText(), "Zeile 1\nGrüße");
}

// changed says whether the test types; answer is queued for the save question; closes is what
// Unload must return; saves is whether the note file exists afterwards.
struct CloseCase {
    bool changed;
    std::optional<Answer> answer;
    bool closes;
    bool saves;
};

class DialogClosing : public DialogTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(DialogClosing, AsksOnlyForAChangedNote) {
    const CloseCase c = GetParam();
    auto& w = start();
    if (c.changed) {
        type("neu");
    }
    if (c.answer) {
        fake_.dialogs.answer(*c.answer);
    }
    EXPECT_EQ(w.Unload(ui::kUnloadFromControlMenu), c.closes);
    // The question is only shown for a changed note. Its default is button 3.
    ASSERT_EQ(fake_.dialogs.shown.size(), c.changed ? 1u : 0u);
    if (c.changed) {
        const auto& box = fake_.dialogs.shown[0];
        EXPECT_EQ(box.text, "Der Inhalt wurde verändert.\n\nSpeichern?");
        EXPECT_EQ(box.buttons, platform::Buttons::YesNoCancel);
        EXPECT_EQ(box.icon, platform::Icon::Question);
        EXPECT_EQ(box.defaultButton, 3);
        EXPECT_TRUE(box.foreground);
    }
    EXPECT_EQ(fs::exists(note()), c.saves);
    EXPECT_EQ(fake_.sound.names().back(), "standard");
    // Only a close that goes through waits 500 ms; a cancelled close does not sleep.
    EXPECT_EQ(fake_.events.sleeps, c.closes ? std::vector<int>{500} : std::vector<int>{});
}

// Unchanged closes without asking; Yes saves and closes; No closes without a file; Cancel keeps
// the window open and writes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, DialogClosing,
                         testing::Values(CloseCase{false, std::nullopt, true, false},
                                         CloseCase{true, Answer::Yes, true, true},
                                         CloseCase{true, Answer::No, true, false},
                                         CloseCase{true, Answer::Cancel, false, false}));

// A folder at the note's path makes both the load and the save fail with error 75. The third
// dialog is the save error, with OK/Cancel and button 2 as default.
TEST_F(DialogTest, AFailedSaveIsReportedTriedOnceMoreAndKeepsTheWindowAndTheOldFile) {
    // The note's place is taken by a folder: neither the backup nor the write can succeed.
    fs::create_directories(note());
    auto& w = start();
    type("wichtig");
    fake_.dialogs.answer(Answer::Yes);
    EXPECT_FALSE(w.Unload(ui::kUnloadFromControlMenu));
    // The load at start failed the same way; each failure is reported once, its second run
    // in the status line.
    const auto texts = fake_.dialogs.messageTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Hoppla!\n\nError (Fehler) # 75\n" + note().string() + " ist keine Datei\nSkribora.öffnen\n");
    EXPECT_EQ(texts[2],
              "Hoppla!\n\nError (Fehler) # 75\n" + note().string() + " ist keine Datei\nSkribora.speichern\n");
    EXPECT_EQ(fake_.dialogs.shown[2].title, "Zindor");
    EXPECT_EQ(fake_.dialogs.shown[2].buttons, platform::Buttons::OKCancel);
    EXPECT_EQ(fake_.dialogs.shown[2].icon, platform::Icon::Information);
    EXPECT_EQ(fake_.dialogs.shown[2].defaultButton, 2);
    EXPECT_EQ(w.Label1.caption->rfind("Nicht gespeichert: ", 0), 0u);
    // The tag stays "1", so the note still counts as changed after the failed save.
    EXPECT_EQ(w.RichTextBox1.tag.get(), "1");
    EXPECT_TRUE(fs::is_directory(note()));
}

// If the backup cannot be made, the note is not written at all. The change flag stays set and one
// message is shown.
TEST_F(DialogTest, ABackupThatCannotBeMadeLeavesTheNoteAsItWas) {
    fs::create_directories(fake_.dataFolder());
    writeBytes(note(), "{\\rtf1 alt}");
    // A folder with content in the backup copy's place: no copy can replace it.
    fs::create_directories(backup() / "belegt");
    auto& w = start();
    type(" neu");
    EXPECT_FALSE(w.speichern());
    EXPECT_EQ(readBytes(note()), "{\\rtf1 alt}");
    EXPECT_EQ(w.RichTextBox1.tag.get(), "1");
    EXPECT_NE(w.Label1.caption.get(), "... gespeichert");
    EXPECT_EQ(fake_.dialogs.messageTexts().size(), 1u);
}

TEST_F(DialogTest, CutAllTakesThePlainTextAndAnEmptyNotePastesItBack) {
    auto& w = start();
    type("a\nb");
    fake_.clipboard.content = "alt";
    // On a filled note Image6 cuts the whole plain text to the clipboard, replacing "alt". On an
    // empty note the same button pastes the clipboard back.
    w.Image6_Click();
    EXPECT_EQ(fake_.clipboard.content, "a\nb");
    EXPECT_TRUE(w.RichTextBox1.empty());
    EXPECT_EQ(w.Label1.caption.get(), "0");
    w.Image6_Click();
    EXPECT_EQ(w.RichTextBox1.plainText(), "a\nb");
    EXPECT_EQ(fake_.sound.names().back(), "standard");
    // One undo takes the paste back, a second brings it again.
    w.Wiederherstellen();
    EXPECT_TRUE(w.RichTextBox1.empty());
    w.Wiederherstellen();
    EXPECT_EQ(w.RichTextBox1.plainText(), "a\nb");
}

TEST_F(DialogTest, TypingInOneParagraphIsOneUndoStep) {
    auto& w = start();
    type("Hallo");
    type(" Welt");
    // Both type calls edit the same paragraph, so they merge into one undo step and one
    // Wiederherstellen empties the box.
    w.Wiederherstellen();
    EXPECT_TRUE(w.RichTextBox1.empty());
}

TEST_F(DialogTest, PrintingAsksOnlyAboveFortyLineFeeds) {
    auto& w = start();
    std::string text = "1";
    // The rich-text form has a line feed per paragraph, two for its tables and one at its end.
    for (int i = 2; i <= 37; ++i) {
        text += "\n" + std::to_string(i);
    }
    type(text);
    ASSERT_EQ(w.richTextLineFeeds(), 40u);
    w.Image4_Click();
    EXPECT_TRUE(fake_.dialogs.shown.empty());
    ASSERT_EQ(printer_.printed.size(), 1u);
    EXPECT_EQ(fake_.sound.names().back(), "speichern");
    type("\n38");
    fake_.dialogs.answer(Answer::Cancel);
    w.Image4_Click();
    ASSERT_EQ(fake_.dialogs.shown.size(), 1u);
    // One more paragraph gives 41 line feeds, so the print asks first; Cancel prints nothing.
    EXPECT_EQ(fake_.dialogs.shown[0].text, "41 Zeilen drucken?");
    EXPECT_EQ(fake_.dialogs.shown[0].title, "Skribora");
    EXPECT_EQ(fake_.dialogs.shown[0].defaultButton, 2);
    EXPECT_EQ(printer_.printed.size(), 1u);
    // The selection alone; a cancelled printer dialog is no error.
    w.RichTextBox1.selStart = 0;
    w.RichTextBox1.selLength = 3;
    fake_.dialogs.answer(Answer::OK);
    w.Image4_Click();
    // With a selection of 3 characters only "1\n2" is printed.
    EXPECT_EQ(printer_.printed.back(), "1\n2");
    EXPECT_EQ(fake_.dialogs.shown.size(), 2u);
    printer_.outcome = PrintOutcome::Cancelled;
    // A cancelled printer dialog only changes the label and the sound; no error dialog is added.
    w.Image3_Click();
    EXPECT_EQ(w.Label1.caption.get(), "Drucken abgebrochen");
    EXPECT_EQ(fake_.sound.names().back(), "abgebrochen");
}

TEST_F(DialogTest, TheFontDialogAppliesAllOrOnlyTheFace) {
    auto& w = start();
    type("abcdef");
    platform::FontChoice choice;
    choice.font = common::Font{"Liberation Serif", 20, true, true, false, false};
    choice.color = common::kRed;
    w.RichTextBox1.selStart = 0;
    w.RichTextBox1.selLength = 3;
    fake_.dialogs.answerFont(choice);
    // No takes only the face. The first three characters become a span in "Liberation Serif" that
    // keeps size 12 and stays not bold, splitting the paragraph into two spans.
    fake_.dialogs.answer(Answer::No);
    w.Image5_MouseUp(ui::kLeftButton);
    EXPECT_EQ(fake_.dialogs.shown.back().text,
              "Ja = Alle Einstellungen übernehmen\n\nNein = Nur Schrifttyp übernehmen");
    const auto& only = w.RichTextBox1.document().paragraphs[0].spans;
    ASSERT_EQ(only.size(), 2u);
    EXPECT_EQ(only[0].format.font, "Liberation Serif");
    EXPECT_EQ(only[0].format.size, 12);
    EXPECT_FALSE(only[0].format.bold);
    w.RichTextBox1.selStart = 3;
    w.RichTextBox1.selLength = 3;
    fake_.dialogs.answerFont(choice);
    fake_.dialogs.answer(Answer::Yes);
    // Yes applies the whole choice, colour included, to the last three characters. This leaves the
    // same two spans.
    w.Image5_MouseUp(ui::kLeftButton);
    const auto& all = w.RichTextBox1.document().paragraphs[0].spans;
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].format, (rtf::CharFormat{"Liberation Serif", 20, true, true, false, false, common::kRed, {}}));
    // The right button: the colour alone.
    fake_.dialogs.answerColor(common::kGreen);
    w.Image5_MouseUp(ui::kRightButton);
    EXPECT_EQ(w.RichTextBox1.document().paragraphs[0].spans[1].format.color, common::kGreen);
    // Cancel in the font dialog changes nothing.
    const rtf::Document before = w.RichTextBox1.document();
    // With no font answer queued the dialog counts as cancelled, so the document must equal the
    // copy taken before.
    w.Image5_MouseUp(ui::kLeftButton);
    EXPECT_EQ(w.RichTextBox1.document(), before);
}

TEST_F(DialogTest, TheDesktopSymbolIsCreatedAndRemoved) {
    auto& w = start();
    fake_.dialogs.answer(Answer::Yes);
    // With no desktop link present, Yes creates one that points at the program file.
    w.ImageSymbol_Click();
    EXPECT_EQ(fake_.dialogs.shown[0].text,
              "Das Programm-Symbol wurde auf dem Bildschirm nicht gefunden.\n\nJa = Symbol erstellen\n\nNein = Symbol "
              "entfernen\n");
    EXPECT_EQ(fake_.dialogs.shown[1].text, "Programm-Symbol auf dem Bildschirm erstellt");
    const auto link = fake_.services.shortcuts.read(w.desktopLink());
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(link->target, fake_.services.programFile);
    // With the link present, No removes it from the desktop.
    fake_.dialogs.answer(Answer::No);
    w.ImageSymbol_Click();
    EXPECT_EQ(fake_.dialogs.shown[2].text.rfind("Das Programm-Symbol ist auf dem Bildschirm ist schon vorhanden.", 0),
              0u);
    EXPECT_EQ(fake_.dialogs.shown[3].text, "Programm-Symbol auf dem Bildschirm entfernt");
    EXPECT_FALSE(fs::exists(w.desktopLink()));
}

TEST_F(DialogTest, KeysToolsSizeAndInfo) {
    auto& w = start();
    // The key is passed as a variable because the handlers take the key code by reference.
    int key = ui::key::F1;
    w.Form_KeyDown(key, 0);
    const auto& info = fake_.dialogs.shown.at(0);
    EXPECT_EQ(info.title, "Skribora  -  Info");
    EXPECT_NE(info.text.find("im Jahre des Herrn 2026 n. Chr."), std::string::npos);
    EXPECT_NE(info.text.find("Dateigröße: 2 KB"), std::string::npos);
    EXPECT_EQ(w.caption.get(), std::string("SkriboraV.") + common::kVersion);
    // The tool menu.
    EXPECT_FALSE(w.Image4.visible);
    w.Image7.click();
    EXPECT_TRUE(w.Image4.visible);
    EXPECT_TRUE(w.Image7b.visible);
    w.Image7b.click();
    EXPECT_FALSE(w.Image4.visible);
    EXPECT_TRUE(w.Image7.visible);
    // Never smaller than at start.
    w.resized(3000, 2000);
    EXPECT_EQ(w.width.get(), 9600);
    EXPECT_EQ(w.height.get(), 7200);
    // The twin under the pointer.
    w.Image1.mouseMove({});
    EXPECT_TRUE(w.Image1b.visible);
    w.Image8.mouseMove({});
    EXPECT_FALSE(w.Image1b.visible);
    // Ctrl+S saves, Esc closes.
    type("x");
    key = 'S';
    w.Form_KeyDown(key, ui::kCtrlMask);
    EXPECT_TRUE(fs::exists(note()));
    key = ui::key::Escape;
    // Esc acts on key up, not key down, and hides the window.
    w.Form_KeyUp(key, 0);
    EXPECT_FALSE(w.visible);
}

}  // namespace
}  // namespace notepad
