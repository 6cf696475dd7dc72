// List editing in the calendar window with real widgets: a click on a column header sorts the
// list on screen, the right button released on a list copies the marked rows, and in the text
// editor of the correcting mode Tab types a TAB, typing reaches the window (change lamp) piece by
// piece, and a long file is on screen line for line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <filesystem>

#include "common/appointment_file.h"
#include "common/cp1252.h"
#include "common/data_folder.h"
#include "platform/fake/fake_services.h"
#include "tests/gui/qt_test_app.h"
#include "tests/mainwindow/counting_page_builder.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/form_binder.h"
#include "zudevav/mainwindow/qt/zudevav_programm.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

struct Anwendung {
    Anwendung() {
        gui_test::ensureApplication();
        zudevav::bilderRegistrieren();
    }
};

const std::string kFeiertage =
    "2026-01-01\t00:00\tDo\t1Q\t01KW\t#Neujahr\r\n2026-04-03\t00:00\tFr\t2Q\t14KW\t#Karfreitag\r\n"
    "2026-04-06\t00:00\tMo\t2Q\t15KW\t#Ostermontag\r\n2026-05-01\t00:00\tFr\t2Q\t18KW\t#Tag der Arbeit\r\n"
    "2026-12-25\t00:00\tFr\t4Q\t52KW\t#1. Weihnachtstag\r\n";

struct Fenster {
    explicit Fenster(const std::string& termine) {
        std::filesystem::create_directories(fake.dataFolder());
        testing_support::writeBytes(common::appointmentFile(fake.dataFolder()),
                                    common::cp1252::encode(termine + kFeiertage));
        binder.run([&] { w.Show(); });
        EXPECT_TRUE(gui_test::waitFor([&] { return binder.window()->isVisible(); }));
    }
    QTableView* liste(const ui::ListView& l) { return qobject_cast<QTableView*>(binder.widgetOf(l)); }
    QPlainTextEdit* editor() { return qobject_cast<QPlainTextEdit*>(binder.widgetOf(w.Texteditor)); }
    void korrigieren() {
        binder.run([&] { w.Timer1.tick(); });
        fake.dialogs.answer(platform::Answer::OK);
        QWidget* label = binder.widgetOf(w.MKorrigieren);
        if (!label->isVisible()) {
            QTest::keyClick(binder.window(), Qt::Key_F11);  // the side menu
        }
        ASSERT_TRUE(gui_test::waitFor([&] { return label->isVisible(); }));
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        ASSERT_TRUE(gui_test::waitFor([&] { return editor()->isVisible(); }));
    }

    Anwendung anwendung;
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2026-12-13T09:05:07"};
    fenster_test::CountingPageBuilder seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};
    ui::qt::FormBinder binder{w};
};

const std::string kTermine =
    "2026-12-24\t18:00\tDo\t4Q\t52KW\tBescherung\r\n2026-12-14\t10:00\tMo\t4Q\t51KW\tArzt\r\n"
    "2026-12-20\t09:00\tSo\t4Q\t52KW\tZoo\r\n";

TEST(BearbeitenGui, AHeaderClickSortsTheListOnScreen) {
    Fenster f(kTermine);
    QTest::keyClick(f.binder.window(), Qt::Key_F9);
    QTableView* t = f.liste(f.w.ListView1);
    ASSERT_TRUE(gui_test::waitFor([&] { return t->isVisible(); }));
    QHeaderView* kopf = t->horizontalHeader();
    const int x = kopf->sectionViewportPosition(5) + kopf->sectionSize(5) / 2;
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(x, kopf->height() / 2));
    EXPECT_EQ(f.w.ListView1.sortOrder, ui::SortOrder::Descending);
    EXPECT_EQ(t->model()->index(0, 5).data().toString(), QString("Zoo"));
    EXPECT_EQ(kopf->sortIndicatorSection(), 5);
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(x, kopf->height() / 2));
    EXPECT_EQ(t->model()->index(0, 5).data().toString(), QString("#1. Weihnachtstag"));
}

TEST(BearbeitenGui, TheRightButtonReleasedOnAListCopiesTheMarkedRows) {
    Fenster f(kTermine);
    QTest::keyClick(f.binder.window(), Qt::Key_F9);
    QTableView* t = f.liste(f.w.ListView1);
    ASSERT_TRUE(gui_test::waitFor([&] { return t->isVisible(); }));
    const QRect zeile = t->visualRect(t->model()->index(1, 5));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, zeile.center());
    EXPECT_TRUE(f.w.ListView1.row(1).selected);
    EXPECT_EQ(f.w.LabelZeile.caption, "2026-12-14    10:00    Mo    4Q    51KW    Arzt");
    f.fake.dialogs.answer(platform::Answer::OK);
    QTest::mouseClick(t->viewport(), Qt::RightButton, {}, zeile.center());
    EXPECT_EQ(f.fake.clipboard.content, "2026-12-14\t10:00\tMo\t4Q\t51KW\tArzt\t\r\n");
}

