// The calendar window with real widgets on the offscreen platform: the period list opens, a date
// typed into the date field is stepped with the arrow button, and the list follows.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "common/appointment_file.h"
#include "common/cp1252.h"
#include "common/data_folder.h"
#include "platform/fake/fake_services.h"
#include "platform/qt/qt_event_pump.h"
#include "tests/gui/qt_test_app.h"
#include "tests/mainwindow/counting_page_builder.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/form_binder.h"
#include "zudevav/mainwindow/qt/zudevav_programm.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

struct Fenster {
    Fenster() {
        gui_test::ensureApplication();
        zudevav::bilderRegistrieren();
        std::filesystem::create_directories(fake.dataFolder());
        testing_support::writeBytes(
            common::appointmentFile(fake.dataFolder()),
            common::cp1252::encode("2025-06-11\t18:00\tMi\t2Q\t24KW\tKonzert in der Stadthalle\r\n"
                                   "2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr\r\n"));
    }
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2025-05-02T09:05:07"};
    fenster_test::CountingPageBuilder seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};
};

template <typename T>
T* widget(ui::qt::FormBinder& binder, const ui::Control& c) {
    return qobject_cast<T*>(binder.widgetOf(c));
}

TEST(ListenGui, ADateTypedIntoTheFieldIsSteppedWithTheArrowButton) {
    Fenster f;
    ui::qt::FormBinder binder(f.w);
    binder.run([&] { f.w.Show(); });
    ASSERT_TRUE(gui_test::waitFor([&] { return binder.window()->isVisible(); }));

    QTest::keyClick(binder.window(), Qt::Key_F10);
    auto* liste = widget<QTableView>(binder, f.w.ListView2);
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(gui_test::waitFor([&] { return liste->isVisible(); }));
    EXPECT_EQ(liste->model()->headerData(0, Qt::Horizontal).toString(), QString("2025-05-02  Freitag"));

    auto* datum = widget<QLineEdit>(binder, f.w.Text1);
    ASSERT_NE(datum, nullptr);
    datum->setFocus();
    QTest::keyClick(datum, Qt::Key_End);
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(datum, Qt::Key_Backspace);
    }
    EXPECT_EQ(f.w.Text1.text(), "");
    QTest::keyClicks(datum, "2025-06-10");
    EXPECT_EQ(f.w.Text1.text(), "2025-06-10");
    EXPECT_EQ(f.w.Datum2.caption, "Di");
    EXPECT_EQ(datum->cursorPosition(), 10);

    // The pointer over the arrow shows its twin, which takes the click.
    auto* pfeil = binder.widgetOf(f.w.ImageE2);
    QTest::mouseMove(pfeil, pfeil->rect().center());
    ASSERT_TRUE(gui_test::waitFor([&] { return f.w.ImageE2b.visible; }, 2000));
    QWidget* zwilling = binder.widgetOf(f.w.ImageE2b);
    ASSERT_TRUE(gui_test::waitFor([&] { return zwilling->isVisible(); }, 2000));
    QTest::mouseClick(zwilling, Qt::LeftButton, {}, zwilling->rect().center());

    EXPECT_EQ(datum->text(), QString("2025-06-11"));
    EXPECT_EQ(f.w.Datum2.caption, "Mi");
    EXPECT_EQ(liste->model()->headerData(0, Qt::Horizontal).toString(), QString("2025-06-11  Mittwoch"));
    ASSERT_EQ(liste->model()->rowCount(), 1);
    EXPECT_EQ(liste->model()->index(0, 5).data().toString(), QString("Konzert in der Stadthalle"));
    EXPECT_EQ(f.w.Heute.caption, "Mittwoch   in 40 Tagen");
}

// What letting input through every 100 rows costs with this window on screen (the binder brings
// the widgets up to date before each turn of the event loop): the "Alle" view of a file of a
// million lines with the real event pump, input let through every 100 rows and at most every
// 20 ms, against the plain load. Run with ZINDOR_MESSEN=1; it prints the figures.
TEST(ListenGui, CostOfLettingInputThrough) {
    if (std::getenv("ZINDOR_MESSEN") == nullptr) {
        GTEST_SKIP() << "ZINDOR_MESSEN=1 measures";
    }
    Fenster f;
    std::string text;
    for (int i = 0; i < 1'000'000; ++i) {
        text += "2012-06-" + std::to_string(10 + i % 20) + "\t" + std::to_string(10 + i % 12) +
                ":15\tMo\t2Q\t24KW\tBesprechung mit Jürgen wegen Umzug " + std::to_string(i) + "\r\n";
    }
    const auto datei = common::appointmentFile(f.fake.dataFolder());
    testing_support::writeBytes(datei, common::cp1252::encode(text));
    platform::qt::QtEventPump pumpe;
    auto& fs = f.fake;
    platform::Services sys{fs.clock,       fs.settings, fs.dialogs,      fs.clipboard,           fs.shell,
                           pumpe,          fs.folders,  fs.shortcuts,    fs.instances,           fs.tray,
                           fs.systemClock, nullptr,     fs.dataFolder(), fs.services.programFile};
    fenster_test::CountingPageBuilder seiten;
    zudevav::Zudevav w(sys, nullptr, &seiten);
    ui::qt::FormBinder binder(w);
    binder.run([&] { w.Show(); });
    QElapsedTimer zeit;
    zeit.start();
    common::LoadOptions optionen;
    optionen.entryYear = 2025;
    const auto geladen = common::loadAppointmentFile(datei, optionen);
    const double ohne = static_cast<double>(zeit.nsecsElapsed()) / 1e6;
    ASSERT_TRUE(geladen);
    for (int abstand : {0, 20}) {
        w.eingabeAbstandMs = abstand;
        w.AnsichtKalender();
        w.ListView1.clear();
        zeit.restart();
        binder.run([&] { w.TermineEinlesen(true); });
        const double laden = static_cast<double>(zeit.nsecsElapsed()) / 1e6;
        w.AnsichtKalender();
        w.ListView1.clear();
        zeit.restart();
        binder.run([&] { w.AnsichtAlle(); });
        const double alle = static_cast<double>(zeit.nsecsElapsed()) / 1e6;
        std::printf("Abstand %d ms: TermineEinlesen %.0f ms (%.2f x Laden ohne Eingabe %.0f ms), Alle %.0f ms\n",
                    abstand, laden, laden / ohne, ohne, alle);
    }
}

}  // namespace
