// The entry bar of the calendar window with real widgets: the text cursor and selection follow the
// mouse and the keys in all three fields (also across a sync of the window, as a clock tick makes
// one), the date stepper acts where the user clicked, Alt+letter is a command and types nothing,
// a closed example list leaves no list box behind, and the lists and the side menu follow a change
// of the window's size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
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
#include "ui/qt/conversions.h"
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

struct Fenster {
    Fenster() {
        std::filesystem::create_directories(fake.dataFolder());
        testing_support::writeBytes(common::appointmentFile(fake.dataFolder()),
                                    common::cp1252::encode("2026-12-24\t18:00\tDo\t4Q\t52KW\tBescherung\r\n"
                                                           "2026-01-01\t00:00\tDo\t1Q\t01KW\t#Neujahr\r\n"));
        binder.run([&] { w.Show(); });
        EXPECT_TRUE(gui_test::waitFor([&] { return binder.window()->isVisible(); }));
    }

    QLineEdit* feld(const ui::TextBox& t) { return qobject_cast<QLineEdit*>(binder.widgetOf(t)); }
    // A click of the left button into the field just before character position pos.
    void klickAn(QLineEdit* e, int pos) { QTest::mouseClick(e, Qt::LeftButton, {}, punktVor(e, pos)); }
    static QPoint punktVor(QLineEdit* e, int pos) {
        // The middle of the stretch of x that puts the cursor at pos.
        const int y = e->height() / 2;
        int first = -1;
        int last = -1;
        for (int x = 0; x < e->width(); ++x) {
            if (e->cursorPositionAt(QPoint(x, y)) == pos) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        if (first >= 0) {
            return {(first + last) / 2, y};
        }
        ADD_FAILURE() << "no place for position " << pos << " in " << e->text().toStdString();
        return {0, y};
    }
    // The pointer over the plain picture shows its twin, which takes the click.
    void bildKlicken(ui::Image& plain, ui::Image& twin) {
        // Sent to the picture itself: a QTest move to where the pointer already is sends nothing.
        QWidget* p = binder.widgetOf(plain);
        QMouseEvent move(QEvent::MouseMove, QPointF(p->rect().center()), QPointF(p->mapToGlobal(p->rect().center())),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(p, &move);
        QWidget* t = binder.widgetOf(twin);
        ASSERT_TRUE(gui_test::waitFor([&] { return t->isVisible(); }, 2000));
        QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
    }

    Anwendung anwendung;
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2026-12-13T09:05:07"};
    fenster_test::CountingPageBuilder seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};
    ui::qt::FormBinder binder{w};
};

TEST(EingabeleisteGui, TheCursorAndTheSelectionFollowMouseAndKeysInAllThreeFields) {
    Fenster f;
    struct Fall {
        ui::TextBox* box;
        const char* text;
        int klick;             // a click before this character
        const char* getippt;   // then typed
        const char* danach;    // the text after typing
        const char* ersetzt;   // Home, Shift+Right x3, then this typed over the selection
        const char* ergebnis;  // the text after that
    };
    const Fall faelle[] = {
        {&f.w.Text1, "2026-12-13", 4, "9", "20269-12-13", "203", "20369-12-13"},
        {&f.w.Text2, "09:05", 2, "1", "091:05", "123", "123:05"},
        {&f.w.Text3, "Zahnarzt", 4, "-", "Zahn-arzt", "Der", "Dern-arzt"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.box->name());
        f.binder.run([&] { fall.box->setText(fall.text); });
        QLineEdit* e = f.feld(*fall.box);
        ASSERT_NE(e, nullptr);
        e->setFocus();
        f.klickAn(e, fall.klick);
        EXPECT_EQ(f.w.activeControl(), fall.box);
        EXPECT_EQ(e->cursorPosition(), fall.klick);
        EXPECT_EQ(fall.box->selStart, fall.klick);
        f.binder.sync();  // a clock tick syncs the window: the cursor stays where it was put
        EXPECT_EQ(e->cursorPosition(), fall.klick);
        QTest::keyClicks(e, fall.getippt);
        EXPECT_EQ(fall.box->text(), fall.danach);
        EXPECT_EQ(e->text().toStdString(), fall.danach);
        EXPECT_EQ(fall.box->selStart, fall.klick + 1);

        QTest::keyClick(e, Qt::Key_Home);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(e, Qt::Key_Right, Qt::ShiftModifier);
        }
        f.binder.sync();
        EXPECT_EQ(e->selectedText().size(), 3);
        EXPECT_EQ(fall.box->selStart, 0);
        EXPECT_EQ(fall.box->selLength, 3);
        QTest::keyClicks(e, fall.ersetzt);
        EXPECT_EQ(fall.box->text(), fall.ergebnis);

        QTest::keyClick(e, Qt::Key_End);
        EXPECT_EQ(fall.box->selStart, static_cast<int>(e->text().size()));
        QTest::keyClick(e, Qt::Key_Home, Qt::ShiftModifier);
        f.binder.sync();
        EXPECT_EQ(e->selectedText(), e->text());
        EXPECT_EQ(fall.box->selLength, static_cast<int>(e->text().size()));
    }
}

