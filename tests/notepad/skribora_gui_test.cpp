// The notepad's window with real widgets: typing reaches the note as paragraphs, formats reach the
// widget, keys close and undo, and a saved note comes back with its formats.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "notepad/qt/note_adapter.h"
#include "notepad/rtf/reader.h"
#include "notepad/window/dialog.h"
#include "platform/fake/fake_services.h"
#include "tests/gui/qt_test_app.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/form_binder.h"

namespace notepad {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

class SkriboraGui : public ::testing::Test {
  protected:
    SkriboraGui() {
        gui_test::ensureApplication();
        qt::enableNoteBox();
        fake_.services.programFile = tmp_ / "skribora";
    }

    QTextEdit* show(Dialog& w, ui::qt::FormBinder& binder) {
        binder.run([&] { w.Show(); });
        auto* edit = qobject_cast<QTextEdit*>(binder.widgetOf(w.RichTextBox1));
        EXPECT_NE(edit, nullptr);
        EXPECT_TRUE(gui_test::waitFor([&] { return binder.window()->isVisible(); }));
        edit->setFocus();
        return edit;
    }

    static void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyPress(w, k, m);
        QTest::keyRelease(w, k, m);
    }

    testing_support::TempDir tmp_;
    platform::fake::FakeServices fake_{tmp_.path(), "2026-12-13T10:00:00"};
};

TEST_F(SkriboraGui, TypedTextFormatsUndoAndClosingWorkOnTheWidget) {
    Dialog w(fake_.services);
    ui::qt::FormBinder binder(w);
    QTextEdit* edit = show(w, binder);
    QTest::keyClicks(edit, "Hallo");
    key(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "Welt");
    EXPECT_EQ(w.RichTextBox1.plainText(), "Hallo\nWelt");
    EXPECT_EQ(w.Label1.caption.get(), "9");
    EXPECT_EQ(w.RichTextBox1.tag.get(), "1");
    // New text has the note's colour.
    EXPECT_EQ(w.RichTextBox1.document().paragraphs[1].spans[0].format.color, kTextFarbe);

    // A selection made in the widget, made bold through the font dialog, shows bold.
    QTextCursor c = edit->textCursor();
    c.setPosition(0);
    c.setPosition(5, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
    EXPECT_EQ(w.RichTextBox1.selLength.get(), 5);
    platform::FontChoice fett;
    fett.font = common::Font{"Liberation Serif", 18, true, false, true, false};
    fake_.dialogs.answerFont(fett);
    fake_.dialogs.answer(Answer::Yes);
    binder.run([&] { w.Image5_MouseUp(ui::kLeftButton); });
    const QTextCharFormat shown = edit->document()->firstBlock().begin().fragment().charFormat();
    EXPECT_EQ(shown.fontWeight(), QFont::Bold);
    EXPECT_TRUE(shown.fontUnderline());
    EXPECT_EQ(shown.fontPointSize(), 18);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("Hallo\nWelt"));

    // Ctrl+Z is the one-step undo: the format goes, a second one brings it back.
    key(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(w.RichTextBox1.document().paragraphs[0].spans[0].format.bold);
    EXPECT_NE(edit->document()->firstBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold);

    // Esc asks about the changed note; Cancel keeps the window.
    fake_.dialogs.answer(Answer::Cancel);
    key(edit, Qt::Key_Escape);
    EXPECT_EQ(fake_.dialogs.messageTexts().back(), "Der Inhalt wurde verändert.\n\nSpeichern?");
    EXPECT_TRUE(binder.window()->isVisible());
    // Yes saves and closes.
    fake_.dialogs.answer(Answer::Yes);
    key(edit, Qt::Key_Escape);
    EXPECT_FALSE(w.loaded());
    EXPECT_EQ(rtf::plainText(rtf::readNote(testing_support::readBytes(fake_.dataFolder() / "Skribora.rtf"))),
              "Hallo\nWelt");
}

TEST_F(SkriboraGui, ASavedNoteOpensWithItsFormatsAndEditsReachTheRightParagraph) {
    fs::create_directories(fake_.dataFolder());
    testing_support::writeBytes(
        fake_.dataFolder() / "Skribora.rtf",
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 eins\\par \\b zwei\\b0\\par\\qc drei\\par}");
    Dialog w(fake_.services);
    ui::qt::FormBinder binder(w);
    QTextEdit* edit = show(w, binder);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("eins\nzwei\ndrei"));
    const QTextBlock second = edit->document()->findBlockByNumber(1);
    EXPECT_EQ(second.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(edit->document()->findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(w.RichTextBox1.tag.get(), "0");
    // The caret stands at the end; typing in the middle changes that paragraph only.
    EXPECT_EQ(edit->textCursor().position(), 14);
    QTextCursor c = edit->textCursor();
    c.setPosition(9);
    edit->setTextCursor(c);
    QTest::keyClicks(edit, "!");
    key(edit, Qt::Key_Return);
    const auto& ps = w.RichTextBox1.document().paragraphs;
    ASSERT_EQ(ps.size(), 4u);
    EXPECT_EQ(ps[1].spans[0].text, "zwei!");
    EXPECT_TRUE(ps[1].spans[0].format.bold);
    EXPECT_TRUE(ps[2].spans.empty());
    EXPECT_EQ(ps[3].align, rtf::Align::Center);
    // Cut all empties the widget too.
    binder.run([&] { w.Image6_Click(); });
    EXPECT_EQ(edit->toPlainText(), QString());
    EXPECT_EQ(fake_.clipboard.content, "eins\nzwei!\n\ndrei");
    w.RichTextBox1.tag = "0";
    binder.run([&] { w.Unload(); });
}

}  // namespace
}  // namespace notepad