TEST(BearbeitenGui, InTheEditorTabTypesATabAndTypingReachesTheWindow) {
    Fenster f(kTermine);
    f.korrigieren();
    QPlainTextEdit* e = f.editor();
    EXPECT_EQ(e->toPlainText().toStdString(), f.w.Texteditor.text());
    EXPECT_FALSE(f.w.ImageLED.visible);
    // The month was looked up: its first hit is selected on screen.
    EXPECT_EQ(e->textCursor().selectedText(), QString("2026-12"));
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClick(e, Qt::Key_Tab);
    QTest::keyClicks(e, "neu");
    const std::string erste = "2026-12-24\t18:00\tDo\t4Q\t52KW\tBescherung\tneu\n";
    EXPECT_TRUE(f.w.Texteditor.text().starts_with(erste)) << f.w.Texteditor.text();
    EXPECT_EQ(e->toPlainText().toStdString(), f.w.Texteditor.text());
    EXPECT_TRUE(f.w.ImageLED.visible);
    EXPECT_EQ(f.w.Pfad.caption, "Inhalt verändert!");
    EXPECT_TRUE(e->hasFocus());  // Tab did not move the focus
    // An umlaut and a deletion arrive as pieces too.
    QTest::keyClick(e, Qt::Key_Backspace);
    QKeyEvent ae(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("ä"));
    QApplication::sendEvent(e, &ae);
    EXPECT_TRUE(f.w.Texteditor.text().starts_with("2026-12-24\t18:00\tDo\t4Q\t52KW\tBescherung\tneä\n"));
    // Model changes (the scissors pasting) show in the widget without putting the text in again.
    f.fake.clipboard.content = "X";
    f.binder.run([&] {
        f.w.Texteditor.selStart = 0;
        f.w.Texteditor.selLength = 0;
        f.w.Schere_Click();
    });
    EXPECT_EQ(e->toPlainText().toStdString(), f.w.Texteditor.text());
    EXPECT_EQ(e->textCursor().selectedText(), QString("X"));
}

TEST(BearbeitenGui, ALongFileIsOnScreenLineForLine) {
    std::string termine;
    for (int i = 0; i < 30000; ++i) {
        termine +=
            "2026-12-" + std::to_string(10 + i % 18) + "\t10:00\t\t\t\tNotiz Nummer " + std::to_string(i) + "\r\n";
    }
    Fenster f(termine);
    f.korrigieren();
    QPlainTextEdit* e = f.editor();
    EXPECT_EQ(e->blockCount(), 30000 + 5 + 1);
    EXPECT_EQ(e->toPlainText().toStdString(), f.w.Texteditor.text());
    QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(e, "x");
    EXPECT_TRUE(f.w.Texteditor.text().ends_with("\nx"));
}

TEST(BearbeitenGui, ALongFileLoadedAgainIsShownAndTheOldLinesGoAwayLater) {
    std::string termine;
    for (int i = 0; i < 60000; ++i) {
        termine += "2026-12-" + std::to_string(10 + i % 18) + "\t10:00\t\t\t\tNotiz " + std::to_string(i) + "\r\n";
    }
    Fenster f(termine);
    f.korrigieren();
    QPlainTextEdit* e = f.editor();
    const QPointer<QTextDocument> alt = e->document();
    ASSERT_EQ(e->blockCount(), 60000 + 5 + 1);
    // The file changes on disk and is loaded again: the editor shows the new text at once.
    testing_support::writeBytes(common::appointmentFile(f.fake.dataFolder()), "2026-12-24\t18:00\t\t\t\tNeu\r\n");
    f.binder.run([&] { f.w.EditorLaden(); });
    EXPECT_EQ(e->toPlainText().toStdString(), f.w.Texteditor.text());
    EXPECT_EQ(f.w.Texteditor.text(), "2026-12-24\t18:00\t\t\t\tNeu\n");
    // Typing in the new text reaches the window.
    QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(e, "x");
    EXPECT_EQ(f.w.Texteditor.text(), "2026-12-24\t18:00\t\t\t\tNeu\nx");
    // The old document is emptied between turns of the event loop and then deleted.
    EXPECT_TRUE(gui_test::waitFor([&] { return alt.isNull(); }));
}

}  // namespace
