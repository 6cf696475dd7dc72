// The Timerplus window with real windows: Ctrl+2 in the calendar window opens it as a window of its
// own with the entry bar's date; a pattern typed into its pattern field and Enter fill the review
// list on screen; the status bar's date panel asks when clicked; the save button turns pink.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <filesystem>

#include "common/data_folder.h"
#include "platform/fake/fake_services.h"
#include "tests/gui/qt_test_app.h"
#include "tests/mainwindow/counting_page_builder.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/form_binder.h"
#include "ui/qt/window_host.h"
#include "zudevav/mainwindow/qt/zudevav_programm.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

TEST(TimerplusGui, CtrlTwoOpensTheWindowAndAPatternFillsItsListOnScreen) {
    gui_test::ensureApplication();
    zudevav::bilderRegistrieren();
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2025-05-02T09:05:07"};
    std::filesystem::create_directories(fake.dataFolder());
    ui::qt::WindowHost host;
    fenster_test::CountingPageBuilder seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};
    w.Show();
    ASSERT_TRUE(gui_test::waitFor([&] { return host.binderOf(w) && host.binderOf(w)->window()->isVisible(); }));
    ui::qt::FormBinder& haupt = *host.binderOf(w);
    haupt.run([&] { w.Text1.setText("01.01.2010"); });

    QTest::keyClick(haupt.window(), Qt::Key_2, Qt::ControlModifier);
    zudevav::recurrence::Form2_Timerplus* t = w.timerplusFenster();
    ASSERT_NE(t, nullptr);
    ASSERT_NE(host.binderOf(*t), nullptr);
    ui::qt::FormBinder& fenster = *host.binderOf(*t);
    ASSERT_TRUE(gui_test::waitFor([&] { return fenster.window()->isVisible(); }));
    EXPECT_NE(fenster.window(), haupt.window());
    EXPECT_EQ(fenster.window()->windowTitle(), QString("Timerplus - Almarek"));
    auto* anfang = qobject_cast<QLineEdit*>(fenster.widgetOf(t->TextE2(0)));
    ASSERT_NE(anfang, nullptr);
    EXPECT_EQ(anfang->text(), QString("01.01.2010"));

    auto* muster = qobject_cast<QLineEdit*>(fenster.widgetOf(t->Eingabefeld));
    ASSERT_NE(muster, nullptr);
    muster->setFocus();
    muster->selectAll();
    QTest::keyClicks(muster, "+2W");
    QTest::keyClick(muster, Qt::Key_Return);
    auto* liste = qobject_cast<QTableView*>(fenster.widgetOf(t->ListView2));
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(gui_test::waitFor([&] { return liste->isVisible(); }, 2000));
    EXPECT_EQ(liste->model()->rowCount(), 26);
    EXPECT_EQ(liste->model()->headerData(0, Qt::Horizontal).toString(), QString("Datum +14Tage"));
    EXPECT_EQ(liste->model()->index(0, 0).data().toString(), QString("2010-01-15"));
    auto* zaehler = qobject_cast<QLabel*>(fenster.widgetOf(t->Label4));
    ASSERT_NE(zaehler, nullptr);
    EXPECT_EQ(zaehler->text(), QString("26 x Termine (Zeilen)"));
    // The entry bar's note colour is not the note's usual one: something to save.
    auto* speichern = qobject_cast<QPushButton*>(fenster.widgetOf(t->Command1(0)));
    ASSERT_NE(speichern, nullptr);
    EXPECT_EQ(speichern->palette().color(QPalette::Button), QColor(0xFF, 0xC0, 0xC0));

    // The status bar's date panel asks before it puts today into the start date.
    QWidget* leiste = fenster.widgetOf(t->StatusBar1);
    ASSERT_NE(leiste, nullptr);
    const auto panels = leiste->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 2);
    fake.dialogs.answer(platform::Answer::OK);
    QTest::mouseClick(panels[1], Qt::LeftButton, {}, panels[1]->rect().center());
    ASSERT_FALSE(fake.dialogs.shown.empty());
    EXPECT_TRUE(fake.dialogs.shown.back().text.starts_with("Anfangstag\r\n\r\nFr 01.01.2010"));
    EXPECT_TRUE(gui_test::waitFor([&] { return anfang->text() == QString("02.05.2025"); }, 2000));

    // "Abbrechen" closes the window, the calendar stays.
    auto* abbrechen = qobject_cast<QPushButton*>(fenster.widgetOf(t->Command1(4)));
    ASSERT_NE(abbrechen, nullptr);
    QTest::mouseClick(abbrechen, Qt::LeftButton);
    EXPECT_TRUE(gui_test::waitFor([&] { return !t->loaded(); }, 2000));
    EXPECT_TRUE(haupt.window()->isVisible());
    w.Unload();
}

}  // namespace
