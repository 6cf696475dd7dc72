// The three programs' windows as their main functions make them, on the offscreen platform.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QWebEngineView>
#include <filesystem>

#include "common/data_folder.h"
#include "platform/fake/fake_services.h"
#include "tests/gui/qt_test_app.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/web/web_viewer.h"
#include "zudevav/calendar/qt/qt_bild_werkzeug.h"
#include "zudevav/mainwindow/qt/zudevav_programm.h"

namespace {

// The calendar program as its main function makes it, started on the sample appointment file; it
// remembers the page its start-up report named.
struct GestartetesZudevav {
    GestartetesZudevav() {
        std::filesystem::create_directories(fake.dataFolder());
        std::filesystem::copy_file(testing_support::dataFile("mainwindow/zindor.txt"),
                                   common::appointmentFile(fake.dataFolder()));
        programm.kalenderGezeigt = [this](qint64) { gezeigt = programm.gezeigteSeite(); };
        programm.start();
    }

    bool anwendung = [] {
        gui_test::ensureApplication();
        ui::qt::enableWebViewer();
        zudevav::bilderRegistrieren();
        return true;
    }();
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2025-05-02T09:05:07"};
    zudevav::QtBildWerkzeug werkzeug;
    zudevav::ZudevavProgramm programm{fake.services, &werkzeug};
    std::string gezeigt;  // the page of the start-up report ("" before it)
};

TEST(ProgrammeSmoke, ZudevavShowsTheCalendarAtItsAnchor) {
    GestartetesZudevav z;
    auto& fake = z.fake;
    auto& programm = z.programm;
    ASSERT_TRUE(gui_test::waitFor([&] { return !z.gezeigt.empty(); }));
    ASSERT_EQ(z.gezeigt, "kalender.htm");
    ASSERT_NE(programm.fensterBinder(), nullptr);
    QWidget* window = programm.fensterBinder()->window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(programm.splash().loaded());
    // 2 May is day 122; the calendar is shown from the anchor 120 on.
    const std::string url = programm.fenster().brwWebZudevav.LocationURL();
    EXPECT_EQ(url, "file://" + fake.dataFolder().string() + "/kalender.htm#120");
    EXPECT_EQ(window->windowTitle().toStdString(), programm.fenster().caption);
    EXPECT_FALSE(programm.fenster().caption.empty());
    auto* view = qobject_cast<QWebEngineView*>(programm.fensterBinder()->widgetOf(programm.fenster().brwWebZudevav));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->url().toString().endsWith("kalender.htm#120"));
    // The page is scrolled down to May.
    EXPECT_TRUE(gui_test::waitFor([&] { return view->page()->scrollPosition().y() > 100; }, 30000));
    fake.dialogs.answer(platform::Answer::No);
    fake.dialogs.answer(platform::Answer::No);
    programm.fenster().Unload();
}

// The viewer's renderer killed while the year page is shown (as the system does when a huge page
// takes its memory): the month page is shown instead of a blank view.
TEST(ProgrammeSmoke, AKilledRendererGivesWayToTheMonthPage) {
    GestartetesZudevav z;
    auto& fake = z.fake;
    auto& programm = z.programm;
    ASSERT_TRUE(gui_test::waitFor([&] { return !z.gezeigt.empty(); }));
    auto* view = qobject_cast<QWebEngineView*>(programm.fensterBinder()->widgetOf(programm.fenster().brwWebZudevav));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(gui_test::waitFor([&] { return view->page()->renderProcessPid() > 0; }));
    ASSERT_EQ(::kill(static_cast<pid_t>(view->page()->renderProcessPid()), SIGKILL), 0);
    ASSERT_TRUE(gui_test::waitFor([&] { return view->url().toString().endsWith("kalendermonat.htm#120"); }, 30000));
    EXPECT_EQ(programm.fenster().brwWebZudevav.LocationURL(),
              "file://" + fake.dataFolder().string() + "/kalendermonat.htm#120");
    const std::string monat = testing_support::readBytes(fake.dataFolder() / "kalendermonat.htm");
    EXPECT_NE(monat.find("Die Anzeige des Jahreskalenders ist abgebrochen"), std::string::npos);
    // The page is drawn: it has a title and a height.
    EXPECT_TRUE(gui_test::waitFor([&] { return view->page()->contentsSize().height() > 100; }, 30000));
    fake.dialogs.answer(platform::Answer::No);
    fake.dialogs.answer(platform::Answer::No);
    programm.fenster().Unload();
}

TEST(ProgrammeSmoke, PendixAndSkriboraOpenTheirWindows) {
    gui_test::ensureApplication();
    for (const char* name : {"Pendix", "Skribora"}) {
        ui::Form window(name);
        window.caption = name;
        ui::qt::FormBinder binder(window);
        window.Show();
        binder.sync();
        ASSERT_TRUE(gui_test::waitFor([&] { return binder.window()->isVisible(); }));
        EXPECT_EQ(binder.window()->windowTitle(), QString::fromLatin1(name));
    }
}

}  // namespace