TEST(EingabeleisteGui, ADragSelectsAndCtrlASelectsAll) {
    Fenster f;
    f.binder.run([&] { f.w.Text3.setText("Konzert in der Stadthalle"); });
    QLineEdit* e = f.feld(f.w.Text3);
    e->setFocus();
    QTest::mousePress(e, Qt::LeftButton, {}, Fenster::punktVor(e, 8));
    QMouseEvent move(QEvent::MouseMove, Fenster::punktVor(e, 10), e->mapToGlobal(Fenster::punktVor(e, 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &move);
    QTest::mouseRelease(e, Qt::LeftButton, {}, Fenster::punktVor(e, 10));
    f.binder.sync();
    EXPECT_EQ(e->selectedText(), QString("in"));
    EXPECT_EQ(f.w.Text3.selStart, 8);
    EXPECT_EQ(f.w.Text3.selLength, 2);
    EXPECT_EQ(f.w.Text3.selText(), "in");

    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    f.binder.sync();
    EXPECT_EQ(e->selectedText(), e->text());
    EXPECT_EQ(f.w.Text3.selLength, 25);
}

TEST(EingabeleisteGui, TheDateStepperActsWhereTheUserClicked) {
    Fenster f;
    f.binder.run([&] { f.w.Text1.setText("2026-12-13"); });
    QLineEdit* e = f.feld(f.w.Text1);
    e->setFocus();
    // After the month: a month forward; the cursor stays after the month.
    f.klickAn(e, 7);
    f.binder.sync();
    f.bildKlicken(f.w.ImageE2, f.w.ImageE2b);
    EXPECT_EQ(e->text(), QString("2027-01-13"));
    EXPECT_EQ(e->cursorPosition(), 7);
    EXPECT_EQ(f.w.Datum3.foreColor, zudevav::kMenuGelb);
    // After the year: a year back.
    f.klickAn(e, 4);
    f.bildKlicken(f.w.ImageE1, f.w.ImageE1b);
    EXPECT_EQ(e->text(), QString("2026-01-13"));
    EXPECT_EQ(f.w.Datum4.foreColor, zudevav::kMenuGelb);
}

TEST(EingabeleisteGui, AltWithALetterIsACommandAndTypesNothing) {
    Fenster f;
    f.binder.run([&] { f.w.Text1.setText("2026-12-13"); });
    QLineEdit* e = f.feld(f.w.Text1);
    e->setFocus();
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClick(e, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(e->text(), QString("2026-12-13"));
    EXPECT_EQ(f.w.Text1.text(), "2026-12-13");
    EXPECT_EQ(f.w.Label10.foreColor, zudevav::kMenuGruen);  // the help opened
    // A letter without Alt is typed as before.
    QTest::keyClick(e, Qt::Key_H);
    EXPECT_EQ(f.w.Text1.text(), "2026-12-13h");
}

TEST(EingabeleisteGui, AClosedExampleListLeavesNoListBoxBehind) {
    Fenster f;
    auto* combo = qobject_cast<QComboBox*>(f.binder.widgetOf(f.w.Combo1));
    ASSERT_NE(combo, nullptr);
    QWidget* knopf = f.binder.widgetOf(f.w.DatumE);
    for (const bool mitEsc : {true, false}) {
        SCOPED_TRACE(mitEsc ? "Esc" : "click outside");
        QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());
        ASSERT_TRUE(gui_test::waitFor([&] { return combo->view()->isVisible(); }, 3000));
        EXPECT_TRUE(combo->isVisible());
        QWidget* liste = combo->view()->window();
        if (mitEsc) {
            // The list takes Esc; when it has closed, the key's release reaches the window: that
            // is not the window's Esc (it would close the side menu).
            const bool menu = f.w.FrameMenu.visible;
            QTest::keyPress(combo->view(), Qt::Key_Escape);
            QTest::keyRelease(f.feld(f.w.Text1), Qt::Key_Escape);
            EXPECT_EQ(f.w.FrameMenu.visible, menu);
        } else {
            QTest::mouseClick(liste, Qt::LeftButton, {}, QPoint(-20, -20));
        }
        ASSERT_TRUE(gui_test::waitFor([&] { return !liste->isVisible(); }, 3000));
        EXPECT_FALSE(f.w.Combo1.visible);
        EXPECT_FALSE(combo->isVisible());
    }
    // A marker chosen keeps the list open; a date chosen closes it.
    QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());
    ASSERT_TRUE(gui_test::waitFor([&] { return combo->view()->isVisible(); }, 3000));
    const int stern = f.w.Combo1.list.indexOf("*  =*Jedes Jahr (Geburtstag...)");
    ASSERT_GE(stern, 0);
    combo->view()->setCurrentIndex(combo->model()->index(stern, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_EQ(f.w.jedesJahr.foreColor, zudevav::kMenuGelb);
    EXPECT_EQ(f.w.Text3.text(), "*");
    EXPECT_TRUE(f.w.Combo1.visible);
    ASSERT_TRUE(gui_test::waitFor([&] { return combo->view()->isVisible(); }, 3000));
    const int datum = f.w.Combo1.list.indexOf("2026-12-24 Do");
    ASSERT_GE(datum, 0);
    combo->view()->setCurrentIndex(combo->model()->index(datum, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_EQ(f.w.Text1.text(), "2026-12-24");
    EXPECT_FALSE(f.w.Combo1.visible);
    EXPECT_TRUE(gui_test::waitFor([&] { return !combo->isVisible(); }, 3000));
}

TEST(EingabeleisteGui, ListColumnsAndTheSideMenuFollowTheWindowSize) {
    Fenster f;
    QTest::keyClick(f.binder.window(), Qt::Key_F10);
    auto* liste = qobject_cast<QTableView*>(f.binder.widgetOf(f.w.ListView2));
    ASSERT_TRUE(gui_test::waitFor([&] { return liste->isVisible(); }));
    for (const QSize groesse : {QSize(1000, 800), QSize(1400, 900)}) {
        f.binder.window()->resize(groesse);
        ASSERT_TRUE(gui_test::waitFor([&] { return f.binder.window()->size() == groesse; }, 3000));
        const int erwartet = ui::qt::px(std::max(2000, f.w.ListView2.width - 300 - 6100));
        EXPECT_EQ(liste->horizontalHeader()->sectionSize(5), erwartet) << groesse.width();
    }
    // A low window scrolls the side menu; its "-" button stays clear of the scroll bar.
    f.binder.window()->resize(QSize(1000, 500));
    ASSERT_TRUE(gui_test::waitFor([&] { return f.w.VScroll1.visible; }, 3000));
    const QRect knopf = f.binder.widgetOf(f.w.MFrame4Aus)->geometry();
    const QRect leiste = f.binder.widgetOf(f.w.VScroll1)->geometry();
    EXPECT_FALSE(knopf.intersects(leiste));
}

}  // namespace
