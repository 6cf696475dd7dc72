// The side menu's dialogs with real windows: each label opens its dialog as a window of its own
// beside the calendar window, the user's clicks and typing there change what it shows, and its
// close button removes it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "platform/fake/fake_services.h"
#include "tests/gui/qt_test_app.h"
#include "tests/mainwindow/counting_page_builder.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/form_binder.h"
#include "ui/qt/window_host.h"
#include "zudevav/mainwindow/qt/zudevav_programm.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

// Fatal assertions here end only this helper and not the calling test. The wait of up to 2000 ms
// is needed because windows appear through the event loop, and a click on a hidden widget would be
// lost. The click goes to the widget's centre.
void klick(QWidget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(gui_test::waitFor([&] { return w->isVisible(); }, 2000));
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Members are built in declaration order. tmp must come before fake, which takes tmp.path(), and
// fake must come before w, which takes fake.services. host and w are held by pointer so SetUp and
// TearDown can create and destroy them in a set order.
struct DialogeGui : ::testing::Test {
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2025-05-02T09:05:07"};
    fenster_test::CountingPageBuilder seiten;
    std::unique_ptr<ui::qt::WindowHost> host;
    std::unique_ptr<zudevav::Zudevav> w;

    // The application must exist before any widget is made, and the data folder before the window
    // is built. host is created before Show() so that the window and every dialog opened later get
    // a binder that haupt() and fenster() can find.
    void SetUp() override {
        gui_test::ensureApplication();
        zudevav::bilderRegistrieren();
        std::filesystem::create_directories(fake.dataFolder());
        host = std::make_unique<ui::qt::WindowHost>();
        w = std::make_unique<zudevav::Zudevav>(fake.services, nullptr, &seiten);
        w->Show();
        // Show() returns before the window is on screen, so the test waits for both a binder and a
        // visible window.
        ASSERT_TRUE(gui_test::waitFor([&] { return haupt() && haupt()->window()->isVisible(); }));
    }
    void TearDown() override {
        // Both answers are queued before Unload() because the questions are asked during it.
        fake.dialogs.answer(platform::Answer::No);  // the alarm program's autostart
        fake.dialogs.answer(platform::Answer::No);  // and its start
        w->Unload();
        // haupt() becomes null once the main window's binder is gone. The result of this wait is
        // not checked.
        gui_test::waitFor([&] { return haupt() == nullptr; }, 2000);
        // The window is destroyed before the host that held its binders.
        w.reset();
        host.reset();
    }
    ui::qt::FormBinder* haupt() { return host->binderOf(*w); }
    // Returns null while the form has no binder, so the waits below can poll for a dialog to open
    // or close.
    QWidget* fenster(ui::Form& f) {
        ui::qt::FormBinder* b = host->binderOf(f);
        return b != nullptr ? b->window() : nullptr;
    }
    template <typename T>
    T* widget(ui::Form& f, ui::Control& c) {
        return qobject_cast<T*>(host->binderOf(f)->widgetOf(c));
    }
};

TEST_F(DialogeGui, KalenderOpensTheColourDialogWhosePresetsAndSlidersSetTheColour) {
    klick(haupt()->widgetOf(w->MKalender));
    zudevav::DialogFarbe* d = w->farbeDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(gui_test::waitFor([&] { return fenster(*d) && fenster(*d)->isVisible(); }));
    // The dialog must be a window of its own and not a child of the calendar window.
    EXPECT_NE(fenster(*d), haupt()->window());
    EXPECT_EQ(fenster(*d)->windowTitle(), QString("Kalender Eintellungen"));

    // Choosing the third colour target changes both the title and the hex field.
    klick(host->binderOf(*d)->widgetOf(d->FText(2)));
    auto* hex = widget<QLineEdit>(*d, d->Text4);
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(hex->text(), QString("1F0B8F"));
    EXPECT_EQ(fenster(*d)->windowTitle(), QString("Hintergrund Monate"));
    // A preset replaces the whole colour.
    klick(host->binderOf(*d)->widgetOf(d->F(2)));
    EXPECT_EQ(hex->text(), QString("FF0000"));
    auto* gruen = widget<QScrollBar>(*d, d->HScroll2);
    ASSERT_NE(gruen, nullptr);
    // The arrow at the right end of the slider: one step up.
    QTest::mouseClick(gruen, Qt::LeftButton, {}, QPoint(gruen->width() - 4, gruen->height() / 2));
    // The hex text is three two-digit pairs. One step of the green slider turns the middle pair
    // from 00 to 01, and the green field shows the decimal 1.
    EXPECT_EQ(hex->text(), QString("FF0100"));
    EXPECT_EQ(widget<QLineEdit>(*d, d->Text2)->text(), QString("1"));
    auto* rot = widget<QLineEdit>(*d, d->Text1);
    // Everything is selected first so that typing replaces the old value. The red value 16 becomes
    // 10 in the first pair (16 = 0x10), and the red slider follows the field.
    rot->selectAll();
    QTest::keyClicks(rot, "16");
    EXPECT_EQ(hex->text(), QString("100100"));
    EXPECT_EQ(widget<QScrollBar>(*d, d->HScroll1)->value(), 16);

    klick(host->binderOf(*d)->widgetOf(d->FrameAus));
    // The close button destroys the dialog's binder, which host reports as null.
    ASSERT_TRUE(gui_test::waitFor([&] { return host->binderOf(*d) == nullptr; }));
    EXPECT_EQ(w->MKalender.foreColor, zudevav::kMenuGruen);
}

TEST_F(DialogeGui, UhrOpensTheClockDialogWhoseButtonsStepAndApply) {
    klick(haupt()->widgetOf(w->MUhr));
    zudevav::DialogUhr* d = w->uhrDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(gui_test::waitFor([&] { return fenster(*d) && fenster(*d)->isVisible(); }));
    EXPECT_EQ(fenster(*d)->windowTitle(), QString("Einstellen"));
    auto* zeit = widget<QLineEdit>(*d, d->Text1);
    auto* datum = widget<QLineEdit>(*d, d->Text2);
    ASSERT_NE(zeit, nullptr);
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(zeit->text(), QString("09:05:07"));

    // A click on a plain button acts as its twin (which the pointer shows over it).
    ui::qt::FormBinder& b = *host->binderOf(*d);
    // One click moves the time on by a minute, from 09:05:07 to 09:06:07.
    klick(b.widgetOf(d->UhrRechts));
    EXPECT_EQ(zeit->text(), QString("09:06:07"));
    datum->selectAll();
    QTest::keyClicks(datum, "01.03.2024");
    // The weekday label follows the typed date at once. 01.03.2024 shows "Fr", and one step back
    // gives the leap day 29.02.2024, shown as "Do".
    EXPECT_EQ(qobject_cast<QLabel*>(b.widgetOf(d->MDatum2))->text(), QString("Fr"));
    klick(b.widgetOf(d->DatumLinks));
    EXPECT_EQ(datum->text(), QString("29.02.2024"));
    EXPECT_EQ(qobject_cast<QLabel*>(b.widgetOf(d->MDatum2))->text(), QString("Do"));

    klick(b.widgetOf(d->UhrOK));
    // OK makes exactly one request to the fake system clock, carrying the stepped time.
    ASSERT_EQ(fake.systemClock.requests.size(), 1u);
    EXPECT_EQ(fake.systemClock.requests[0].time, (common::Time{9, 6, 7}));
    EXPECT_EQ(b.widgetOf(d->Text1)->toolTip(), QString("09:05:07"));
    // The clock label is checked by polling for up to 2000 ms rather than right away.
    ASSERT_TRUE(gui_test::waitFor(
        [&] { return qobject_cast<QLabel*>(b.widgetOf(d->CUhr))->text() == "Freitag, 2. Mai 2025   09:06:07"; }, 2000));

    klick(b.widgetOf(d->CAbbrechen));
    ASSERT_TRUE(gui_test::waitFor([&] { return host->binderOf(*d) == nullptr; }));
}

TEST_F(DialogeGui, MusikOpensTheMusicWindowWhoseButtonsSwitchTheSounds) {
    klick(haupt()->widgetOf(w->MMusik));
    zudevav::DialogMusik* d = w->musikDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(gui_test::waitFor([&] { return fenster(*d) && fenster(*d)->isVisible(); }));
    ui::qt::FormBinder& b = *host->binderOf(*d);
    // The eighth sound label plays "tief", which is the last name the fake sound service recorded.
    klick(b.widgetOf(d->Label1(7)));
    EXPECT_EQ(fake.sound.names().back(), "tief");
    klick(b.widgetOf(d->MusikAus));
    // Switching music off writes "0" to the settings and changes the path label.
    EXPECT_EQ(fake.settings.get("Almarek", "Optionen", "Schaltertöne"), "0");
    EXPECT_EQ(qobject_cast<QLabel*>(b.widgetOf(d->Musikpfad))->text(), QString("Musik ausgeschaltet"));
    // Esc sent to the dialog's window closes it just as the close buttons in the other tests do.
    QTest::keyClick(fenster(*d), Qt::Key_Escape);
    ASSERT_TRUE(gui_test::waitFor([&] { return host->binderOf(*d) == nullptr; }));
}

}  // namespace
