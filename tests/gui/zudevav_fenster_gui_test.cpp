// The calendar program's windows with real widgets and the real viewer: the splash window is
// painted and stays until the main window has painted; a year step in the calendar view shows
// the calendar of the new year at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <filesystem>
#include <string>
#include <vector>

#include "common/data_folder.h"
#include "platform/fake/fake_services.h"
#include "tests/gui/qt_test_app.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/web/web_viewer.h"
#include "zudevav/calendar/qt/qt_bild_werkzeug.h"
#include "zudevav/mainwindow/qt/zudevav_programm.h"

namespace {

// Records paints and hides of the program's windows, in order ("frmSplash paint" ...).
class FensterProtokoll final : public QObject {
  public:
    // The application must exist before the filter is installed. A filter on the application sees
    // the events of every object, so every window is covered.
    FensterProtokoll() {
        gui_test::ensureApplication();
        qApp->installEventFilter(this);
    }
    // Removed here so the filter is not called after this object is gone.
    ~FensterProtokoll() override { qApp->removeEventFilter(this); }
    std::vector<std::string> eintraege;

    // The position of the first matching entry, or -1 when there is none; the tests compare the
    // first paint and the first hide.
    long index(const std::string& eintrag) const {
        for (std::size_t i = 0; i < eintraege.size(); ++i) {
            if (eintraege[i] == eintrag) {
                return static_cast<long>(i);
            }
        }
        return -1;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window is painted when any of its widgets is (its frames cover the window itself).
        auto* w = qobject_cast<QWidget*>(watched);
        // Any widget's paint counts for its top-level window and is recorded under that window's
        // object name.
        if (w != nullptr && event->type() == QEvent::Paint) {
            eintraege.push_back(w->window()->objectName().toStdString() + " paint");
        } else if (w != nullptr && w->isWindow() && event->type() == QEvent::Hide) {
            eintraege.push_back(w->objectName().toStdString() + " hide");
        }
        // Returning false lets every event go on to its target unchanged.
        return false;
    }
};

// A calendar program started on real widgets, with the appointments copied from the test data into
// the fake data folder and the clock at 2026-12-13.
struct Programm {
    Programm() {
        gui_test::ensureApplication();
        ui::qt::enableWebViewer();
        zudevav::bilderRegistrieren();
        std::filesystem::create_directories(fake.dataFolder());
        std::filesystem::copy_file(testing_support::dataFile("mainwindow/zindor.txt"),
                                   common::appointmentFile(fake.dataFolder()));
        // The callback's argument is ignored; the flag only tells the tests that the calendar has
        // been shown.
        programm.kalenderGezeigt = [this](qint64) { gezeigt = true; };
    }
    ~Programm() {
        // Two No answers are queued before Unload so the questions asked while closing are
        // answered at once and do not wait for a user.
        fake.dialogs.answer(platform::Answer::No);
        fake.dialogs.answer(platform::Answer::No);
        programm.fenster().Unload();
    }
    QWidget* widget(const ui::Control& c) { return programm.fensterBinder()->widgetOf(c); }
    void klicken(const ui::Control& c) {
        QWidget* w = widget(c);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // The page's text, read from the viewer.
    QString seitentext(QWebEngineView* view) {
        QString text;
        bool da = false;
        // toPlainText answers asynchronously; the callback fills text and sets da, and waitFor
        // keeps the event loop running until it has come. On a timeout the expectation fails and
        // an empty text is returned.
        view->page()->toPlainText([&](const QString& t) {
            text = t;
            da = true;
        });
        EXPECT_TRUE(gui_test::waitFor([&] { return da; }));
        return text;
    }

    // Members are built in this order and destroyed in reverse, so programm goes before its
    // services and the temporary folder is removed last.
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2026-12-13T09:05:07"};
    zudevav::QtBildWerkzeug werkzeug;
    zudevav::ZudevavProgramm programm{fake.services, &werkzeug};
    bool gezeigt = false;
};

TEST(ZudevavFensterGui, TheSplashIsPaintedAndStaysUntilTheMainWindowHasPainted) {
    // Created before the program so the splash window's first paint is already recorded.
    FensterProtokoll protokoll;
    Programm p;
    p.programm.start();
    ASSERT_TRUE(gui_test::waitFor([&] { return p.gezeigt; }));
    const long splashGemalt = protokoll.index("frmSplash paint");
    const long splashWeg = protokoll.index("frmSplash hide");
    const long fensterGemalt = protokoll.index("Zudevav paint");
    ASSERT_GE(splashGemalt, 0);
    ASSERT_GE(splashWeg, 0);
    ASSERT_GE(fensterGemalt, 0);
    // The splash was painted before it was hidden, and the main window was painted before the
    // splash went away.
    EXPECT_LT(splashGemalt, splashWeg);
    EXPECT_LT(fensterGemalt, splashWeg);
}

TEST(ZudevavFensterGui, AYearStepInTheCalendarShowsTheNewYearAtOnce) {
    Programm p;
    p.programm.start();
    ASSERT_TRUE(gui_test::waitFor([&] { return p.gezeigt; }));
    zudevav::Zudevav& w = p.programm.fenster();
    auto* view = qobject_cast<QWebEngineView*>(p.widget(w.brwWebZudevav));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(gui_test::waitFor([&] { return !w.brwWebZudevav.Busy(); }));
    // The start page shows the month of the fake clock, December 2026.
    EXPECT_TRUE(p.seitentext(view).contains("12.2026"));

    // The year step is chosen first; the down arrow's second image shows only while the mouse is
    // over the arrow, hence the move event sent to it.
    p.klicken(w.PJahr);
    QWidget* pfeil = p.widget(w.Pfeilrunter);
    QMouseEvent ueber(QEvent::MouseMove, QPointF(pfeil->rect().center()),
                      QPointF(pfeil->mapToGlobal(pfeil->rect().center())), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pfeil, &ueber);
    ASSERT_TRUE(gui_test::waitFor([&] { return p.widget(w.PfeilrunterB)->isVisible(); }, 3000));
    p.klicken(w.PfeilrunterB);
    // One step down adds a year: 2026-12-13 becomes 2027-12-13.
    EXPECT_EQ(w.Text1.text(), "2027-12-13");

    // The viewer loads the rebuilt page (the caption leaves "Aktualisiere Kalender ...") and shows
    // December 2027 at day 347.
    ASSERT_TRUE(gui_test::waitFor([&] { return !w.brwWebZudevav.Busy(); }));
    // The caption follows the loaded page's name, so it no longer reads "Aktualisiere Kalender
    // ...".
    EXPECT_EQ(w.caption, w.brwWebZudevav.LocationName());
    EXPECT_EQ(w.caption->find("Aktualisiere"), std::string::npos);
    EXPECT_TRUE(p.seitentext(view).contains("12.2027"));
    // 347 is the day of the year of 2027-12-13: 334 days up to the end of November plus 13.
    EXPECT_TRUE(view->url().toString().endsWith("kalender.htm#347"));
}

TEST(ZudevavFensterGui, EnterInTheSearchFieldSearchesThePageAndTheList) {
    Programm p;
    p.programm.start();
    ASSERT_TRUE(gui_test::waitFor([&] { return p.gezeigt; }));
    zudevav::Zudevav& w = p.programm.fenster();
    auto* view = qobject_cast<QWebEngineView*>(p.widget(w.brwWebZudevav));
    // The search field is waited for as well, because it can only take keys once it is visible.
    ASSERT_TRUE(gui_test::waitFor([&] { return !w.brwWebZudevav.Busy() && p.widget(w.MTextSuchen)->isVisible(); }));

    // The calendar page: its highlighted copy is written and shown.
    QWidget* feld = p.widget(w.MTextSuchen);
    feld->setFocus();
    QTest::keyClicks(feld, "advent");
    QTest::keyClick(feld, Qt::Key_Return);
    // The search writes a highlighted copy named suche.htm and the viewer switches to it.
    ASSERT_TRUE(gui_test::waitFor([&] { return view->url().toString().endsWith("suche.htm"); }));
    ASSERT_TRUE(gui_test::waitFor([&] { return !w.brwWebZudevav.Busy(); }));
    EXPECT_TRUE(p.seitentext(view).contains("Weiter:"));
    // The status line reports the number of hits.
    EXPECT_NE(w.Pfad.caption->find("x gefunden"), std::string::npos);

    // The list of all appointments: the hit is on top with its count.
    QTest::keyClick(feld, Qt::Key_F9);
    ASSERT_TRUE(gui_test::waitFor([&] { return w.ListView1.visible.get(); }));
    feld->setFocus();
    // Ctrl+A selects the previous search text so that typing replaces it.
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, "zahnarzt");
    QTest::keyClick(feld, Qt::Key_Return);
    ASSERT_TRUE(gui_test::waitFor([&] { return w.Pfad.caption == "1 gefunden"; }));
    // Column 5 holds the note; the hit row comes first.
    EXPECT_EQ(w.ListView1.row(0).cell(5).substr(0, 8), "Zahnarzt");
}

}  // namespace
